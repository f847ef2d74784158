#pragma once

#include <deque>
#include <utility>

#include "engine/core/engine_object_extension.h"

namespace ombrix {

/// Keeps hidden nodes for reuse; one pool per tag type.
template <class Tag>
class OmbrixObjectPool {
public:
    /// A kept node that still exists, or else a new copy of `resObj`, at that place in the world.
    static Ref<Node> Alloc(const Ref<Node>& resObj, const Vec3& pos, const Quat& rotation) {
        if (_freeList.empty()) return resObj->Clone(pos, rotation);

        Ref<Node> node;
        for (; !node && !_freeList.empty(); _freeList.pop_front()) node = _freeList.front();
        if (!node) node = resObj->Clone();
        node->SetPosition(pos);
        node->SetRotation(rotation);
        node->SetActive(true);
        return node;
    }

    /// Keeps the node, unless more than the limit are kept already; then it is released.
    static void Dealloc(const Ref<Node>& obj) {
        if (!obj) return;
        if (_freeList.size() > _maxVal) {
            EngineObjectExtension::DestroyRes(obj);
            return;
        }
        obj->SetActive(false);
        _freeList.push_back(obj);
    }

    static void SetQueueMax(u32 val) { _maxVal = val; }

    static void Clear() {
        for (const Ref<Node>& node : std::exchange(_freeList, {})) EngineObjectExtension::DestroyRes(node);
    }

private:
    static inline u32 _maxVal = 50;
    static inline std::deque<Ref<Node>> _freeList;
};

}  // namespace ombrix
