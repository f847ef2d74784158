/*
 * Checks what the panel for one growth unit shows: its attribute lines, fight power, level text,
 * names and pictures. Each test puts numericals on a main player, opens the panel with a numerical
 * type and usually a unit id, and reads the texts back from the widget tree. A few extra level
 * rows follow simple formulas, so the expected lines can be worked out by hand. The player has to
 * be set before the panel opens, and a test that opens it repeatedly closes it between rounds.
 */
#include <string>
#include <vector>

#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;

constexpr u16 kTigerCub = 301;  // a pet of quality 1
constexpr u16 kStarLord = 951;

/// Level rows for the lines that the sample game leaves to features of their own.
constexpr std::string_view kLevelRows = R"(
    type                 subtype  level  needNumerical  needValue        attributes
    PetLevel             1        0..3   -              -                HP|{=level*100};Speed|5
    PetAptitudeLevel     301      1      -              #PetAptitudeExp|50  HP|10;DC|2
    XingJunLevel         951      0..3   -              -                HP|{=level*100};Speed|5
    XuanNvFeiShengLevel  1        1..21  -              -                HP|{=level*100}
    XuanNvFeiShengLevel  2        1..9   -              -                DC|{=level*10}
    MarriageData         1        1..3   #Level|{=level*50}  -           HP|{=level*1000}
    MarriageData         2        1..4   -              -                DC|{=level*100}
)";

class GodCoupleAttributePanelTest : public PanelTest {
protected:
    // Tables have to be in place before a test body runs, since both the panel and the expected
    // powers read them. A formula is worked out per level: HP|{=level*100} gives HP 300 at level
    // 3.
    GodCoupleAttributePanelTest() { LoadSampleTables({{"numerical", kLevelRows}}); }

    // The arguments are the numerical type, then the unit id, then an optional flag for the view
    // over all units.
    ui::View Show(const TestRole& role, Args args) {
        GiveMainPlayer(role);
        return Open(PanelEnum::GodCoupleAttributePanel, std::move(args))["Panel"];
    }

    // Called between rounds of a test; the host is stepped once after closing, before the panel is
    // opened again.
    void CloseAll() {
        UIManager::Inst().CloseAllPanel();
        host().Step();
    }

    // Hidden rows are skipped, so an expected list names just what the player sees, in grid order.
    static std::vector<std::string> Lines(ui::View line) {
        std::vector<std::string> texts;
        ForEachRow(line["CurAttrGroup"], [&](Row row, int) {
            if (row->active()) texts.push_back(TextIn(row));
        });
        return texts;
    }

    static std::string Power(ui::View panel) { return TextIn(panel["TopGroup/FightPowerComponent/PowerValue"]); }

    // Builds the text that Power reads back, with the letter z before the digits: 0 becomes "z0".
    static std::string PowerText(i64 power) { return "z" + std::to_string(power); }
};

// Unit 0 names no single stage, and the panel adds up both.
TEST_F(GodCoupleAttributePanelTest, FlyUpSumsTheLevelOfEachStageInThatStagesRows) {
    // Stage 1 is full at level 21, as in the sample game, so the saintess is in stage 2, at level 3 there.
    const ui::View panel =
        Show({.numericals = {{XuanNvFeiShengLevel, 1, 21}, {XuanNvFeiShengLevel, 2, 3}}}, {XuanNvFeiShengLevel, 0});
    // HP comes from the first stage, 21 * 100 = 2100, and Attack, which is DC in the table, from
    // the second, 3 * 10 = 30.
    EXPECT_THAT(Lines(panel["TopGroup/AttrGrid/Line1"]), ElementsAre("HP+2100", "Attack+30"));
    // Each stage's power is taken from its own row and then added; a single lookup would miss the
    // other stage.
    const i64 power = PowerOf(DataConfigExtraFactory::GetNumericalEx(XuanNvFeiShengLevel, 1, 21)) +
                      PowerOf(DataConfigExtraFactory::GetNumericalEx(XuanNvFeiShengLevel, 2, 3));
    EXPECT_EQ(Power(panel), PowerText(power));
    EXPECT_FALSE(panel["TopGroup/Attribute"]->active());
}

