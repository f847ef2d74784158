/*
 * Derives a button's look from its interactable flag and the current hover and press. The setters
 * and pointer events change one input and then call ShowState, which works out the state afresh,
 * tints the node's graphics and picks the sprite. At rest the Sprite itself holds the normal
 * sprite's name; while a state shows its own, that name waits in _coveredSprite.
 */
#include "host/ui/button.h"

#include "host/ui/sprite.h"

namespace ombrix::ui {

OMBRIX_COMPONENT(Button);

void Button::Describe(ClassBuilder<Button> type) {
    const auto colorOf = [](ButtonState state) {
        return [state](Button& self, Color color) { self._colors[ToNumber(state)] = color; };
    };
    type.Property<Color>("normalColor", colorOf(ButtonState::Normal))
        .Property<Color>("hoverColor", colorOf(ButtonState::Hover))
        .Property<Color>("pressedColor", colorOf(ButtonState::Pressed))
        .Property<Color>("disabledColor", colorOf(ButtonState::Disabled))
        .Property("pressedSprite", &Button::_pressedSprite)
        .Property("disabledSprite", &Button::_disabledSprite)
        .Property("interactable", &Button::_interactable);
}

ButtonState Button::state() const {
    // The order is the priority: a disabled button ignores its contact, and a press hides a hover.
    if (!_interactable) return ButtonState::Disabled;
    if (_contact.pressed) return ButtonState::Pressed;
    return _contact.hovered ? ButtonState::Hover : ButtonState::Normal;
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

void Button::SetStateColor(ButtonState state, Color color) {
    _colors[ToNumber(state)] = color;
    ShowState();
}

const std::string& Button::normalSprite() const {
    static const std::string none;
    if (_coveredSprite) return *_coveredSprite;
    const Ref<Sprite> sprite = Get<Sprite>();
    return sprite ? sprite->spriteName() : none;
}

void Button::SetNormalSprite(std::string_view name) {
    // Stored as if covered: ShowState moves the name to the Sprite at once, or leaves it waiting
    // while a state sprite is up.
    _coveredSprite = name;
    ShowState();
}

void Button::OnHover(bool over) {
    _contact.hovered = over;
    ShowState();
}

void Button::OnPress(bool down, const Pointer&) {
    _contact.pressed = down;
    ShowState();
}

void Button::OnCreate() {
    ShowState();
}

void Button::OnDisable() {
    // Gestures skips components that are not running, so the release may never arrive; without
    // this reset the button could come back still pressed.
    _contact = Contact{};
    ShowState();
}

void Button::ShowState() {
    const ButtonState current = state();
    for (const auto& component : node().componentList()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->SetStateTint(ColorOf(current));
    }
    switch (current) {
        case ButtonState::Pressed: return ShowSprite(_pressedSprite);
        case ButtonState::Disabled: return ShowSprite(_disabledSprite);
        default: return ShowSprite({});
    }
}

void Button::ShowSprite(const std::string& stateSprite) {
    const Ref<Sprite> sprite = Get<Sprite>();
    if (!sprite) return;
    if (!stateSprite.empty()) {
        // Saved on the first swap alone. Going from pressed to disabled, the Sprite already shows
        // the pressed sprite, which must not be taken for the normal one.
        if (!_coveredSprite) _coveredSprite = sprite->spriteName();
        sprite->SetSpriteName(stateSprite);
    } else if (_coveredSprite) {
        sprite->SetSpriteName(*_coveredSprite);
        _coveredSprite.reset();
    }
}

}  // namespace ombrix::ui
