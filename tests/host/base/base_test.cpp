/*
 * Checks the small base helpers for enums, numbers, ordered maps and UTF-8 text, mostly at their
 * edges.
 */
#include <gmock/gmock.h>

#include "host/base/enum.h"
#include "host/base/numbers.h"
#include "host/base/ordered_map.h"
#include "host/base/utf8.h"

namespace ombrix {
namespace {

// Leap and Jump are both 16 and Fly is 17. A shared value takes the first name, yet both names
// count among the five values.
OMBRIX_ENUM(Step, i8, Back = -1, Stay, Leap = 0x10, Jump = Leap, Fly, );

TEST(Enum, NamesFollowTheDeclaration) {
    EXPECT_EQ(EnumName(Step::Stay), "Stay");
    EXPECT_EQ(EnumName(Step::Jump), "Leap");
    EXPECT_EQ(ParseEnum<Step>("Fly"), Step::Fly);
    EXPECT_EQ(ParseEnum<Step>("Swim"), std::nullopt);
    EXPECT_EQ(EnumValues<Step>().size(), 5u);
}

TEST(Numbers, OutsideValuesStayDefined) {
    EXPECT_EQ(SaturateCast<i32>(1e30f), INT32_MAX);
    EXPECT_EQ(SaturateCast<u16>(-3), 0);
    EXPECT_EQ(SaturateCast<i64>(NAN), 0);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(SafeDivide(7, 0), 0);
    // The true quotient, 2147483648, does not fit in 32 bits.
    EXPECT_EQ(SafeDivide(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(Ratio(5, 2), 1.0f);
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasingAndCopying) {
    OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    // Assigning to a present key keeps its place, while key 1, erased and added again, moves to
    // the end.
    map[9] = 'A';
    map.erase(1);
    map[1] = 'd';
    const auto copy = map;
    map.clear();
    EXPECT_THAT(copy.Values(), testing::ElementsAre('A', 'c', 'd'));
    EXPECT_EQ(copy.Get(5), 'c');
}

TEST(Utf8, CountsUtf16UnitsAndSurvivesAnyBytes) {
    EXPECT_EQ(TextLength("a玉😀"), 4);
    // The emoji takes two units, so a limit of 3 would split it; it is dropped whole.
    EXPECT_EQ(TruncateText("a玉😀", 3), "a玉");
    EXPECT_EQ(DecodeUtf8("\xFFx\xE7\x8E"), U"\uFFFDx\uFFFD");
}

}  // namespace
}  // namespace ombrix
