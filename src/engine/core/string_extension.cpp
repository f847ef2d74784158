/*
 * Turns text into numbers, bytes, Base64 and digests. Number reads share one path: NumberIn trims
 * the text and settles the sign, TryParse applies the rules of the target type, and ParseWhole
 * demands that std::from_chars use up all that is left. The wrappers named after a type turn a
 * failed parse into 0, so a caller who must tell "0" from bad text needs TryParse. No state is
 * kept between calls.
 */
#include "engine/core/string_extension.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/common_helper.h"
#include "engine/network/ombrix_json.h"
#include "host/base/utf8.h"
#include "host/system/digest.h"

namespace ombrix::StringExtension {
namespace {

// Compares with the ASCII range, so the locale plays no part and a negative char is harmless,
// unlike with std::isdigit.
bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// What `from_chars` is to read: it takes no plus sign, and it would take "inf" and "nan". Empty for no number.
std::string_view NumberIn(std::string_view text) {
    text = Trim(text);
    const size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // The first character after the sign must be a digit or a point, so "+-5", "-inf" and a lone
    // "-" give an empty view. The size test has to come first, as it keeps the index in range.
    if (text.size() == signLength || !(IsDigit(text[signLength]) || text[signLength] == '.')) return {};
    return text.starts_with('+') ? text.substr(1) : text;
}

std::string WithoutGroupSeparators(std::string_view text) {
    std::string number(text);
    // Commas are dropped only before the first point or exponent: "1,234.5" becomes "1234.5",
    // while "1.2,3" keeps its comma and fails in ParseWhole. Without a point or exponent the
    // search gives npos, which min turns into the end of the text.
    const auto wholePartEnd = number.begin() + std::min(number.find_first_of(".eE"), number.size());
    number.erase(std::remove(number.begin(), wholePartEnd, ','), wholePartEnd);
    return number;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Both tests are needed: "300" as a u8 fails on the error code, while "12x" reads as 12 and
    // fails because the end was not reached. An empty text is an error too, which is how a refusal
    // by NumberIn becomes nullopt.
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text) {
    if constexpr (std::is_floating_point_v<T>) {
        // The temporary string lives to the end of the full expression, so the view that
        // ParseWhole reads stays valid.
        return ParseWhole<T>(WithoutGroupSeparators(NumberIn(text)));
    } else if constexpr (std::is_unsigned_v<T>) {
        // A minus sign is no reason to refuse a zero, which is in every range.
        const std::string_view number = NumberIn(text);
        if (!number.starts_with('-')) return ParseWhole<T>(number);
        // from_chars takes no minus for an unsigned type, so the digits are read without it: "-0"
        // gives 0 and "-5" gives nothing.
        return ParseWhole<T>(number.substr(1)) == T{0} ? std::optional(T{0}) : std::nullopt;
    } else {
        return ParseWhole<T>(NumberIn(text));
    }
}

// The template's body is visible only in this file, so each type that callers use needs an
// instantiation here; any other would compile and then fail to link.
template std::optional<i8> TryParse(std::string_view);
template std::optional<u8> TryParse(std::string_view);
template std::optional<i16> TryParse(std::string_view);
template std::optional<u16> TryParse(std::string_view);
template std::optional<i32> TryParse(std::string_view);
template std::optional<u32> TryParse(std::string_view);
template std::optional<i64> TryParse(std::string_view);
template std::optional<u64> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

bool ToBool(std::string_view text) {
    // "200" does not fit an i8 and "0.5" leaves its point unread, so both become 0 and yield
    // false.
    return ToInt8(text) != 0;
}

i8 ToInt8(std::string_view text) {
    return TryParse<i8>(text).value_or(0);
}

u8 ToUInt8(std::string_view text) {
    return TryParse<u8>(text).value_or(0);
}

i16 ToInt16(std::string_view text) {
    return TryParse<i16>(text).value_or(0);
}

u16 ToUInt16(std::string_view text) {
    return TryParse<u16>(text).value_or(0);
}

i32 ToInt32(std::string_view text) {
    return TryParse<i32>(text).value_or(0);
}

u32 ToUInt32(std::string_view text) {
    return TryParse<u32>(text).value_or(0);
}

i64 ToInt64(std::string_view text) {
    return TryParse<i64>(text).value_or(0);
}

u64 ToUInt64(std::string_view text) {
    return TryParse<u64>(text).value_or(0);
}

float ToFloat(std::string_view text) {
    return TryParse<float>(text).value_or(0);
}

double ToDouble(std::string_view text) {
    return TryParse<double>(text).value_or(0);
}

// The result points into the caller's characters and must not outlive them.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // Text of white space alone would otherwise call substr with npos, which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text: replacing "a" with "aa" in "aba" gives "aabaa"
    // and stops.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<u8> ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ToBase64(std::string_view text) {
    return sys::ToBase64(sys::AsBytes(text));
}

std::string FromBase64(std::string_view text) {
    const auto bytes = sys::FromBase64(text);
    if (!bytes) throw std::invalid_argument("the text is not valid Base64");
    // The decoded bytes pass through RepairUtf8, so the result need not be byte for byte what was
    // encoded.
    return RepairUtf8(sys::AsText(*bytes));
}

std::optional<OmbrixJson> ToJson(std::string_view text) {
    return OmbrixJson::Parse(text);
}

std::string ToMD5(std::string_view text) {
    return sys::Md5Hex(sys::AsBytes(text));
}

std::vector<u8> ToSHA1(std::string_view text) {
    return sys::Sha1(sys::AsBytes(text));
}

u32 GetHash(std::string_view text) {
    // The bytes are hashed as given, with no folding of case or separators here.
    return CommonHelper::GetHash(sys::AsBytes(text));
}

}  // namespace ombrix::StringExtension
