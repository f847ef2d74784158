#pragma once

#include <memory>
#include <string_view>

#include "host/scene/node.h"

namespace ombrix {

class Asset;

/// The scene operations in a form that takes a node or a component alike, and lets an empty handle pass.
namespace EngineObjectExtension {

/// The node itself, or the one that carries the component.
template <class T>
Ref<Node> NodeOf(const Ref<T>& object) {
    if constexpr (std::same_as<T, Node>) {
        return object;
    } else {
        return object.node();
    }
}

template <class T>
void Show(const Ref<T>& object, bool show) {
    if (object) object->SetActive(show);
}

template <class T>
void KeepAcrossScenes(const Ref<T>& object) {
    if (object) NodeOf(object)->KeepAcrossScenes();
}

/// Copies the whole node, placed as `Node::Clone` would. For a component the result is the copy's matching one.
template <class T, class... Placement>
Ref<T> Clone(const Ref<T>& object, const Placement&... placement) {
    if (!object) return {};
    const Ref<Node> source = NodeOf(object);
    const Ref<Node> copy = source->Clone(placement...);
    if constexpr (std::same_as<T, Node>) {
        return copy;
    } else {
        const std::vector<Ref<T>> originals = source->GetAll<T>();
        const std::vector<Ref<T>> copies = copy ? copy->GetAll<T>() : std::vector<Ref<T>>();
        const size_t index = std::ranges::find(originals, object) - originals.begin();
        return index < copies.size() ? copies[index] : Ref<T>();
    }
}

/// Destroys a node, or a component alone, when the scene next settles after `seconds` of game time.
void Destroy(const Ref<Node>& node, float seconds = 0);
void Destroy(const Ref<Component>& component, float seconds = 0);
/// A stored node is spared either way: it goes with the last holder of its template.
void DestroyImmediate(const Ref<Node>& node);
void DestroyImmediate(const Ref<Component>& component);

/// Releases what `ResManager` handed out; see `ResManager::DestroyRes`.
void DestroyRes(const Ref<Node>& node, bool immediate = false, float time = 0);
void DestroyRes(const std::shared_ptr<Asset>& asset);

/// The component `C` on the node at a path below the object. A miss is an empty handle and nothing more.
template <class C, class T>
Ref<C> FindComponent(const Ref<T>& object, std::string_view path) {
    return object ? object->template TryFind<C>(path) : Ref<C>();
}

template <class T>
Ref<Node> Find(const Ref<T>& object, std::string_view path) {
    return FindComponent<Node>(object, path);
}

/// The same as `Find`, a node being its own transform.
template <class T>
Ref<Node> FindObject(const Ref<T>& object, std::string_view path) {
    return Find(object, path);
}

}  // namespace EngineObjectExtension
}  // namespace ombrix
