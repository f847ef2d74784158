/*
 * Checks helpers that turn ids, numbers and times into the texts that windows show, and the small
 * sums behind them. The helpers read the tables that are loaded at the moment, so most tests first
 * call Load with the few rows they need; it adds kTexts as the language table, and the expected
 * strings are built from its made-up patterns. Tests that want the wording of the sample game load
 * the sample tables instead. An item or skill that no table holds comes back as an empty string.
 */
#include "game/view/ui/game_helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/time/ombrix_time.h"
#include "game/data/data_config_extra_factory.h"
#include "host/scene/node.h"
#include "host/ui/label.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum AttributeType;

// Semicolons part a text, and an enum's number picks the part: 8 starts with an empty part, so HP
// is 1 and Attack 2. The parts of 21 and 164 carry their own index, so "[c2]" in a result tells
// that Blue took part 2. In 25 the bars split a part again, into patterns by largest unit, and the
// empty parts keep the last one at index 10.
constexpr std::string_view kTexts = R"(
    id   textCn
    8    ;HP;Attack
    169  Exp Bonus;Coin Bonus
    21   c0;c1;c2;c3;c4;c5;c6
    164  d0;d1;d2;d3;d4;d5;d6
    98   No source
    134  r;g;b
    188  {0} Lv.{1}
    23   {0}w;{0}.{1}w
    24   {0}y;{0}.{1}y
    25   {0}d|{0}h|{0}m;{0}d{1}h{2}m{3}s|{0}h{1}m{2}s|{0}m{1}s|{0}s;{0}/{1}/{2}/{3};{0}h{1}m;;;;;;;{0}天{1}时
    31   零;一;二;三;四;五;六;七;八;九;十;十{0};{0}十{1}
)";

class GameHelperTest : public testing::Test {
protected:
    static void Load(std::vector<InlineTable> tables = {}) {
        tables.push_back({"language", kTexts});
        LoadTables(tables);
    }
};

TEST_F(GameHelperTest, NamesTakeTheColourOfTheirQuality) {
    Load({{"item", "id  name  quality\n 7  Herb  Blue"},
          {"ui_config", "type  subtype  name\n 1  1  Ingots"},
          {"skill", "id  name  quality\n 1  Slash  Green\n 2  天雷ab破  Yellow"}});

    EXPECT_EQ(GameHelper::GetItemName(7, 0, CapitalType::Item, true), "[c2]Herb[-]");
    EXPECT_EQ(GameHelper::GetItemName(7, 0, CapitalType::Item, false), "Herb");
    EXPECT_EQ(GameHelper::GetItemName(8, 0, CapitalType::Item, true), "");
    EXPECT_EQ(GameHelper::GetItemName(7, MoneyType::Diamond, CapitalType::Money, true), "[c3]Ingots[-]");
    EXPECT_EQ(GameHelper::GetQualityText("x", EquipQuality::Red, true), "[d5]x[-]");

    EXPECT_EQ(GameHelper::GetSkillColorName(1, 0), "[c1]Slash[-]");
    EXPECT_EQ(GameHelper::GetSkillColorName(1, 4), "[c1]Slash Lv.4[-]");
    // A Yellow name is coloured letter by letter, r, g, b and then r again, counting characters
    // and not bytes. The level 4 is left out.
    EXPECT_EQ(GameHelper::GetSkillColorName(2, 4), "[r]天[-][g]雷[-][b]a[-][r]b[-][g]破[-]");
    EXPECT_EQ(GameHelper::GetSkillColorName(3, 4), "");

    EXPECT_EQ(GameHelper::GetHaveNeedText(4, 5), "[DB0000]4[-][006080]/5[-]");
    EXPECT_EQ(GameHelper::GetHaveNeedText(5, 5), "[009500]5[-][006080]/5[-]");
}

TEST_F(GameHelperTest, AReusedSourceLabelLeadsOnlyWhereItSays) {
    Load({{"item", "id  outputDesc\n 1  Bosses|BossPanel|1\n 2  -"}});
    const Ref<Node> node = Node::Create("Source");
    const Ref<ui::Label> label = node->Add<ui::Label>();

    GameHelper::SetOutputLink(label, 1);
    EXPECT_EQ(label->text(), "[u]Bosses[-]");
    EXPECT_TRUE(node->hasClickHandler());

    // The same label is used again, so the click handler of item 1 has to go. An empty outputDesc
    // falls back on text 98, while item 3, which no row holds, gives no text at all.
    GameHelper::SetOutputLink(label, 2);
    EXPECT_FALSE(node->hasClickHandler());
    GameHelper::SetTextColor(label, TextColor::kLacking);
    EXPECT_EQ(label->text(), "[DB0000]No source[-]");

    GameHelper::SetOutputLink(label, 3);
    EXPECT_EQ(label->text(), "");
}

