/*
 * Stores what a click on a node does and runs it. An operation given as text is parsed once, when
 * it is set, but matched to a component only at the click, by walking from the clicked node up
 * through its parents. Both setters fill the same binding, so the later one wins.
 */
#include "host/scene/click_operation.h"
#include "host/scene/guarded.h"
#include "host/scene/node.h"

namespace ombrix {

ClickOperation ClickOperation::Parse(std::string_view text) {
    ClickOperation operation;
    // `Panel.Open(a.b)` gives argument `a.b`, class `Panel` and name `Open`. The argument goes
    // first, so that a dot inside it is not taken for the one after the class.
    if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        operation.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    if (const std::size_t dot = text.find('.'); dot != std::string_view::npos) {
        operation.className = text.substr(0, dot);
        text.remove_prefix(dot + 1);
    }
    operation.name = text;
    return operation;
}

ClickOperation::Target ClickOperation::FindTarget(const Node& clicked) const {
    for (const Node* node = &clicked; node != nullptr; node = node->parent().get()) {
        for (const auto& component : node->componentList()) {
            const ComponentClass& type = component->componentClass();
            // Without a class name any component may answer. One that lacks the handler does not
            // end the search.
            if (!className.empty() && type.name() != className) continue;
            if (const HandlerInfo* handler = type.FindHandler(name)) return {*component, handler};
        }
    }
    return {};
}

void Node::SetOnClick(Owner owner, ClickHandler handler) {
    _click = handler ? std::make_shared<ClickBinding>(ClickBinding{owner, std::move(handler), false}) : nullptr;
}

void Node::SetClickOperation(std::string_view text) {
    // Resolved at the click, so a row may name an operation of whichever panel it is put into.
    auto call = [operation = ClickOperation::Parse(text)](Ref<Node> clicked) {
        const auto [component, handler] = operation.FindTarget(*clicked);
        if (handler == nullptr) {
            throw std::logic_error(fmt::format("nothing above {} handles {}", clicked->path(), operation.name));
        }
        handler->call(*component, *clicked, operation.argument);
    };
    // The empty owner counts as alive for good, and the `true` marks the binding as inherited,
    // which lets `CopyTree` share it with clones.
    _click = std::make_shared<ClickBinding>(ClickBinding{{}, std::move(call), true});
}

bool Node::hasClickHandler() const {
    return _click && _click->owner.alive();
}

bool Node::Click() {
    if (!alive() || !hasClickHandler()) return false;
    const std::shared_ptr<const ClickBinding> binding = _click;  // the handler may replace itself
    Guarded("a click on " + path(), [&] { binding->handler(this); });
    return true;
}

}  // namespace ombrix
