#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/base/enum.h"
#include "host/base/types.h"

// The text forms of template attributes. Each `ParseProperty` returns false for text it does not understand. To make
// another type usable as a property, declare an overload beside that type.

namespace ombrix {

/// Splits at blanks and commas.
std::vector<std::string_view> SplitWords(std::string_view text);

bool ParseProperty(std::string_view text, bool& value);  // true, false
bool ParseProperty(std::string_view text, std::string& value);
bool ParseProperty(std::string_view text, Vec2& value);   // "x y"; one number stands for all
bool ParseProperty(std::string_view text, Vec3& value);   // "x y z"; "x y" leaves z at 0
bool ParseProperty(std::string_view text, Vec4& value);   // "x y z w"
bool ParseProperty(std::string_view text, Color& value);  // RRGGBB or RRGGBBAA, with or without '#'

template <class T>
requires std::is_arithmetic_v<T>
bool ParseProperty(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

/// A member's name when the enumeration has a name table, or a number.
template <class E>
requires std::is_enum_v<E>
bool ParseProperty(std::string_view text, E& value) {
    if constexpr (NamedEnum<E>) {
        if (const auto named = ParseEnum<E>(text)) {
            value = *named;
            return true;
        }
    }
    std::underlying_type_t<E> number{};
    if (!ParseProperty(text, number)) {
        return false;
    }
    value = static_cast<E>(number);
    return true;
}

template <class T>
bool ParseProperty(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : SplitWords(text)) {
        if (!ParseProperty(word, values.emplace_back())) {
            return false;
        }
    }
    return true;
}

}  // namespace ombrix