TEST_F(GodCoupleAttributePanelTest, AUnitAtLevelZeroShowsItsBaseAndLevelRowAllAtZero) {
    for (const auto& [type, unit] : {std::pair{PetLevel, kTigerCub}, std::pair{XingJunLevel, kStarLord}}) {
        SCOPED_TRACE(EnumName(type));
        const ui::View panel = Show({}, {type, unit});
        // The level rows hold just HP and Speed, so Attack and Defence come from the unit's base.
        // Speed is 5 even in the row of level 0, yet the line must read 0: values are blanked at
        // level zero, not read from that row.
        EXPECT_THAT(Lines(panel["TopGroup/AttrGrid/Line1"]), ElementsAre("HP+0", "Attack+0", "Defence+0", "Speed+0"));
        EXPECT_EQ(Power(panel), "z0");
        CloseAll();
    }
}

TEST_F(GodCoupleAttributePanelTest, TheStarLordsAllViewFallsThroughToItsOwnRowUntilOneIsOwned) {
    const ui::View empty = Show({}, {XingJunStarLevel, kStarLord, true});
    // HP and Speed are the two attributes of row 951 above. The base's Attack and Defence do not
    // appear in this fallback, unlike in the test before.
    EXPECT_THAT(Lines(empty["TopGroup/AttrGrid/Line1"]), ElementsAre("HP+0", "Speed+0"));
    CloseAll();

    // The sum over those owned: here only their own attributes, since it reads the level rows by quality.
    const ui::View owned = Show({.numericals = {{XingJunLevel, kStarLord, 2}}}, {XingJunStarLevel, kStarLord, true});
    // Adding row 951 at level 2 would bring 200 more HP and a Speed line, so the missing Speed
    // shows that the row stays out.
    EXPECT_THAT(Lines(owned["TopGroup/AttrGrid/Line1"]), ElementsAre("HP+2400", "Attack+180", "Defence+70"));
}

// A divine weapon's first level is its own row; from the second on, the rows of its quality add to it.
TEST_F(GodCoupleAttributePanelTest, ADivineWeaponAddsItsQualitysRowsFromTheSecondLevel) {
    constexpr u16 kHalberd = 20500;  // of quality 3
    // The texts are copied out before the panel closes, because the view points into the panel.
    const auto lines = [&](u32 level) {
        const ui::View panel = Show({.numericals = {{ShenQiLevel, kHalberd, level}}}, {ShenQiLevel, kHalberd});
        const auto shown = Lines(panel["TopGroup/AttrGrid/Line1"]);
        CloseAll();
        return shown;
    };
    EXPECT_THAT(lines(1), ElementsAre("HP+1000", "Attack+100"));
    // The second level brings HP 1200 and Attack 120 on top of the first level's 1000 and 100.
    EXPECT_THAT(lines(2), ElementsAre("HP+2200", "Attack+220"));
}

TEST_F(GodCoupleAttributePanelTest, TotemLevelTextAndPower) {
    struct Case {
        u32 level;
        std::string text;
    };
    // Level 0 has a wording of its own; from level 1 on the number is put into the stage text.
    for (const Case& test : {Case{0, "Inactive"}, Case{1, "Stage 1"}, Case{39, "Stage 39"}}) {
        SCOPED_TRACE(test.level);
        const ui::View panel = Show({.numericals = {{TotemLevel, 2, test.level}}}, {TotemLevel, 2});
        EXPECT_EQ(TextIn(panel["TopGroup/Attribute/LevelLab"]), test.text);
        EXPECT_EQ(Power(panel), PowerText(PowerOf(DataConfigExtraFactory::GetNumericalEx(TotemLevel, 2, test.level))));
        EXPECT_EQ(TextIn(panel["TopGroup/TotemName"]), "Dragon Totem");
        EXPECT_TRUE(panel["BottomGroup/GodCoupleBg/Picture"]);
        // One audit is enough for the layout, taken at the highest level tried.
        if (test.level == 39) Audit(PanelEnum::GodCoupleAttributePanel, "totem");
        CloseAll();
    }
}

