/*
 * Splits semicolon-separated configuration texts into all their parts or a single one.
 */
#include "game/view/panels/welfare/gift_package_parts.h"

#include "engine/datacfg/string_data_parser.h"

namespace ombrix {

std::vector<std::string> PackageTextParts(std::string_view text) {
    if (text.empty()) return {};
    return StringDataParser::Cut(text, ';');
}

std::optional<std::string> PackageTextPart(std::string_view text, size_t index) {
    std::vector<std::string> parts = PackageTextParts(text);
    // For "50;7", index 1 gives "7" and index 2 gives `nullopt`.
    if (index >= parts.size()) return std::nullopt;
    return std::move(parts[index]);
}

}  // namespace ombrix
