#pragma once

#include <concepts>

#include "host/base/types.h"

namespace ombrix {

/// An argument of a table lookup. It takes any integer or enumeration and keeps the low bits that fit a T, so that
/// callers need no casts and no part of a key spills into its neighbour.
template <std::unsigned_integral T>
struct KeyPart {
    template <class From>
    requires(!std::floating_point<From> && requires(From from) { static_cast<T>(from); }) constexpr KeyPart(From from)
        : value(static_cast<T>(from)) {}

    T value;
};

using Key8 = KeyPart<u8>;
using Key16 = KeyPart<u16>;
using Key32 = KeyPart<u32>;

/// The parts side by side in one K, each at its own width, the last one lowest.
template <class K, class... T>
constexpr K JoinKey(KeyPart<T>... parts) {
    u64 key = 0;
    ((key = key << (8 * sizeof(T)) | parts.value), ...);
    return static_cast<K>(key);
}

}  // namespace ombrix
