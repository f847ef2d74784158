#pragma once

#include <bit>
#include <concepts>
#include <limits>
#include <string>

#include "host/base/types.h"

/// Bits of unsigned integers. Bit 0 is the lowest; an index past the value's width names no bit.
namespace ombrix::IntegerExtension {

template <std::unsigned_integral T>
constexpr T BitMask(u8 index) {
    return index < std::numeric_limits<T>::digits ? static_cast<T>(T{1} << index) : T{0};
}

template <std::unsigned_integral T>
constexpr u32 BitCount(T value) {
    return static_cast<u32>(std::popcount(value));
}

template <std::unsigned_integral T>
constexpr bool ContainBit(T value, u8 index) {
    return (value & BitMask<T>(index)) != 0;
}

template <std::unsigned_integral T>
[[nodiscard]] constexpr T SetBit(T value, u8 index) {
    return static_cast<T>(value | BitMask<T>(index));
}

template <std::unsigned_integral T>
[[nodiscard]] constexpr T CleanBit(T value, u8 index) {
    return static_cast<T>(value & ~BitMask<T>(index));
}

/// The display text of a packed version number: 190617222828 reads "1.06.17.2228".
std::string ToVerison(u64 version);

}  // namespace ombrix::IntegerExtension
