/*
 * Supplies the pictures of three kinds of element: an atlas sprite, a whole texture and a
 * backdrop. Sprite and Texture only choose a picture, or none, and leave the rest to
 * PictureWidget, while Background works out its own area and paints itself.
 */
#include "host/ui/sprite.h"

#include "host/assets/assets.h"
#include "host/assets/atlas.h"
#include "host/ui/painter.h"

namespace ombrix::ui {

OMBRIX_COMPONENT(Sprite);
OMBRIX_COMPONENT(Texture);
OMBRIX_COMPONENT(Background);

void Sprite::Describe(ClassBuilder<Sprite> type) {
    PictureWidget::Describe(type);
    type.Property("sprite", &Sprite::SetSpriteName);
}

void Sprite::SetSpriteName(std::string_view name) {
    // The atlas is searched only when the name really changes.
    if (Change(_name, name)) _frame = FindSprite(_name);
}

std::optional<Picture> Sprite::picture() const {
    if (_frame == nullptr) return std::nullopt;
    return Picture::Of(*_frame);
}

void Texture::Describe(ClassBuilder<Texture> type) {
    PictureWidget::Describe(type);
    type.Property("texture", &Texture::SetTexture).Property<std::string>("sprite", [](Texture& self, std::string name) {
        self._placeholder = FindSprite(name);
    });
}

std::optional<Picture> Texture::picture() const {
    // A texture wins over the placeholder, which comes back if the texture is set to null.
    if (_texture) return Picture::Of(_texture);
    if (_placeholder != nullptr) return Picture::Of(*_placeholder);
    return std::nullopt;
}

void Background::Describe(ClassBuilder<Background> type) {
    type.Property("background", &Background::SetSpriteName)
        .Property("backgroundColor", &Background::SetColor)
        .Property("backgroundMargin", &Background::_margins);
}

void Background::SetSpriteName(std::string_view name) {
    Change(_frame, FindSprite(name));
}

Rect Background::rect() const {
    const Rect covered = OwnRect(node());
    // An empty area stays empty; margins would otherwise give a node without size a visible
    // backdrop.
    return covered.empty() ? covered : Inflate(covered, _margins);
}

void Background::Paint(Painter& painter) const {
    const Ref<Graphic> graphic = Get<Graphic>();
    // The backdrop takes on the shade of the node's graphic, if there is one. Without a colour of
    // its own it counts as white.
    const Brush brush{_color.value_or(kWhite) * (graphic ? graphic->shade() : kWhite)};
    if (_frame != nullptr) {
        painter.Draw(_frame, rect(), brush);
    } else if (_color) {
        painter.Draw(Picture{}, rect(), brush);
    }
}

}  // namespace ombrix::ui
