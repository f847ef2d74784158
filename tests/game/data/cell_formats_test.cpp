/*
 * Feeds the small texts found in table cells to their parsers and compares the resulting lists
 * field by field. Semicolons separate entries and bars separate the parts of an entry, and in
 * several formats a leading sign decides which field a part fills. The tests also fix which bad
 * entries are passed over and which make a parser throw std::invalid_argument.
 */
#include "game/data/cell_formats.h"

#include <gmock/gmock.h>

namespace ombrix {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(CellFormats, EffectsTakeTheirFieldsByTag) {
    // The signs place the values, so &3000 lands in the last field although 7 is written after it.
    // The closing semicolon yields a second effect of type None.
    EXPECT_THAT(ParseSkillAffectData("1|@3001|#50%|20%|&3000|7;"),
                ElementsAre(FieldsAre(SkillAffectType::Damage, 3001, 50, 20, 7, 3000),
                            FieldsAre(SkillAffectType::None, 0, 0, 0, 0, 0)));
    // The empty part between the two bars takes up no field: 300 still follows 10.
    EXPECT_THAT(ParseBuffAffectData("1|#2|&5000||@10|300"),
                ElementsAre(FieldsAre(BuffAffectType::Attribute, TargetLockType::Hostile, 5000, 10, 300)));
    // 257 is 0x101, so cutting it to a byte would turn it into 1, which is Attribute.
    EXPECT_NE(ParseBuffAffectData("257").front().type, BuffAffectType::Attribute);
}

TEST(CellFormats, TaskTargetsAreKeyedByTypeSubtypeAndId) {
    // The key holds the type in its top byte, the subtype in the next and the id in the low 16
    // bits: 51, 2 and 101 give 0x33, 0x02 and 0x0065. The second entry for type 1 replaces the
    // value 9 with 30 but keeps the first place.
    EXPECT_THAT(ParseTaskTargetData("1|=9;51|@101|&2|S5;7|b10_20;1|=30"),
                ElementsAre(Pair(0x01000000, FieldsAre(TaskUpdateType::None, 30, 0, _)),
                            Pair(0x33020065, FieldsAre(TaskUpdateType::None, 5, 0, _)),
                            Pair(0x07000000, FieldsAre(TaskUpdateType::Between, 10, 20, _))));
    EXPECT_TRUE(ParseTaskTargetData("7|=1|b10|=x;1|%5;88|=1;257|=1;0|=1;x").empty());
}

TEST(CellFormats, JumpsAndOutputsNameTheirPanels) {
    // A panel given without a number gets -1, which keeps it apart from an explicit 0.
    EXPECT_THAT(
        ParsePanelData("BagPanel|2;Foo;;CopyMapPanel"),
        ElementsAre(FieldsAre(PanelEnum::BagPanel, 2, false, _), FieldsAre(PanelEnum::CopyMapPanel, -1, false, _)));
    // When no panel is recognised the number goes too: 4 becomes 0, while the label stays.
    EXPECT_THAT(ParseOutputData("Boss drop|BossPanel|3;;Shop|mall|4"),
                ElementsAre(FieldsAre("Boss drop", PanelEnum::BossPanel, 3), FieldsAre("Shop", PanelEnum::None, 0)));
}

TEST(CellFormats, SmallListsSkipWhatTheyCannotUse) {
    // An entry with id 0 is dropped before its other parts are read, so the x does no harm here,
    // while after a valid id it throws.
    EXPECT_THAT(ParseMonsterData("1001|2|4;0|x;1002"),
                ElementsAre(FieldsAre(1001, 2, DirectionType::Down), FieldsAre(1002, 0, DirectionType::Up)));
    EXPECT_THAT(ParseGuideTrigger("1|@3|#12#;2|@3"), ElementsAre(FieldsAre(GuideTriggerType::MainTask, 3, 12)));
    // Effects keep empty entries, so positions stay meaningful; name lists drop them.
    EXPECT_THAT(ParseSkillEffect("a;;b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(ParseSkillEffect(""), IsEmpty());
    EXPECT_THAT(ParseNameList("a;;b"), ElementsAre("a", "b"));
    EXPECT_THAT(ParseSkillList("101;0;abc;102"), ElementsAre(101, 102));
    // One number alone is no interval, so both ends stay 0.
    EXPECT_THAT(ParseSpeakInterval("5"), FieldsAre(0, 0));
    EXPECT_THAT(ParseSpeakInterval("5;10"), FieldsAre(5, 10));
    EXPECT_THAT(ParsePrivileges("1|5;9;5|2"),
                ElementsAre(Pair(PrivilegeType::DepotGridCount, 5), Pair(PrivilegeType::BattlePlaySpeed, 2)));
    // A repeated attribute takes the last value, 6 over 5, whereas a repeated privilege throws.
    EXPECT_THAT(ParseAttributeData("1|5;138|1;2|;2|3|4;1|6"), ElementsAre(Pair(AttributeType::HP, 6)));
}

TEST(CellFormats, MalformedTextThrows) {
    EXPECT_THROW(ParseSkillAffectData("1|#"), std::invalid_argument);
    EXPECT_THROW(ParseTaskTargetData("x|=1"), std::invalid_argument);
    EXPECT_THROW(ParseTaskTargetData("1|=abc"), std::invalid_argument);
    EXPECT_THROW(ParsePanelData("NoSuchPanel"), std::invalid_argument);
    EXPECT_THROW(ParsePanelData("BagPanel|"), std::invalid_argument);
    EXPECT_THROW(ParseOutputData("Shop|NoSuchPanel"), std::invalid_argument);
    EXPECT_THROW(ParseMonsterData("1|x"), std::invalid_argument);
    EXPECT_THROW(ParsePrivileges("1|5;1|6"), std::invalid_argument);
}

}  // namespace
}  // namespace ombrix
