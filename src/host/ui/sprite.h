#pragma once

#include "host/ui/graphic.h"

namespace ombrix::ui {

/// Shows a picture of the atlas, sliced when that has a border.
class Sprite : public PictureWidget {
public:
    static void Describe(ClassBuilder<Sprite> type);

    /// The empty name draws nothing. So does an unknown one, which is a fault.
    const std::string& spriteName() const { return _name; }
    void SetSpriteName(std::string_view name);

protected:
    std::optional<Picture> picture() const override;

private:
    std::string _name;
    const SpriteFrame* _frame = nullptr;
};

/// Shows a whole texture; nothing while it has none.
class Texture : public PictureWidget {
public:
    static void Describe(ClassBuilder<Texture> type);

    const gfx::TexturePtr& texture() const { return _texture; }
    void SetTexture(gfx::TexturePtr texture) { Change(_texture, std::move(texture)); }

protected:
    std::optional<Picture> picture() const override;

private:
    gfx::TexturePtr _texture;
    const SpriteFrame* _placeholder = nullptr;  // the template's `sprite`, shown until there is a texture
};

/// A sprite, or a plain colour, behind the other widgets of its node. It follows their size.
class Background : public Element {
public:
    static void Describe(ClassBuilder<Background> type);

    void SetSpriteName(std::string_view name);
    void SetColor(Color color) { Change(_color, color); }
    Rect rect() const;

    PaintLayer paintLayer() const override { return PaintLayer::Background; }
    void Paint(Painter& painter) const override;

private:
    const SpriteFrame* _frame = nullptr;
    std::optional<Color> _color;
    Margins _margins;
};

}  // namespace ombrix::ui