TEST_F(GameHelperTest, AttributeValuesFollowTheirKind) {
    const std::set<int> percents{11,  12,  13,  14,  15,  16,  19,  20,  27,  28,  100, 101, 103, 104, 105,
                                 106, 107, 108, 109, 110, 118, 119, 120, 121, 122, 123, 124, 125, 126};
    const std::set<int> factors{127, 130, 131, 132, 135, 136};
    for (const AttributeType type : EnumValues<AttributeType>()) {
        SCOPED_TRACE(EnumName(type));
        const bool percent = percents.contains(ToNumber(type));
        const bool factor = factors.contains(ToNumber(type));
        // The values count in ten-thousandths: 1550 is 15.5%, cut to 15, or 0.155 as a factor. The
        // loop takes all members of the enum, so a new one that is in neither set must print as a
        // plain number.
        EXPECT_EQ(GameHelper::GetAttrValueString(type, 1550, true), percent || factor ? "15%" : "1550");
        EXPECT_EQ(GameHelper::GetAttrValueString(type, 1550, false), percent ? "15" : factor ? "0.155" : "1550");
    }
}

TEST_F(GameHelperTest, AttributeLines) {
    Load();
    // Type 101 takes its name from text 169, where part 1 is Coin Bonus, and its 250
    // ten-thousandths are cut to 2%.
    const auto attrs = OmbrixDataFunc::FromText("1|120;101|250", ConfigType::Attr);
    const ConfigAttribute* hp = attrs.GetAttribute();

    EXPECT_EQ(GameHelper::GetAttrText(attrs), "HP +120\nCoin Bonus +2%");
    EXPECT_EQ(GameHelper::GetAttrText(DC, 9), "Attack+9");
    EXPECT_EQ(GameHelper::GetAttrText(hp, AttrSignType::Colon), "HP：120");
    EXPECT_EQ(GameHelper::GetAttrText(hp, AttrSignType::Colon, true, "a", "v"), "[a]HP：[-][v]0[-]");
    EXPECT_EQ(GameHelper::GetAttrText(hp, AttrSignType::Plus, false, "a", "v"), "[a]HP[-] [v]+120[-]");
    EXPECT_EQ(GameHelper::GetAttrText(nullptr, AttrSignType::Plus), "");
}

