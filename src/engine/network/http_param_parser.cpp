#include "engine/network/http_param_parser.h"

#include <fmt/format.h>

#include "engine/core/string_extension.h"

namespace ombrix {
namespace {

/// Removes and returns what comes before the first separator, or all of the text when there is none.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

bool IsUnreserved(char c) {
    const bool isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

}  // namespace

void HttpParamParser::Parse(std::string_view text) {
    while (!text.empty()) {
        std::string_view pair = TakeUntil(text, '&');
        const std::string name(StringExtension::Trim(TakeUntil(pair, '=')));
        if (!name.empty()) Add(name, std::string(TakeUntil(pair, '=')));
    }
}

std::string HttpParamParser::ToString() const {
    std::string text;
    for (const auto& [name, value] : _params) {
        if (!text.empty()) text += '&';
        text += name + '=' + UrlEncode(value);
    }
    return text;
}

std::string HttpParamParser::UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<u8>(c));
        }
    }
    return encoded;
}

}  // namespace ombrix
