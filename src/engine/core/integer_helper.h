#pragma once

#include <concepts>
#include <type_traits>

#include "host/base/types.h"

/// Addition and subtraction that stop at a bound. A value already past the bound is brought back to it.
namespace ombrix::IntegerHelper {

// Both work in the unsigned type, where the distance between any two values is exact.
template <std::integral T, class Unsigned = std::make_unsigned_t<T>>
constexpr void Add(T& value, std::type_identity_t<Unsigned> change, std::type_identity_t<T> max) {
    const auto room = static_cast<Unsigned>(static_cast<Unsigned>(max) - static_cast<Unsigned>(value));
    value = value >= max || change > room ? max : static_cast<T>(static_cast<Unsigned>(value) + change);
}

template <std::integral T, class Unsigned = std::make_unsigned_t<T>>
constexpr void Sub(T& value, std::type_identity_t<Unsigned> change, std::type_identity_t<T> min) {
    const auto room = static_cast<Unsigned>(static_cast<Unsigned>(value) - static_cast<Unsigned>(min));
    value = value <= min || change > room ? min : static_cast<T>(static_cast<Unsigned>(value) - change);
}

inline constexpr auto AddInt64 = Add<i64>;
inline constexpr auto AddUInt64 = Add<u64>;
inline constexpr auto AddInt32 = Add<i32>;
inline constexpr auto AddUInt32 = Add<u32>;
inline constexpr auto AddInt16 = Add<i16>;
inline constexpr auto AddUInt16 = Add<u16>;
inline constexpr auto AddInt8 = Add<i8>;
inline constexpr auto AddUInt8 = Add<u8>;

inline constexpr auto SubInt64 = Sub<i64>;
inline constexpr auto SubUInt64 = Sub<u64>;
inline constexpr auto SubInt32 = Sub<i32>;
inline constexpr auto SubUInt32 = Sub<u32>;
inline constexpr auto SubInt16 = Sub<i16>;
inline constexpr auto SubUInt16 = Sub<u16>;
inline constexpr auto SubInt8 = Sub<i8>;
inline constexpr auto SubUInt8 = Sub<u8>;

}  // namespace ombrix::IntegerHelper
