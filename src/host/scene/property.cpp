/*
 * Reads attribute text into strings, flags, vectors and colours. Vectors share one helper, which
 * splits the text into floats through the list overload in the header and then checks their count.
 * When text is rejected, a vector or colour target keeps its former value.
 */
#include "host/scene/property.h"

namespace ombrix {
namespace {

/// Reads from `fewest` numbers up to one per axis; a single number stands for all axes.
template <class Vector>
bool ParseVector(std::string_view text, std::size_t fewest, Vector& value) {
    std::vector<float> numbers;
    if (!ParseProperty(text, numbers)) return false;
    if (numbers.size() == 1) {
        value = Vector(numbers[0]);
        return true;
    }
    // Three axes with `fewest` 2 turn "1 2" into (1, 2, 0). Empty text yields no numbers and is
    // rejected here.
    if (numbers.size() < fewest || numbers.size() > static_cast<std::size_t>(Vector::length())) return false;
    value = Vector(0);
    for (std::size_t axis = 0; axis < numbers.size(); ++axis) value[static_cast<int>(axis)] = numbers[axis];
    return true;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kSeparators = " ,\t\r\n";
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(kSeparators, start);
        // For the last word `end` is npos; `substr` clips the oversized length, and the next
        // search from npos ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
    return words;
}

bool ParseProperty(std::string_view text, bool& value) {
    // Rejected text still sets `value` to false.
    value = text == "true";
    return value || text == "false";
}

bool ParseProperty(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseProperty(std::string_view text, Vec2& value) {
    return ParseVector(text, 2, value);
}

bool ParseProperty(std::string_view text, Vec3& value) {
    return ParseVector(text, 2, value);
}

bool ParseProperty(std::string_view text, Vec4& value) {
    return ParseVector(text, 4, value);
}

bool ParseProperty(std::string_view text, Color& value) {
    constexpr std::size_t kRgbDigits = 6;
    constexpr std::size_t kRgbaDigits = 8;
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != kRgbDigits && text.size() != kRgbaDigits) return false;

    u32 bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so comparing the end pointer
    // rejects "12G456".
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return false;
    // Without alpha digits the colour becomes opaque: FF8000 turns into FF8000FF.
    if (text.size() == kRgbDigits) bits = bits << 8 | 0xFF;
    value = Color::FromBytes(u8(bits >> 24), u8(bits >> 16), u8(bits >> 8), u8(bits));
    return true;
}

}  // namespace ombrix
