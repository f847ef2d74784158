#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/string_extension.h"

namespace ombrix {

/// A whole number within T's range, with an optional sign and white space around it.
/// Throws std::invalid_argument for any other text.
template <std::integral T>
T ParseStrict(std::string_view text) {
    if (const auto number = StringExtension::TryParse<T>(text)) {
        return *number;
    }
    throw std::invalid_argument("'" + std::string(text) + "' is no valid number here");
}

}  // namespace ombrix
