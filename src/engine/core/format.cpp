/*
 * Expands brace placeholders in one pass from left to right. Each placeholder is split into an
 * argument index and a style, and the style picks a digit picture, hexadecimal or a letter format.
 * Failure travels up as an empty optional, and the outer loop then copies the text as written.
 * Filled-in text goes straight to the result, so braces inside an argument are not expanded again.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace ombrix {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr size_t kLongestPlaceholder = 32;

/// A number of one or two digits, which bounds every width.
std::optional<int> ParseSmall(std::string_view digits) {
    // Parsing as unsigned refuses a minus sign, and the end check refuses trailing characters, so
    // "2a" fails as a whole. Empty text fails too, which callers rely on to spot a missing number.
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.size() > 2) return std::nullopt;
    return static_cast<int>(number);
}

/// A number taken apart for padding and grouping.
struct Digits {
    bool negative = false;
    std::string whole, fraction;

    Digits(const Value& number, int decimals) {
        std::string text = number.isReal() ? RoundedText(number.As<double>(), decimals) : IntegerText(number);
        // A value that rounds to zero loses its sign: -0.001 at two decimals prints as "-0.00" and
        // is shown as "0.00".
        negative = text.starts_with('-') && text.find_first_not_of("-0.") != npos;
        if (text.starts_with('-')) text.erase(0, 1);

        const size_t point = text.find('.');
        whole = text.substr(0, point);
        fraction = point == npos ? std::string(decimals, '0') : text.substr(point + 1);
    }

    void Pad(size_t width) { whole.insert(0, width - std::min(width, whole.size()), '0'); }

    void Group() {
        // Works from the right, so positions still to be visited do not shift: "1234567" becomes
        // "1234,567", then "1,234,567".
        for (size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, ",");
    }

    std::string ToString() const { return (negative ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction; }

private:
    // Halves round away from zero, as players expect; printing alone would round them to even.
    static std::string RoundedText(double real, int decimals) {
        // With no decimals, 2.5 becomes 3 here, where printing it directly would give 2.
        const double scale = std::pow(10.0, decimals);
        return fmt::format("{:.{}f}", std::round(real * scale) / scale, decimals);
    }

    static std::string IntegerText(const Value& number) {
        // Two conversions cover both ranges: negative numbers go through the signed type, and the
        // rest through the unsigned one, which keeps values above the signed maximum.
        return number.As<double>() < 0 ? std::to_string(number.As<i64>()) : std::to_string(number.As<u64>());
    }
};

/// A picture such as "00" or "0.##": a zero always shows a digit, a hash only one that matters.
std::string FormatByPicture(const Value& number, std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    const size_t keptDecimals = std::ranges::count(fraction, '0');

    // Rounds to every decimal the picture allows, then trims zeros down to the required ones. With
    // "0.##", 1.5 goes from "1.50" to "1.5", and 2 ends as "2" without a point.
    Digits digits(number, Count(fraction));
    digits.Pad(std::ranges::count(whole, '0'));
    while (digits.fraction.size() > keptDecimals && digits.fraction.ends_with('0')) digits.fraction.pop_back();
    return digits.ToString();
}

std::optional<std::string> FormatNumber(const Value& number, std::string_view style) {
    if (style.find_first_not_of("0#.") == npos) return FormatByPicture(number, style);

    const std::optional<int> size = ParseSmall(style.substr(1));
    // A bare letter is valid and takes its default size; a letter followed by anything but a small
    // number is not.
    if (!size && style.size() > 1) return std::nullopt;

    const char letter = style.front();
    if (letter == 'x') return fmt::format("{:0>{}x}", number.As<u64>(), size.value_or(0));
    if (letter == 'X') return fmt::format("{:0>{}X}", number.As<u64>(), size.value_or(0));
    if (letter == 'D' || letter == 'd') {
        Digits digits(number, 0);
        digits.Pad(size.value_or(0));
        return digits.ToString();
    }
    if (std::string_view("FfNn").find(letter) == npos) return std::nullopt;

    Digits digits(number, size.value_or(2));
    if (letter == 'N' || letter == 'n') digits.Group();
    return digits.ToString();
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, const Args& arguments) {
    const size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseSmall(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;

    const Value& value = arguments[*index];
    const std::string_view style = colon == npos ? "" : placeholder.substr(colon + 1);
    // Text, infinities and NaN have no digits to arrange, so they ignore the style and print
    // plainly.
    if (style.empty() || !value.isNumber() || !std::isfinite(value.As<double>())) return value.ToString();
    return FormatNumber(value, style);
}

}  // namespace

std::string FormatArgs(std::string_view pattern, const Args& arguments) {
    std::string result;
    while (!pattern.empty()) {
        if (pattern.starts_with('{') && !pattern.starts_with("{{")) {
            // The search window keeps a stray opening brace from scanning the whole remaining
            // pattern.
            const size_t close = pattern.substr(0, kLongestPlaceholder).find('}');
            if (const auto filled = close == npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments)) {
                result += *filled;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        result += pattern.front();
        // A doubled brace is written once and skipped twice, so "{{0}}" gives "{0}". After a
        // failed placeholder only its opening brace is consumed here.
        pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
    return result;
}

}  // namespace ombrix
