#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/base/types.h"

/// Declares a scoped enumeration, at namespace scope, whose members are also known by name:
///
///     OMBRIX_ENUM(Quality, u8, White, Green, Red = 5);
///
/// A member's value may be an integer literal or an earlier member. Where no names are needed, write `enum class`.
#define OMBRIX_ENUM(Name, Underlying, ...)                         \
    enum class Name : Underlying;                                  \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    enum class Name : Underlying { __VA_ARGS__ }

namespace ombrix {

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <class E>
concept NamedEnum = Enumeration<E> && requires(E value) {
    EnumDeclaration(value);
};

/// The members of one enumeration, in the order of their declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        i64 value = 0;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& members() const { return _members; }
    /// The first member with this value, or the number as text when there is none.
    std::string NameOf(i64 value) const;
    std::optional<i64> ValueOf(std::string_view name) const;
    bool Contains(i64 value) const;

private:
    i64 ParseValue(std::string_view text) const;

    std::vector<Member> _members;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

template <Enumeration E>
constexpr std::underlying_type_t<E> ToNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// The member `steps` places further on, for families such as `Slot1`, `Slot2`...
template <Enumeration E>
constexpr E EnumOffset(E value, i64 steps) {
    return static_cast<E>(static_cast<i64>(value) + steps);
}

/// The member's name; an unnamed value prints as its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<i64>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return EnumTableOf<E>().Contains(static_cast<i64>(value));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTableOf<E>().members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace ombrix
