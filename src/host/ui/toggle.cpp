/*
 * Holds an on/off value and makes the node's sprite, caption and linked nodes follow it. A click
 * goes through OnClick to SetValue, which first switches off the peers of the group and then lets
 * ShowValue update the look; the change handler comes last. OnCreate completes the look for "off"
 * from what the node already shows, and must do so before the first ShowValue. The mark is the one
 * part that is not pushed to a widget: Paint reads the value whenever it draws.
 */
#include "host/ui/toggle.h"

#include "host/assets/atlas.h"
#include "host/ui/label.h"
#include "host/ui/painter.h"
#include "host/ui/sprite.h"

namespace ombrix::ui {
namespace {

void Show(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(shown);
    }
}

}  // namespace

OMBRIX_COMPONENT(Toggle);

void Toggle::Describe(ClassBuilder<Toggle> type) {
    // The value is bound to the field, not to SetValue, so loading it touches neither peers nor
    // widgets; OnCreate shows it afterwards.
    type.Property("on", &Toggle::_value)
        .Property("group", &Toggle::SetGroup)
        .Property<std::string>("onSprite", [](Toggle& self, std::string name) { self._onSprite = name; })
        .Property<std::string>("offSprite", [](Toggle& self, std::string name) { self._offSprite = name; })
        .Property<std::string>("markSprite", [](Toggle& self, std::string name) { self._mark = FindSprite(name); })
        .Property<Color>("onTextColor", [](Toggle& self, Color color) { self._onTextColor = color; })
        .Property<Color>("offTextColor", [](Toggle& self, Color color) { self._offTextColor = color; })
        .Link("whenOn", &Toggle::_shownWhenOn)
        .Link("whenOff", &Toggle::_shownWhenOff);
}

void Toggle::SetValue(bool value) {
    // Switching the peers off calls their SetValue with false, which never gets here again, so
    // there is no recursion. Their change handlers do not run, since only OnClick calls those.
    if (value) SwitchOffPeers();
    if (Change(_value, value)) ShowValue();
}

void Toggle::OnClick(const Pointer&) {
    // A click on the tab that is already on ends here, without a call to the handler.
    if (_value && _group != 0) return;
    SetValue(!_value);
    _onChange(_value);
}

void Toggle::Paint(Painter& painter) const {
    if (!_value || _mark == nullptr) return;
    const Ref<Sprite> sprite = Get<Sprite>();
    // The mark follows the sprite's picture and shade; without a sprite it fills the node's own
    // rectangle in white.
    painter.Draw(_mark, sprite ? sprite->pictureRect() : OwnRect(node()), {sprite ? sprite->shade() : kWhite});
}

void Toggle::OnCreate() {
    // What the template gives the node's own widgets is the look of a toggle that is off.
    const Ref<Sprite> sprite = Get<Sprite>();
    // Needed only if the template names a look for "on" but none for "off". Without it, a toggle
    // switched on once would have nothing to go back to.
    if (sprite && _onSprite && !_offSprite) _offSprite = sprite->spriteName();
    const Ref<Label> caption = node().GetInChildren<Label>(true);
    if (caption && _onTextColor && !_offTextColor) _offTextColor = caption->color();
    ShowValue();
}

void Toggle::SwitchOffPeers() {
    // Group 0 means ungrouped; without this test all ungrouped siblings would count as peers.
    if (_group == 0 || !node().parent()) return;
    for (const Ref<Node>& sibling : node().parent()->children()) {
        const Ref<Toggle> peer = NodeAs<Toggle>(sibling);
        if (peer && peer.get() != this && peer->_group == _group) peer->SetValue(false);
    }
}

void Toggle::ShowValue() {
    const Ref<Sprite> sprite = Get<Sprite>();
    // A look that was not given leaves the widget as it is, so a toggle may change only its text
    // colour, or only its linked nodes.
    if (const auto& name = _value ? _onSprite : _offSprite; sprite && name) sprite->SetSpriteName(*name);
    const Ref<Label> caption = node().GetInChildren<Label>(true);
    if (const auto& color = _value ? _onTextColor : _offTextColor; caption && color) caption->SetColor(*color);
    Show(_shownWhenOn, _value);
    Show(_shownWhenOff, !_value);
}

}  // namespace ombrix::ui
