/*
 * Tracks one contact per finger from press to release and reports it to the listeners on the nodes
 * it touches. A contact begins as a press; once it has travelled far enough, the pressed node and
 * then its ancestors are offered the drag, and a taker ends the press. A release clicks when the
 * press was not taken and the finger is still over the same node. Listeners may destroy nodes
 * while they run, so references are checked again after calls and state is updated before them.
 */
#include "host/ui/gestures.h"

#include "host/ui/button.h"
#include "host/ui/text_input.h"
#include "host/ui/ui_system.h"

namespace ombrix::ui {
namespace {

/// Null for a component that is gone, idle or no listener.
PointerListener* ListenerOf(const Ref<Component>& component) {
    return component && component->running() ? dynamic_cast<PointerListener*>(component.get()) : nullptr;
}

/// Asks the listeners of a node until one answers true, and gives that one. Any of them may destroy the node.
template <class Ask>
Ref<Component> AskListeners(Ref<Node> node, Ask ask) {
    if (!node) return {};
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        PointerListener* listener = ListenerOf(component);
        if (listener != nullptr && listener->wantsPointer() && ask(*listener)) return component;
    }
    return {};
}

template <class Ask>
Ref<Component> AskUpwards(Ref<Node> node, Ask ask) {
    // A listener may have destroyed the node while declining, in which case the climb stops here.
    for (; node; node = node ? node->parent() : Ref<Node>()) {
        // The id is tested rather than the reference, so a component that took the offer and then
        // died still counts as the taker.
        if (const Ref<Component> taker = AskListeners(node, ask); taker.id() != 0) return taker;
    }
    return {};
}

template <class Tell>
void TellListeners(Ref<Node> node, Tell tell) {
    AskListeners(node, [&](PointerListener& listener) {
        tell(listener);
        return false;
    });
}

void TellPress(Ref<Node> node, bool down, const Pointer& pointer) {
    TellListeners(node, [&](PointerListener& listener) { listener.OnPress(down, pointer); });
}

}  // namespace

void Gestures::Press(int finger, Vec2 position) {
    Cancel(finger);
    Hover({});
    _lastPosition = position;

    const Ref<Node> node = HitTest(position);
    if (const Ref<TextInput> field = TextInput::Focused(); field && field.node() != node) field->Blur();
    _contacts[finger] = {.pointer = {.position = position}, .pressed = node};
    TellPress(node, true, {.position = position});
}

void Gestures::Move(int finger, Vec2 position) {
    _lastPosition = position;
    const auto found = _contacts.find(finger);
    if (found == _contacts.end()) {
        // A move without a press, as from a mouse with no button down, just hovers.
        Hover(HitTest(position));
        return;
    }

    Contact& contact = found->second;
    // The exchange stores the new position and yields the old one, so moving from 10 to 14 gives a
    // delta of 4.
    contact.pointer.delta = position - std::exchange(contact.pointer.position, position);
    contact.pointer.travel += contact.pointer.delta;
    if (contact.pointer.delta == Vec2(0)) return;
    // Travel is the net distance from the press, not the path length: 9 right and 9 up is about
    // 12.7 and passes the threshold of 12, while 9 right and 9 back is 0. An offer nobody takes is
    // repeated on later moves past the threshold.
    if (contact.pressed && glm::length(contact.pointer.travel) > kDragThreshold) OfferDrag(contact);
    if (PointerListener* listener = ListenerOf(contact.dragged)) listener->OnDrag(contact.pointer);
}

void Gestures::OfferDrag(Contact& contact) {
    Pointer& pointer = contact.pointer;
    contact.dragged =
        AskUpwards(contact.pressed, [&](PointerListener& listener) { return listener.TakeDrag(pointer); });
    if (contact.dragged.id() == 0) return;
    pointer.delta = pointer.travel;  // the dragged thing catches up with the finger
    // Clearing `pressed` stops further offers and keeps Release from clicking.
    TellPress(std::exchange(contact.pressed, {}), false, pointer);
}

void Gestures::Release(int finger, Vec2 position) {
    if (!_contacts.contains(finger)) return;
    // Delivers the last stretch first, which may itself turn the press into a drag.
    Move(finger, position);
    // A copy, because Cancel removes the entry before the click is decided.
    const Contact contact = _contacts.at(finger);
    Cancel(finger);
    if (contact.pressed && HitTest(position) == contact.pressed) Click(contact.pressed, contact.pointer);
}

void Gestures::Cancel(int finger) {
    // Taken out of the map before listeners run, so a nested Cancel for this finger finds nothing
    // and ends nothing twice.
    const auto entry = _contacts.extract(finger);
    if (entry.empty()) return;
    const Contact& contact = entry.mapped();
    TellPress(contact.pressed, false, contact.pointer);
    if (PointerListener* listener = ListenerOf(contact.dragged)) listener->OnDragEnd(contact.pointer);
}

void Gestures::Wheel(Vec2 position, float notches) {
    AskUpwards(HitTest(position), [notches](PointerListener& listener) { return listener.OnWheel(notches); });
}

void Gestures::Click(Ref<Node> node, const Pointer& pointer) {
    // A disabled button silences the whole node: neither its other listeners nor its own handler
    // get the click.
    if (const Ref<Button> button = node->Get<Button>(); button && !button->interactable()) return;
    TellListeners(node, [&](PointerListener& listener) { listener.OnClick(pointer); });
    if (node) node->Click();
}

void Gestures::Hover(Ref<Node> node) {
    if (node == _hovered) return;
    // `_hovered` changes before anyone is told, so a listener that leads back here sees the new
    // node.
    TellListeners(std::exchange(_hovered, node), [](PointerListener& listener) { listener.OnHover(false); });
    TellListeners(node, [](PointerListener& listener) { listener.OnHover(true); });
}

}  // namespace ombrix::ui
