#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

#include "host/base/types.h"

// Arithmetic that stays defined whatever a table or the server sends.
namespace ombrix {

/// Converts to an integer type, holding the value to that type's range. Reals are truncated; NaN is 0.
template <std::integral To, class From>
constexpr To SaturateCast(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (value != value) return 0;
        if (value <= static_cast<From>(Limits::min())) return Limits::min();
        if (value >= static_cast<From>(Limits::max())) return Limits::max();
    } else {
        if (std::cmp_less(+value, +Limits::min())) return Limits::min();
        if (std::cmp_greater(+value, +Limits::max())) return Limits::max();
    }
    return static_cast<To>(value);
}

/// The nearest integer; a half goes to the even neighbour.
template <std::integral To = i32>
To RoundHalfEven(double value) {
    return SaturateCast<To>(std::nearbyint(value));
}

/// The quotient, or 0 when the divisor is 0.
template <class A, class B>
constexpr auto SafeDivide(A dividend, B divisor) {
    using Result = decltype(dividend / divisor);
    if (divisor == 0) return Result{};
    if constexpr (std::is_integral_v<Result> && std::is_signed_v<Result> && std::is_signed_v<B>) {
        if (divisor == -1) return static_cast<Result>(-static_cast<std::make_unsigned_t<Result>>(dividend));
    }
    return dividend / divisor;
}

/// Holds a value to 0..1; NaN is 0.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// How full a bar is: `part` of `whole`, within 0..1, and 0 when the whole is 0.
template <class A, class B>
constexpr float Ratio(A part, B whole) {
    return Clamp01(static_cast<float>(SafeDivide(static_cast<double>(part), static_cast<double>(whole))));
}

template <class Container>
constexpr bool HasIndex(const Container& container, std::integral auto index) {
    return std::cmp_greater_equal(+index, 0) && std::cmp_less(+index, std::size(container));
}

/// A pointer to the element, or null when the index is out of range.
template <class Container>
constexpr auto At(Container& container, std::integral auto index) {
    return HasIndex(container, index) ? &container[index] : nullptr;
}

/// A copy of the element, or an empty value when the index is out of range.
template <class Container>
constexpr auto ValueAt(const Container& container, std::integral auto index) {
    using Element = std::remove_cvref_t<decltype(container[0])>;
    return HasIndex(container, index) ? Element(container[index]) : Element{};
}

/// A container's size, for comparing with signed counts.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

}  // namespace ombrix
