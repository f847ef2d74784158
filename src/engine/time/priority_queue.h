#pragma once

#include <span>
#include <utility>
#include <vector>

#include "host/base/types.h"

namespace ombrix {

/// A binary heap with the greatest element at its root. `T`, or what it points to, has a three-way `CompareTo`.
///
/// The standard heap is not used because its order among equals is unspecified, and here that order decides which of
/// two equally short paths a unit walks.
template <class T>
class PriorityQueue {
public:
    static constexpr i32 DEFAULT_CAPACITY = 32;

    explicit PriorityQueue(i32 capacity = 0) { _elems.reserve(capacity < 1 ? DEFAULT_CAPACITY : capacity); }

    i32 Count() const { return static_cast<i32>(_elems.size()); }
    /// The root, then the other elements in no particular order.
    std::span<const T> elements() const { return _elems; }

    void Clear() { _elems.clear(); }

    /// The root; `T{}` when the queue is empty.
    T Peek() const { return _elems.empty() ? T{} : _elems.front(); }

    void Enqueue(T element) {
        _elems.push_back(std::move(element));
        PushHeap(Count() - 1);
    }

    /// Takes the root out; `T{}` when the queue is empty.
    T Dequeue() {
        if (_elems.empty()) {
            return T{};
        }
        Swap(0, Count() - 1);
        T root = std::move(_elems.back());
        _elems.pop_back();
        PopHeap(0, Count());
        return root;
    }

    /// Restores the order after priorities were changed in place.
    void MakeHeap() {
        for (i32 hole = Count() / 2 - 1; hole >= 0; --hole) {
            PopHeap(hole, Count());
        }
    }

private:
    int Compare(i32 left, i32 right) const {
        if constexpr (requires(const T& element) { *element; }) {
            return _elems[left]->CompareTo(*_elems[right]);
        } else {
            return _elems[left].CompareTo(_elems[right]);
        }
    }

    void PushHeap(i32 hole) {
        while (hole > 0) {
            const i32 parent = (hole - 1) / 2;
            if (Compare(parent, hole) >= 0) {
                return;
            }
            Swap(parent, hole);
            hole = parent;
        }
    }

    void PopHeap(i32 hole, i32 count) {
        for (i32 child = 2 * hole + 1; child < count; child = 2 * hole + 1) {
            if (child + 1 < count && Compare(child, child + 1) < 0) {
                ++child;
            }
            if (Compare(hole, child) > 0) {
                return;
            }
            Swap(hole, child);
            hole = child;
        }
    }

    void Swap(i32 left, i32 right) {
        using std::swap;
        swap(_elems[left], _elems[right]);
    }

    std::vector<T> _elems;
};

}  // namespace ombrix
