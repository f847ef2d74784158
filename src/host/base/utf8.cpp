/*
 * Converts between UTF-8, UTF-16 and code points without failing on malformed input. The decoding
 * functions send doubtful bytes through RepairUtf8 first, because the library throws on an invalid
 * sequence. EncodeUtf8 checks each point for the same reason, so FromUtf16 can hand it lone
 * surrogates.
 */
#include "host/base/utf8.h"

#include <utf8cpp/utf8.h>

namespace ombrix {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr bool IsLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string RepairUtf8(std::string_view text) {
    std::string repaired;
    while (true) {
        const size_t valid = utf8::find_invalid(text.begin(), text.end()) - text.begin();
        repaired += text.substr(0, valid);
        if (valid == text.size()) return repaired;

        utf8::append(kReplacement, std::back_inserter(repaired));
        // The offending byte goes first, then the continuation bytes behind it, so a cut sequence
        // yields one replacement: 'a', E2, 82, 'b' becomes 'a', U+FFFD, 'b'.
        text.remove_prefix(valid + 1);
        while (!text.empty() && (text.front() & 0xC0) == 0x80) text.remove_prefix(1);
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    return utf8::utf8to32(RepairUtf8(text));
}

void AppendDecodedUtf8(std::string_view text, std::u32string& decoded) {
    // Valid text is decoded straight into the caller's string, without the copy that a repair
    // makes.
    if (utf8::is_valid(text.begin(), text.end())) {
        utf8::utf8to32(text.begin(), text.end(), std::back_inserter(decoded));
    } else {
        decoded += DecodeUtf8(text);
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t point : text) {
        const bool valid = point <= 0x10FFFF && !IsLeadSurrogate(point) && !IsTrailSurrogate(point);
        utf8::append(valid ? point : kReplacement, std::back_inserter(encoded));
    }
    return encoded;
}

std::u16string ToUtf16(std::string_view text) {
    return utf8::utf8to16(RepairUtf8(text));
}

std::string FromUtf16(std::u16string_view text) {
    std::u32string points;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (IsLeadSurrogate(point) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment also skips
            // the trail unit, which would otherwise be read again as a lone surrogate.
            point = 0x10000 + ((point - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        points += point;
    }
    return EncodeUtf8(points);
}

int TextLength(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

std::string TruncateText(std::string_view text, int length) {
    std::u16string units = ToUtf16(text);
    units.resize(std::clamp<int>(length, 0, units.size()));
    // A cut between the halves of a pair would leave a lead surrogate that FromUtf16 turns into
    // U+FFFD.
    if (!units.empty() && IsLeadSurrogate(units.back())) units.pop_back();
    return FromUtf16(units);
}

}  // namespace ombrix
