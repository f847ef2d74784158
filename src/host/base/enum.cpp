/*
 * Turns the source text of an enumeration's members into a table of names and values, counting as
 * the language does, and searches it in order. The names are views into that text, so it must
 * outlive the table; the macro's string literal does.
 */
#include "host/base/enum.h"

#include <algorithm>
#include <stdexcept>

namespace ombrix {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    i64 next = 0;
    while (!declaration.empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        // The last member has no comma after it, hence the limit.
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));

        const size_t equals = member.find('=');
        // "White, Green, Red = 5" gives 0, 1 and 5, and a further member would get 6.
        if (equals != std::string_view::npos) next = ParseValue(WithoutBlanks(member.substr(equals + 1)));
        _members.push_back({WithoutBlanks(member.substr(0, equals)), next++});
    }
}

std::string EnumTable::NameOf(i64 value) const {
    const auto member = std::ranges::find(_members, value, &Member::value);
    return member != _members.end() ? std::string(member->name) : std::to_string(value);
}

std::optional<i64> EnumTable::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member != _members.end() ? std::optional(member->value) : std::nullopt;
}

bool EnumTable::Contains(i64 value) const {
    return std::ranges::find(_members, value, &Member::value) != _members.end();
}

i64 EnumTable::ParseValue(std::string_view text) const {
    if (const auto earlier = ValueOf(text)) return *earlier;

    size_t used = 0;
    // Base 0 also reads hexadecimal and octal literals. For "1 << 2" the number stops after one
    // character, so the check below throws.
    const i64 value = std::stoll(std::string(text), &used, 0);
    if (used != text.size()) throw std::logic_error("OMBRIX_ENUM cannot evaluate: " + std::string(text));
    return value;
}

}  // namespace ombrix
