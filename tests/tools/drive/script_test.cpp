/*
 * Tests the text functions that script commands rest on: splitting words, matching wildcards, and
 * reading numbers and bytes. The frame test chains them, turning words into a pattern that is
 * matched against a frame written as hex.
 */
#include "drive/script.h"

#include <gmock/gmock.h>

namespace ombrix::drive {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ScriptTest, BlanksPartWordsOutsideQuotesAndAHashStartsAComment) {
    EXPECT_THAT(SplitWords("  tap\tA/B \r"), ElementsAre("tap", "A/B"));
    // Quotes may open in the middle of a word and join what they hold to it; inside them a hash is
    // plain text, and an empty pair still makes a word.
    EXPECT_THAT(SplitWords(R"(expect A/~"Jade Valley"/Name "#1 玉 *" "")"),
                ElementsAre("expect", "A/~Jade Valley/Name", "#1 玉 *", ""));
    // The hash in `Grid/#2` is inside a word and starts no comment, while the unclosed quote after
    // the real comment is never read.
    EXPECT_THAT(SplitWords("tap Grid/#2 # the third \"row"), ElementsAre("tap", "Grid/#2"));
    EXPECT_THAT(SplitWords("#! --role veteran"), IsEmpty());
    EXPECT_THROW(SplitWords("type A \"open"), Failure);
}

TEST(ScriptTest, APatternCoversTheWholeText) {
    for (const char* pattern : {"Lv.12 Mei", "*", "Lv.*", "*Mei", "L*2*e*", "Lv.12 Mei*", "**"}) {
        EXPECT_TRUE(IsLike("Lv.12 Mei", pattern)) << pattern;
    }
    // In the last pattern `Lv.12 M` uses up the M, leaving only `ei` for `Mei` to match.
    for (const char* pattern : {"", "Lv.12", "v.12*", "*Me", "*Mei*12*", "Lv.12 M*Mei"}) {
        EXPECT_FALSE(IsLike("Lv.12 Mei", pattern)) << pattern;
    }
}

TEST(ScriptTest, FramesAreWrittenAndMatchedInWholeBytes) {
    EXPECT_THAT(ParseHex(SplitWords("00 0aFf \"01 02\"")), ElementsAre(0, 10, 255, 1, 2));

    const std::string frame = ToHex(std::vector<u8>{0x00, 0x06, 0x41, 0x2B, 0xC0, 0x07});
    const auto matches = [&](const char* words) { return IsLike(frame, HexPattern(SplitWords(words))); };
    EXPECT_TRUE(matches("0006 412b c0 07"));
    EXPECT_TRUE(matches("* 41 2b * c0 *"));
    EXPECT_FALSE(matches("00 06 41"));
    // The digits 412B do contain 12, but it straddles two bytes.
    EXPECT_FALSE(matches("* 12 *"));  // half of 41 and half of 2B
}

TEST(ScriptTest, AMistypedNumberIsAFailure) {
    EXPECT_EQ(ParseNumber("-250"), -250);
    for (const char* word : {"", "2s", "1.5", "99999999999999999999"}) EXPECT_THROW(ParseNumber(word), Failure) << word;
    for (const char* words : {"00 1", "0g", "-1"}) EXPECT_THROW(ParseHex(SplitWords(words)), Failure) << words;
}

}  // namespace
}  // namespace ombrix::drive
