#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/types.h"

namespace ombrix::ui {

/// What markup says about one character.
struct CharStyle {
    static constexpr int kNoLink = -1;

    std::optional<u32> rgba;  ///< 0xRRGGBBAA; none for the label's own colour
    bool underline = false;
    int link = kNoLink;  ///< index into StyledText::links
};

/// A text with its markup resolved: one style for each character that is left.
struct StyledText {
    std::u32string chars;
    std::vector<CharStyle> styles;
    std::vector<std::string> links;
};

/// Resolves `[rrggbb]`, `[rrggbbaa]`, `[u]`, `[/u]`, `[url=..]`, `[/url]` and `[-]`, which ends the latest colour or
/// underline. Tags may nest or stay open, other brackets are ordinary text, and any bytes are accepted.
/// The result is built in the storage of `spare`.
StyledText ParseMarkup(std::string_view text, StyledText spare = {});

/// The text as it stands, brackets and all.
StyledText WithoutMarkup(std::string_view text, StyledText spare = {});

/// The characters that `text` shows.
std::string StripMarkup(std::string_view text);

}  // namespace ombrix::ui
