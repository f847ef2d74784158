#pragma once

#include "host/ui/element.h"
#include "host/ui/pointer.h"

namespace ombrix {
struct SpriteFrame;
}

namespace ombrix::ui {

/// A check box, or with a group number one of a set of tabs. A click flips it before the node's click handler runs;
/// setting it from code is no click. It shows its value by swapping the node's sprite and text colour, by a mark drawn
/// over the sprite, or by showing other nodes.
class Toggle : public Element, public PointerListener {
public:
    static void Describe(ClassBuilder<Toggle> type);

    bool value() const { return _value; }
    void SetValue(bool value);

    /// Among siblings with the same group, other than 0, at most one is on, and a click does not switch it off.
    int group() const { return _group; }
    void SetGroup(int group) { _group = group; }

    /// Runs when the player changes the value.
    void SetOnChange(Owner owner, std::function<void(bool)> handler) { _onChange.Set(owner, std::move(handler)); }
    bool hasHandler() const { return static_cast<bool>(_onChange); }

    void OnClick(const Pointer&) override;
    PaintLayer paintLayer() const override { return PaintLayer::Overlay; }
    void Paint(Painter& painter) const override;

protected:
    void OnCreate() override;

private:
    void SwitchOffPeers();
    void ShowValue();

    Uncloned<Callback<bool>> _onChange;
    std::optional<std::string> _onSprite;
    std::optional<std::string> _offSprite;
    std::optional<Color> _onTextColor;
    std::optional<Color> _offTextColor;
    const SpriteFrame* _mark = nullptr;
    std::vector<Ref<Node>> _shownWhenOn;
    std::vector<Ref<Node>> _shownWhenOff;
    int _group = 0;
    bool _value = false;
};

}  // namespace ombrix::ui
