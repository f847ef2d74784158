/*
 * Turns marked-up UTF-8 into decoded characters, a style for each of them, and a list of link
 * targets. ParseMarkup cuts the text at each closing bracket and feeds the pieces to
 * StyledTextBuilder, which appends plain runs in the current style or changes that style for what
 * follows. Text before a tag must therefore be appended before the tag is applied. WithoutMarkup
 * uses the same builder but applies no tags.
 */
#include "host/ui/markup.h"

#include <array>
#include <charconv>
#include <memory_resource>

#include "host/base/utf8.h"

namespace ombrix::ui {
namespace {

constexpr std::string_view kLinkTag = "url=";

std::optional<u32> ParseColorTag(std::string_view tag) {
    constexpr size_t kRgbDigits = 6;
    constexpr size_t kRgbaDigits = 8;
    if (tag.size() != kRgbDigits && tag.size() != kRgbaDigits) {
        return std::nullopt;
    }
    u32 value = 0;
    const char* end = tag.data() + tag.size();
    // Parsing has to reach the end, so "12345g" is no colour. Eight digits just fill 32 bits and
    // cannot overflow.
    if (std::from_chars(tag.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits get full alpha: "ff8000" becomes 0xFF8000FF.
    return tag.size() == kRgbDigits ? value << 8 | 0xFF : value;
}

class StyledTextBuilder {
public:
    explicit StyledTextBuilder(StyledText spare) : _result(std::move(spare)) {
        _result.chars.clear();
        _result.styles.clear();
        _result.links.clear();
    }

    void Append(std::string_view text) {
        AppendDecodedUtf8(text, _result.chars);
        // Only the new characters get the current style; earlier ones keep theirs.
        _result.styles.resize(_result.chars.size(), _style);
    }

    /// False when `tag` is not markup.
    bool ApplyTag(std::string_view tag) {
        if (tag == "-") {
            Pop();
        } else if (tag == "u") {
            _outer.push_back(_style);
            _style.underline = true;
        } else if (tag == "/u") {
            EndUnderline();
        } else if (tag.starts_with(kLinkTag)) {
            // The index is the size before the target is added. Links save nothing on the stack,
            // so "[-]" does not end them.
            _style.link = static_cast<int>(_result.links.size());
            _result.links.emplace_back(tag.substr(kLinkTag.size()));
        } else if (tag == "/url") {
            _style.link = CharStyle::kNoLink;
        } else if (const auto rgba = ParseColorTag(tag)) {
            _outer.push_back(_style);
            _style.rgba = rgba;
        } else {
            return false;
        }
        return true;
    }

    StyledText Take() { return std::move(_result); }

private:
    void Pop() {
        if (_outer.empty()) {
            return;
        }
        _style.rgba = _outer.back().rgba;
        _style.underline = _outer.back().underline;
        _outer.pop_back();
    }

    // Forgets the "[u]" too, so that a later "[-]" ends a colour.
    void EndUnderline() {
        if (!_style.underline) {
            return;
        }
        // An underlined style implies an entry saved before the underline began, so the search
        // ends. Entries saved inside it lose their underline: in "[u][ff0000]a[/u]b[-]c", b is
        // still red and c is plain.
        auto opening = _outer.end() - 1;
        for (; opening->underline; --opening) {
            opening->underline = false;
        }
        _outer.erase(opening);
        _style.underline = false;
    }

    StyledText _result;
    CharStyle _style;
    // The usual few levels of nesting need no heap.
    std::array<std::byte, 16 * sizeof(CharStyle)> _room;
    // Must stand between the array it hands out first and the stack that allocates from it.
    std::pmr::monotonic_buffer_resource _memory{_room.data(), _room.size()};
    std::pmr::vector<CharStyle> _outer{&_memory};
};

}  // namespace

StyledText ParseMarkup(std::string_view text, StyledText spare) {
    StyledTextBuilder builder(std::move(spare));
    for (size_t close = text.find(']'); close != text.npos; close = text.find(']')) {
        // The nearest opening bracket counts: in "a[b[u]c", "a[b" is text and "[u]" a tag.
        const size_t open = text.rfind('[', close);
        if (open == text.npos) {
            builder.Append(text.substr(0, close + 1));
        } else {
            builder.Append(text.substr(0, open));
            if (!builder.ApplyTag(text.substr(open + 1, close - open - 1))) {
                builder.Append(text.substr(open, close - open + 1));
            }
        }
        text.remove_prefix(close + 1);
    }
    builder.Append(text);
    return builder.Take();
}

StyledText WithoutMarkup(std::string_view text, StyledText spare) {
    StyledTextBuilder builder(std::move(spare));
    builder.Append(text);
    return builder.Take();
}

std::string StripMarkup(std::string_view text) {
    return EncodeUtf8(ParseMarkup(text).chars);
}

}  // namespace ombrix::ui
