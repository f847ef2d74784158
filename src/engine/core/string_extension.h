#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/types.h"

namespace ombrix {
class OmbrixJson;
}

/// Texts as numbers, bytes and digests. The parsers take the whole text, with white space around it allowed, and give
/// 0 for anything that does not parse or fit.
namespace ombrix::StringExtension {

/// The strict form: nothing for a text that does not parse or fit. `T` is one of the types below.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// True for a number from -128 to 127 other than 0; the word "true" is false.
bool ToBool(std::string_view text);
i8 ToInt8(std::string_view text);
u8 ToUInt8(std::string_view text);
i16 ToInt16(std::string_view text);
u16 ToUInt16(std::string_view text);
i32 ToInt32(std::string_view text);
u32 ToUInt32(std::string_view text);
i64 ToInt64(std::string_view text);
u64 ToUInt64(std::string_view text);
/// Reals may have an exponent, and commas between the digits before the point.
float ToFloat(std::string_view text);
double ToDouble(std::string_view text);

/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);
/// Puts `to` in the place of each `from`, left to right. What is put in is not searched; an empty `from` is nowhere.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

std::vector<u8> ToBytes(std::string_view text);
std::string ToBase64(std::string_view text);
/// Throws `std::invalid_argument` for a text that is not Base64.
std::string FromBase64(std::string_view text);

/// Nothing for an empty or malformed text.
std::optional<OmbrixJson> ToJson(std::string_view text);

/// 32 lower-case hexadecimal digits.
std::string ToMD5(std::string_view text);
/// The 20 raw bytes.
std::vector<u8> ToSHA1(std::string_view text);
/// The resource key of a path, or the key of an animation event's name.
u32 GetHash(std::string_view text);

}  // namespace ombrix::StringExtension
