#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/base/types.h"

// Enumeration members that authors may write in place of numbers.
namespace ombrix::pack {

/// The value of a qualified member such as "MoneyType.Diamond".
std::optional<i64> FindEnumMember(std::string_view qualifiedName);

/// Turns the names inside a text cell into numbers: `$Diamond|5` and `#Level|30` anywhere, and the first field of each
/// entry in the columns that list attributes, task targets or privileges. Throws for a name that is no member.
std::string ResolveCellNames(std::string_view column, std::string_view text);

}  // namespace ombrix::pack