TEST_F(GameHelperTest, FightPowerIsTruncatedAfterTheSum) {
    Load({{"fight_power", "type  subtype  value\n 1  HP  0.5\n 1  DC  2.5"}});

    EXPECT_EQ(GameHelper::CalculateFightPower(HP, 3), 1);
    // 3 * 0.5 + 1 * 2.5 is 4; cutting each term first would give 1 + 2 = 3. Speed has no row and
    // adds nothing.
    EXPECT_EQ(GameHelper::CalculateFightPower(AttrMap{{HP, 3}, {DC, 1}, {Speed, 99}}), 4);
    EXPECT_EQ(GameHelper::CalculateFightPower(OmbrixDataFunc::FromText("1|3;2|1", ConfigType::Attr)), 4);
    EXPECT_EQ(GameHelper::CalculateFightPower(DC, 4'000'000'000), std::numeric_limits<i32>::max());
}

TEST_F(GameHelperTest, LargeNumbersShowInUnits) {
    Load();
    // Digits are cut, not rounded: 12,345 is 1.2w and 99,999 is 9.9w. A tenth of 0 is dropped, as
    // in 10,500, and from 100,000 up to the next unit there is no tenth: 123,456 is 12w.
    const std::pair<u64, std::string> cases[] = {
        {9'999, "9999"},  {10'000, "1w"},        {10'500, "1w"},      {12'345, "1.2w"},      {99'999, "9.9w"},
        {123'456, "12w"}, {99'999'999, "9999w"}, {100'000'001, "1y"}, {190'000'000, "1.9y"}, {12'340'000'000, "123.4y"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(GameHelper::GetNumberStrFormat(value, 5), text);
    EXPECT_EQ(GameHelper::GetNumberStrFormat(123'456, 4), "123456");
    EXPECT_EQ(GameHelper::GetNumberStrFormat(123'456, 7), "123456");

    EXPECT_EQ(GameHelper::GetFormatCount(20'000, 0, MoneyType::Money, CapitalType::Money), "2w");
    EXPECT_EQ(GameHelper::GetFormatCount(20'000, 0, MoneyType::Diamond, CapitalType::Money), "20000");
    EXPECT_EQ(GameHelper::GetFormatCount(20'000, 7, 0, CapitalType::Item), "20000");
    EXPECT_EQ(GameHelper::MoneyStringFormat(1234.5f), "1,234.50");
}

// The sample game's own unit texts, at the first value of each unit and the last before it: a shortened number keeps
// its whole units and, below a hundred thousand and from a hundred million on, its tenth.
TEST_F(GameHelperTest, EachUnitOfTheSampleGameStartsAtItsFirstValue) {
    LoadSampleTables();
    // The units are still ten thousand and a hundred million; the sample texts add zeros to read
    // as K and M. So 999,999 is 99 units and shows 990K, and the largest u64 has 184467440737
    // units of a hundred million with a tenth of 0.
    const std::pair<u64, std::string> cases[] = {
        {0, "0"},
        {9'999, "9999"},
        {10'000, "10K"},
        {10'999, "10K"},
        {11'000, "11K"},
        {99'999, "99K"},
        {100'000, "100K"},
        {109'999, "100K"},
        {999'999, "990K"},
        {1'000'000, "1000K"},
        {99'999'999, "99990K"},
        {100'000'000, "100M"},
        {109'999'999, "100M"},
        {110'000'000, "110M"},
        {999'999'999, "990M"},
        {1'000'000'000, "1000M"},
        {std::numeric_limits<u64>::max(), "18446744073700M"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(GameHelper::GetNumberStrFormat(value, 5), text) << value;
}

// Durations in the sample game's words, a second before and at each unit's first second.
TEST_F(GameHelperTest, EachDurationStyleTurnsItsUnitOnTheUnitsFirstSecond) {
    LoadSampleTables();
    using enum DurationStyle;
    constexpr u32 kMinute = 60, kHour = 3'600, kDay = 86'400;
    constexpr u32 kSixDaysThreeHours = 6 * kDay + 3 * kHour + 5 * kMinute + 7;
    // In the sample texts Words keeps two units and shows a zero in the second, as in "1m 0s".
    // LargestUnit has nothing below minutes, so 59 seconds read 0m. DaysOrClock runs on in hours
    // until two full days: 47:59:59, then days.
    const std::tuple<u32, DurationStyle, std::string> cases[] = {
        {0, Words, ""},
        {59, Words, "59s"},
        {kMinute, Words, "1m 0s"},
        {kHour - 1, Words, "59m 59s"},
        {kHour, Words, "1h 0m"},
        {kDay - 1, Words, "23h 59m"},
        {kDay, Words, "1d 0h"},
        {kSixDaysThreeHours, Words, "6d 3h"},
        {kSixDaysThreeHours, AllWords, "6d 3h 5m 7s"},
        {kHour - 1, HourWords, "0h 59m"},
        {kHour, HourWords, "1h 0m"},
        {59, Clock, "00:00:59"},
        {kMinute, Clock, "00:01:00"},
        {kHour - 1, Clock, "00:59:59"},
        {kHour, Clock, "01:00:00"},
        {kDay - 1, Clock, "23:59:59"},
        {kHour - 1, MinuteClock, "59:59"},
        {kDay - 1, DayClock, "00:23:59:59"},
        {kDay, DayClock, "01:00:00:00"},
        {kDay - 1, TotalClock, "23:59:59"},
        {kDay, TotalClock, "24:00:00"},
        {100 * kHour, TotalClock, "100:00:00"},
        {59, LargestUnit, "0m"},
        {kMinute, LargestUnit, "1m"},
        {kHour - 1, LargestUnit, "59m"},
        {kHour, LargestUnit, "1h"},
        {kDay - 1, LargestUnit, "23h"},
        {kDay, LargestUnit, "1d"},
        {kDay - 1, DaysOrClock, "23:59:59"},
        {kDay, DaysOrClock, "24:00:00"},
        {2 * kDay - 1, DaysOrClock, "47:59:59"},
        {2 * kDay, DaysOrClock, "2天0时"},
        {kSixDaysThreeHours, DaysOrClock, "6天3时"},
        {kDay - 1, ChineseClock, "23小时59分钟59秒"},
    };
    for (const auto& [time, style, text] : cases) {
        EXPECT_EQ(GameHelper::GetDateStr(time, style), text) << time << " s in style " << ToNumber(style);
    }
    // A time counted down to its end reads no time left, and a second before it one second.
    EXPECT_EQ(GameHelper::GetDateStr(1'000, 1'001, TotalClock), "00:00:01");
    EXPECT_EQ(GameHelper::GetDateStr(1'001, 1'001, TotalClock), "00:00:00");
}

TEST_F(GameHelperTest, NumeralsAndBits) {
    Load();
    // 0 to 10 have parts of their own, 13 fills the pattern for the teens, 20 and 99 the one for
    // tens, where a last digit of 0 is left out. Outside 0 to 99 the text is empty.
    const std::pair<int, std::string> cases[] = {{0, "零"},      {10, "十"}, {13, "十三"}, {20, "二十"},
                                                 {99, "九十九"}, {100, ""},  {-1, ""}};
    for (const auto& [number, text] : cases) EXPECT_EQ(GameHelper::GetChineseNumerals(number), text);

    EXPECT_EQ(GameHelper::Convert10To2(6), "110");
    // 5 is 101 in binary, so bits 0 and 2 are set. Positions -1 and 32 lie outside the number and
    // have to read as not set.
    for (const int bit : {-1, 0, 1, 2, 3, 32}) EXPECT_EQ(GameHelper::BitOne(5, bit), bit == 0 || bit == 2) << bit;
    EXPECT_TRUE(GameHelper::BitOne(0x8000'0000, 31));
}

TEST_F(GameHelperTest, Durations) {
    Load();
    using enum DurationStyle;
    constexpr u32 kTime = 93'784;  // a day, two hours, three minutes and four seconds
    // The styles differ in what becomes of the day: Clock, HourWords and MinuteClock leave it out,
    // TotalClock turns it into hours, 24 + 2 = 26, and DayClock gives it a place. Words starts at
    // the largest unit that is not 0 and goes down to seconds here, so 3,600 reads 1h0m0s.
    const std::tuple<u32, DurationStyle, std::string> cases[] = {
        {kTime, Words, "1d2h3m4s"},
        {3'600, Words, "1h0m0s"},
        {61, Words, "1m1s"},
        {1, Words, "1s"},
        {0, Words, ""},
        {kTime, AllWords, "1/2/3/4"},
        {kTime, HourWords, "2h3m"},
        {kTime, Clock, "02:03:04"},
        {kTime, MinuteClock, "03:04"},
        {kTime, DayClock, "01:02:03:04"},
        {kTime, TotalClock, "26:03:04"},
        {kTime, LargestUnit, "1d"},
        {7'300, LargestUnit, "2h"},
        {59, LargestUnit, "0m"},
        {kTime, DaysOrClock, "26:03:04"},
        {86'399, DaysOrClock, "23:59:59"},
        {90'061, DaysOrClock, "25:01:01"},
        {172'799, DaysOrClock, "47:59:59"},
        {90'061, DayClock, "01:01:01:01"},
        {90'061, TotalClock, "25:01:01"},
        {172'800, DaysOrClock, "2天0时"},
        {kTime, ChineseClock, "02小时03分钟04秒"},
        {kTime, DurationStyle{0}, ""},  // its part has only three patterns
    };
    for (const auto& [time, style, text] : cases) EXPECT_EQ(GameHelper::GetDateStr(time, style), text);

    EXPECT_EQ(GameHelper::GetDateStr(100, 165, Clock), "00:01:05");
    // An end that has passed gives zero; a plain unsigned 100 - 165 would wrap to a huge time.
    EXPECT_EQ(GameHelper::GetDateStr(165, 100, TotalClock), "00:00:00");
    EXPECT_EQ(GameHelper::GetTimeFormat(kTime, false), "26:03");
    EXPECT_EQ(GameHelper::GetTimeFormat(59, false), "00:00");
    const std::tuple<u32, i32, std::string> clocks[] = {
        {9, 5, "09:05"}, {9, 10, "09:10"}, {10, 9, "10:09"}, {12, 30, "12:30"}};
    for (const auto& [hour, minute, text] : clocks) EXPECT_EQ(GameHelper::GetTimeFormat(hour, minute), text);
}

TEST_F(GameHelperTest, DatesAreLocal) {
    // The timestamp is made from a local date, so the texts hold in whatever time zone the test
    // runs.
    const u32 time = OmbrixTime::GetTimestamp(OmbrixDate{2019, 6, 7, 8, 5, 9});
    const std::string byStyle[] = {
        "2019-6-7 08:05",    "2019-6-7 08:05",   "2019-6-7", "08:05:09",         "2019-6-7 08:05:09",
        "2019.6.7 08:05:09", "6月7日08:05",      "08:05",    "06月07日08时05分", "05:09",
        "2019年6月7日",      "08小时05分钟09秒", "2019.6.7",
    };
    for (int style = 0; style < Count(byStyle); ++style) {
        EXPECT_EQ(GameHelper::GetDateFormatEx(time, DateStyle{style}), byStyle[style]);
    }
}

TEST_F(GameHelperTest, BadWordsAreMaskedRowByRow) {
    // Row 1 turns "xabyab" into "x**y**" before row 2 looks for "by", which is gone by then. The
    // empty row 3 must not match, matching minds case, and a mask has one star for each character.
    Load({{"bad_word", "id  content\n 1  ab\n 2  by\n 3  -\n 4  坏蛋\n 5  *"}});

    EXPECT_EQ(GameHelper::DetectionBadlWords("xabyab"), "x**y**");
    EXPECT_EQ(GameHelper::DetectionBadlWords("AB 大坏蛋!"), "AB 大**!");
}

TEST_F(GameHelperTest, TextsAreMeasuredInUnitsNotBytes) {
    // Both limits are included. Six characters here are 18 bytes in UTF-8, so a count of bytes
    // would refuse them.
    EXPECT_TRUE(GameHelper::MeetNameLength("一二三四五六", 2, 6));
    EXPECT_FALSE(GameHelper::MeetNameLength("一二三四五六七", 2, 6));
    EXPECT_FALSE(GameHelper::MeetNameLength("一", 2, 6));
    EXPECT_FALSE(GameHelper::HasIllegalChars("A_z9"));
    EXPECT_TRUE(GameHelper::HasIllegalChars("a一"));

    // The score is 1 minus the edits over the longer length: flaw to lawn takes 2 of 4, so 0.5,
    // and one missing character of four gives 0.75. Two empty texts count as equal, where the
    // division would be 0 / 0.
    const std::tuple<const char*, const char*, float> pairs[] = {
        {"", "", 1}, {"abc", "", 0}, {"flaw", "lawn", 0.5f}, {"一二三四", "一二四", 0.75f}, {"same", "same", 1}};
    for (const auto& [a, b, score] : pairs) {
        EXPECT_EQ(GameHelper::CheckStringSimilarity(a, b), score) << a;
        EXPECT_EQ(GameHelper::CheckStringSimilarity(b, a), score) << a;
    }
    EXPECT_EQ(GameHelper::GetMD5("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
}

TEST_F(GameHelperTest, RandomNamesJoinPartsOfIndependentRows) {
    Load();
    EXPECT_EQ(GameHelper::GetRandomName(JobType::RenZu, SexType::Male), "");

    Load({{"random_name", R"(
        id    surname  maleName  femaleName  symbol
        1     A        m         f           .
        2     B        n         g           .
        3..4  never    never     never       never
    )"}});
    std::set<std::string> names;
    // Four names are possible when surname and given name come from separate rows. With equal
    // odds, 200 draws miss one of them with a chance of about 4 * 0.75^200, so the result does not
    // hang on luck. Ids 3 and 4 and the male names must not turn up.
    for (int draw = 0; draw < 200; ++draw) names.insert(GameHelper::GetRandomName(JobType::RenZu, SexType::Female));
    EXPECT_THAT(names, testing::ElementsAre("A.f", "A.g", "B.f", "B.g"));
}

TEST_F(GameHelperTest, TheSampleGameNamesEveryMemberInItsPlace) {
    LoadSampleTables();

    // Names go by position, so a part missing from a sample text would shift the names behind it.
    EXPECT_EQ(GameHelper::GetAttrName(RealDamageReduce), "True Dmg Res");
    EXPECT_EQ(GameHelper::GetAttrName(SiegeDamageIncrease), "Siege Dmg");
    EXPECT_EQ(GameHelper::GetEquipPartName(EquipType::RedShoe), "Boots");
    EXPECT_EQ(GameHelper::GetSystemPartName(EquipType::LingQi4), "Spirit Steed");
    EXPECT_EQ(GameHelper::GetSystemPartName(EquipType::RedRing), "Divine");
    EXPECT_EQ(GameHelper::GetAdvanceName(NumericalType::HuaNianLevel), "Carriage");
    EXPECT_EQ(GameHelper::GetAdvanceName(NumericalType::Level), "Mount");
    EXPECT_EQ(GameHelper::GetItemSubTypeName(ItemSubType::DirectElixir), "Elixir");
    EXPECT_EQ(GameHelper::GetMonstertTypeName(MonsterType::Fomalhaut), "Fiend");
}

}  // namespace
}  // namespace ombrix
