/*
 * Opens the assist tips panel with hand-made records and reads the resulting widgets. The fixture
 * loads the tables before it makes the main player, and Show then turns a record into a freshly
 * opened panel. Pets and spirit children are read from ZhuZhanTipsGroup, companions from
 * XianLvTipsGroup with the other group hidden. The id in showID selects the layout, as no other
 * field in these records tells the kinds apart.
 */
#include <gmock/gmock.h>

#include <memory>

#include "game/types/social_records.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/widgets.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

constexpr u16 kSunPeacock = 307;  // a god pet, with a best-quality row
constexpr u16 kCloudSprite = 801;
constexpr u16 kLotusMaiden = 401;

class AssistTipsTest : public PanelTest {
protected:
    AssistTipsTest() {
        LoadSampleTables();
        GiveMainPlayer({.level = 120});
    }

    // A panel left from an earlier call is closed and given 100 to go away, so the view comes from
    // a new opening with this record. Paths in the tests start below "Panel".
    ui::View Show(ShowAssistData record) {
        ClosePanel(PanelEnum::AssistTipsPanel);
        StepFor(100);
        return Open(PanelEnum::AssistTipsPanel, {std::make_shared<ShowAssistData>(std::move(record))})["Panel"];
    }
};

TEST_F(AssistTipsTest, APetShowsItsGradeItsBestFormAndItsPassiveSkills) {
    const ui::View window = Show({.playerName = "Lian", .showID = kSunPeacock, .showName = "Sunny", .fightPower = 5400,
                                  .value = 1, .skills = {21001, 21005}});
    const ui::View top = window["ZhuZhanTipsGroup/TopGroup"];
    EXPECT_EQ(TextIn(top["FightPowerComponent/PowerValue"]), "z5400");
    EXPECT_EQ(TextIn(top["NameGrid/PetName"]), "Sunny");
    EXPECT_TRUE(top["PetTitle"]->active());
    EXPECT_TRUE(top["NameGrid/BestPetImg"]->active());
    // The base row's HP 1600 and the best form's 2800.
    EXPECT_EQ(TextIn(top["AttrGroup"].Child(0)), "HP+4400");
    // Two skills were passed, so the second place is filled and the third stays hidden.
    EXPECT_TRUE(top["SkillGrid/Skill2"]->active());
    EXPECT_FALSE(top["SkillGrid/Skill3"]->active());
    EXPECT_EQ(TextIn(top["SkillGrid/Skill2/SkillName"]), "Iron Will");
    EXPECT_FLOAT_EQ(window["ZhuZhanTipsGroup/ModelShow"]->localScale().x, 0.25f);
    Audit(PanelEnum::AssistTipsPanel, "pet");
}

// The god title is for grades above 3: the Jade Turtle, of grade 3, goes without it.
TEST_F(AssistTipsTest, APetOfTheThirdGradeWearsNoGodTitle) {
    constexpr u16 kJadeTurtle = 305;
    const ui::View window = Show({.showID = kJadeTurtle, .showName = "Jade Turtle", .value = 1});
    EXPECT_FALSE(window["ZhuZhanTipsGroup/TopGroup/PetTitle"]->active());
}

TEST_F(AssistTipsTest, ASpiritChildStandsLargerAndWearsNoPetMarks) {
    const ui::View window = Show({.showID = kCloudSprite, .showName = "Cloud Sprite", .value = 1});
    // The same ModelShow node has scale 0.25 for the pet above, so the scale must be set per kind.
    EXPECT_FLOAT_EQ(window["ZhuZhanTipsGroup/ModelShow"]->localScale().x, 0.4f);
    EXPECT_FALSE(window["ZhuZhanTipsGroup/TopGroup/PetTitle"]->active());
    EXPECT_FALSE(window["ZhuZhanTipsGroup/TopGroup/NameGrid/BestPetImg"]->active());
    EXPECT_FALSE(window["ZhuZhanTipsGroup/TopGroup/SkillGrid/Skill1"]->active());
}

TEST_F(AssistTipsTest, ACompanionShowsTheStarAfterItsLevel) {
    const ui::View window = Show({.showID = kLotusMaiden, .showName = "Lotus Maiden", .fightPower = 900, .value = 2});
    EXPECT_FALSE(window["ZhuZhanTipsGroup"]->active());
    const ui::View top = window["XianLvTipsGroup/TopGroup"];
    // The star is one above the record's value: 2 is shown as 3.
    EXPECT_EQ(TextIn(top["StarCount"]), "3");
    EXPECT_EQ(TextIn(top["PetSkillInitiativeItem/SkillName"]), "Lotus Bloom");
    EXPECT_EQ(TextIn(top["SkillDesc"]), "Strikes 3 enemies.");
    Tap(top["PetSkillInitiativeItem"]);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::TipsPanel));
    // The skill's tips are closed and stepped away first, so that the audit sees the companion
    // panel without them.
    ClosePanel(PanelEnum::TipsPanel);
    StepFor(100);
    Audit(PanelEnum::AssistTipsPanel, "companion");
}

}  // namespace
}  // namespace ombrix
