#pragma once

#include <iterator>
#include <utility>

#include "host/base/types.h"

namespace ombrix {

/// Draws from the host's one generator, so a run repeats from its seed. Main thread only.
class OmbrixRandom {
public:
    static void SetSeed(i32 seed);

    /// From `min` to `max - 1`; `min` when `max` is not above it.
    static i32 Range(i32 min, i32 max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);
    /// The integer form, for bounds of mixed integer types.
    template <std::integral A, std::integral B>
    static i32 Range(A min, B max) {
        return Range(static_cast<i32>(min), static_cast<i32>(max));
    }

    /// From 0 to 1, both included.
    static float value();
    static Quat rotation();
    static Quat rotationUniform();
    static Vec3 onUnitSphere();
    static Vec2 insideUnitCircle();
    static Vec3 insideUnitSphere();

    /// Swaps each of the first `count` elements (all, below 1) with a later one and hands `placed` the one that lands
    /// there. A whole shuffle therefore leaves no element where it was.
    template <class List, std::invocable<typename List::reference> F>
    static void Shuffle(List& list, F placed, i32 count = 0) {
        const auto size = static_cast<i32>(std::size(list));
        if (size < 2) return;
        const i32 visited = count < 1 || count > size ? size : count;
        for (i32 index = 0; index < visited; ++index) {
            const i32 partner = Range(index + 1, size);
            if (partner < size) std::swap(list[index], list[partner]);
            placed(list[index]);
        }
    }

    template <class List>
    static void Shuffle(List& list, i32 count = 0) {
        Shuffle(
            list, [](const auto&) {}, count);
    }
};

}  // namespace ombrix
