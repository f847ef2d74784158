#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace ombrix {

/// Fills `{0}`, `{0:00}`, `{0:0.##}`, `{0:D2}`, `{0:F2}`, `{0:N0}` and `{0:x2}`; `{{` and `}}` are braces.
/// Patterns come from tables and from the server, so this never throws: a bad placeholder stays as it is written and
/// surplus arguments are ignored.
std::string FormatArgs(std::string_view pattern, const Args& arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatArgs(pattern, {Value(arguments)...});
}

}  // namespace ombrix
