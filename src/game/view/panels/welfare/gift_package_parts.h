#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

/// The ';'-separated parts of a text that the server writes into an activity; none for an empty text.
std::vector<std::string> PackageTextParts(std::string_view text);
/// One of those parts; nothing when the text has no such part.
std::optional<std::string> PackageTextPart(std::string_view text, size_t index);

}  // namespace ombrix
