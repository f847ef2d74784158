#include "host/ui/markup.h"

#include <charconv>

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
    if (std::from_chars(tag.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    return tag.size() == kRgbDigits ? value << 8 | 0xFF : value;
}

class StyledTextBuilder {
public:
    void Append(std::string_view text) {
        _result.chars += DecodeUtf8(text);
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
        auto opening = _outer.end() - 1;
        for (; opening->underline; --opening) {
            opening->underline = false;
        }
        _outer.erase(opening);
        _style.underline = false;
    }

    StyledText _result;
    CharStyle _style;
    std::vector<CharStyle> _outer;
};

}  // namespace

StyledText ParseMarkup(std::string_view text) {
    StyledTextBuilder builder;
    for (size_t close = text.find(']'); close != text.npos; close = text.find(']')) {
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

StyledText WithoutMarkup(std::string_view text) {
    StyledTextBuilder builder;
    builder.Append(text);
    return builder.Take();
}

std::string StripMarkup(std::string_view text) {
    return EncodeUtf8(ParseMarkup(text).chars);
}

}  // namespace ombrix::ui
