#pragma once

#include <concepts>

#include "host/scene/ref.h"

namespace ombrix {

/// A parameter that takes a node however the caller holds it: as a handle, a `ui::View` or one of its widgets.
class NodeRef : public Ref<Node> {
public:
    NodeRef() = default;

    template <class T>
    requires std::convertible_to<const T&, Ref<Node>> NodeRef(const T& node) { Ref<Node>::operator=(node); }

    template <class T>
    requires(!std::same_as<T, Node>) NodeRef(const Ref<T>& component) : Ref<Node>(component.node()) {}
};

}  // namespace ombrix
