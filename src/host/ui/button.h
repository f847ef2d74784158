#pragma once

#include "host/ui/element.h"
#include "host/ui/pointer.h"

namespace ombrix::ui {

enum class ButtonState : u8 { Normal, Hover, Pressed, Disabled };

/// Makes a node answer to touches: tints its graphics, and may swap its sprite. The click handler is the node's.
class Button : public Element, public PointerListener {
public:
    static void Describe(ClassBuilder<Button> type);

    ButtonState state() const;
    /// When false the button looks disabled, and takes touches without clicking.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    Color ColorOf(ButtonState state) const { return _colors[ToNumber(state)]; }
    void SetStateColor(ButtonState state, Color color);
    /// The sprite at rest, shown at once unless another state has its own.
    const std::string& normalSprite() const;
    void SetNormalSprite(std::string_view name);

    void OnHover(bool over) override;
    void OnPress(bool down, const Pointer&) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    struct Contact {
        bool hovered = false;
        bool pressed = false;
    };

    void ShowState();
    void ShowSprite(const std::string& stateSprite);

    std::array<Color, 4> _colors{kWhite, kWhite, Color{0.8f, 0.8f, 0.8f}, Color{0.55f, 0.55f, 0.55f}};
    std::string _pressedSprite;
    std::string _disabledSprite;
    std::optional<std::string> _coveredSprite;  // the normal one, while a state shows its own
    Uncloned<Contact> _contact;
    bool _interactable = true;
};

}  // namespace ombrix::ui
