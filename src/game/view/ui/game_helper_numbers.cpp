/*
 * Formats numbers for display: large counts shortened to ten thousands or hundred millions,
 * grouped money, Chinese numerals and binary digits. The shortened forms and the numerals take
 * their wording from text patterns and supply just the numbers.
 */
#include "game/view/ui/game_helper.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/bit_helper.h"
#include "game/data/game_constant.h"

namespace ombrix {
namespace {

// Each has two parts: the whole units alone, and the whole units with their tenth.
constexpr TextId kTenThousands{23};
constexpr TextId kHundredMillions{24};

// Zero to ten, then the patterns of the teens and of the tens.
constexpr TextId kNumerals{31};
constexpr int kTeensPattern = 11;
constexpr int kTensPattern = 12;

constexpr u64 kTenThousand = 10'000;
constexpr u64 kHundredMillion = 100'000'000;
constexpr i32 kDigitsOfTenThousand = 5;

}  // namespace

std::string GameHelper::GetFormatCount(u64 count, u32 /*id*/, Subtype subType, CapitalType type) {
    const bool coins = type == CapitalType::Money && subType == MoneyType::Money;
    const bool experience = type == CapitalType::Numerical && subType == NumericalType::Exp;
    // Coins and experience are shortened; other amounts are printed in full.
    return coins || experience ? GetNumberStrFormat(count) : std::to_string(count);
}

std::string GameHelper::GetNumberStrFormat(u64 value, i32 lenth) {
    std::string digits = std::to_string(value);
    // Shortening needs at least lenth digits, and a lenth below five turns it off. Past this line
    // the value is therefore at least 10,000 and whole at least 1.
    if (lenth < kDigitsOfTenThousand || Count(digits) < lenth) return digits;

    const bool huge = value >= kHundredMillion;
    const TextId pattern = huge ? kHundredMillions : kTenThousands;
    const u64 unit = huge ? kHundredMillion : kTenThousand;
    const u64 whole = value / unit;
    // The tenth is cut, not rounded: 98,765 gives whole 9 and tenth 8.
    const u64 tenth = value / (unit / 10) % 10;
    // Ten thousands drop the tenth from 10 units on, so 123,456 shows just 12, while 1,250,000,000
    // still shows 12 and 5.
    const bool showTenth = tenth > 0 && (huge || whole < 10);
    return showTenth ? TextPart(pattern, 1, whole, tenth) : TextPart(pattern, 0, whole);
}

std::string GameHelper::MoneyStringFormat(i32 value) {
    return Format("{0:N0}", value);
}

std::string GameHelper::MoneyStringFormat(u32 value) {
    return Format("{0:N0}", value);
}

std::string GameHelper::MoneyStringFormat(float value) {
    return Format("{0:N2}", value);
}

std::string GameHelper::GetChineseNumerals(i64 num) {
    // The patterns cover two digits, so numbers outside 0 to 99 give an empty string.
    if (num < 0 || num >= 100) return {};
    if (num <= 10) return TextPart(kNumerals, num);
    // Empty for round tens, so that 20 doesn't end in a zero.
    const std::string ones = num % 10 != 0 ? TextPart(kNumerals, num % 10) : "";
    if (num < 20) return TextPart(kNumerals, kTeensPattern, ones);
    // For 42 the pattern gets the numerals of 4 and 2; 15, handled above, needs just that of 5.
    return TextPart(kNumerals, kTensPattern, TextPart(kNumerals, num / 10), ones);
}

std::string GameHelper::Convert10To2(u32 num) {
    // No leading zeros: 5 gives 101.
    return fmt::format("{:b}", num);
}

bool GameHelper::BitOne(u32 num, i32 n) {
    // The range is tested first, because shifting by a negative count or by 32 and more is
    // undefined. For 5, bits 0 and 2 are set.
    return n >= 0 && n < std::numeric_limits<u32>::digits && (num >> n & 1) != 0;
}

u32 GameHelper::BitCount(u32 val) {
    return BitHelper::BitCount(val);
}

}  // namespace ombrix