TEST_F(GodCoupleAttributePanelTest, TheHouseShowsItsLevelAndWhetherItCanGrow) {
    struct Case {
        u32 house;
        u16 level;
        bool isLast;
    };
    // The second house level needs level 100; the sample's tenth is the last.
    for (const Case& test : {Case{1, 99, true}, Case{1, 100, false}, Case{10, 200, true}}) {
        SCOPED_TRACE(test.level);
        const ui::View panel =
            Show({.level = test.level, .numericals = {{MarriageData, 1, test.house}, {MarriageData, 2, 1}}},
                 {MarriageData, 1});
        EXPECT_EQ(panel["TopGroup/HouseMaxLvLab"]->active(), test.isLast);
        EXPECT_EQ(panel["BottomGroup/GodCoupleBg/Picture"]->Get<ui::Texture>()->texture()->width(), 256);
        CloseAll();
    }
}

// Line2 holds the aptitude attributes, and one aptitude level is worth HP 10 and DC 2.
TEST_F(GodCoupleAttributePanelTest, AptitudeCountsInHundredths) {
    struct Case {
        u32 exp;
        u32 level;
        std::vector<std::string> lines;
    };
    // Whole hundreds of experience count as levels and the remainder is dropped: 99 gives nothing,
    // 250 gives two levels and so HP 20. A stored level adds to that, as in 50 with level 1. The
    // 50 in the row's needValue plays no part in the sum.
    const Case kCases[]{{99, 0, {"HP+0", "Attack+0"}},
                        {100, 0, {"HP+10", "Attack+2"}},
                        {50, 1, {"HP+10", "Attack+2"}},
                        {250, 0, {"HP+20", "Attack+4"}}};
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.exp);
        const ui::View panel =
            Show({.numericals = {{PetAptitudeExp, kTigerCub, test.exp}, {PetAptitudeLevel, kTigerCub, test.level}}},
                 {PetLevel, kTigerCub});
        EXPECT_EQ(Lines(panel["TopGroup/AttrGrid/Line2"]), test.lines);
        CloseAll();
    }
}

TEST_F(GodCoupleAttributePanelTest, APetShowsItsNameGradeTypeAndModel) {
    const ui::View panel = Show({.numericals = {{PetLevel, kTigerCub, 2}}}, {PetLevel, kTigerCub});
    const ui::View top = panel["TopGroup"];
    EXPECT_EQ(TextIn(top["PetGroup/PetName"]), "Tiger Cub");
    // Exactly one child each for the quality mark and, further down, for the model: a second would
    // mean that one was added without clearing the last.
    EXPECT_EQ(top["PetGroup/PetQuality"]->childCount(), 1);
    EXPECT_EQ(SpriteIn(top["Attribute/Type"]), "PetType1");
    EXPECT_EQ(TextIn(top["Attribute/LevelLab"]), "Lv.2");
    // Stars do not belong to a pet opened by its level.
    EXPECT_FALSE(top["StarGroup"]->active());
    EXPECT_EQ(panel["ShowModel"]->childCount(), 1);
    Audit(PanelEnum::GodCoupleAttributePanel, "pet");
}

TEST_F(GodCoupleAttributePanelTest, WithoutAUnitThePanelClosesAtOnce) {
    // The type comes without a unit id, so there is nothing to show. The returned view is ignored,
    // as its panel is already closing.
    Show({}, {TotemLevel});
    EXPECT_FALSE(HasPanelOpened(PanelEnum::GodCoupleAttributePanel));
}

}  // namespace
}  // namespace ombrix
