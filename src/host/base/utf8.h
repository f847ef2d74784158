#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 everywhere. All of these take any bytes: an invalid sequence counts as one U+FFFD.
namespace ombrix {

std::u32string DecodeUtf8(std::string_view text);
void AppendDecodedUtf8(std::string_view text, std::u32string& decoded);
std::string EncodeUtf8(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::string RepairUtf8(std::string_view text);

/// The length that players and the server count: UTF-16 units.
int TextLength(std::string_view text);

/// The longest start of a text that has at most `length` UTF-16 units and splits no character.
std::string TruncateText(std::string_view text, int length);

}  // namespace ombrix
