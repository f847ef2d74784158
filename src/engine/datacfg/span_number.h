#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "host/base/types.h"

namespace ombrix {

class ByteArray;

/// A fixed number or a range with both ends included, written "5" or "5-10" in table cells.
/// A span whose `maxValue` is not above its `value` stands for `value` alone.
template <class T>
struct SpanNumber {
    T value{};
    T maxValue{};

    constexpr SpanNumber() = default;
    constexpr SpanNumber(T val) : value(val), maxValue(val) {}
    /// A range reads as its lower end.
    constexpr operator T() const { return value; }

    /// 0 for a text that is no T.
    static T ParseValue(std::string_view val);

    void Fields(auto& io) { io(value, maxValue); }
    void Read(ByteArray& bytes);
    void Write(ByteArray& bytes) const;
    static constexpr i32 SizeOf() { return 2 * sizeof(T); }

    std::string ToString() const;
};

/// What every span number offers: it reads and writes its two numbers itself and knows their size.
template <class T>
concept ISpanNumber = requires(T& span, const T& constSpan, ByteArray& bytes) {
    span.Read(bytes);
    constSpan.Write(bytes);
    { T::SizeOf() } -> std::same_as<i32>;
};

using sint8 = SpanNumber<i8>;
using suint8 = SpanNumber<u8>;
using sint16 = SpanNumber<i16>;
using suint16 = SpanNumber<u16>;
using sint32 = SpanNumber<i32>;
using suint32 = SpanNumber<u32>;
using sint64 = SpanNumber<i64>;
using suint64 = SpanNumber<u64>;
using sfloat = SpanNumber<float>;
using sdouble = SpanNumber<double>;

namespace detail {

/// The first two pieces of a text cut at every '-', which is why a span cannot be negative.
struct SpanEnds {
    std::string_view low;
    std::optional<std::string_view> high;
};

SpanEnds CutSpan(std::string_view text, bool dropPercent);

template <class T>
bool ParseSpan(std::optional<std::string_view> text, SpanNumber<T>& span, bool dropPercent) {
    if (!text) {
        return false;
    }
    const auto [low, high] = CutSpan(*text, dropPercent);
    span.value = span.ParseValue(low);
    if (high) {
        span.maxValue = span.ParseValue(*high);
    }
    return true;
}

}  // namespace detail

/// Reads "a" or "a-b"; "a" alone leaves `maxValue` as it is. False, with the span unchanged, when there is no text.
template <class T>
bool ParseSpanInteger(std::optional<std::string_view> text, SpanNumber<T>& span) {
    return detail::ParseSpan(text, span, false);
}

/// The same, where each number may end in a '%', which is dropped.
template <class T>
bool ParseSpanRate(std::optional<std::string_view> text, SpanNumber<T>& span) {
    return detail::ParseSpan(text, span, true);
}

}  // namespace ombrix
