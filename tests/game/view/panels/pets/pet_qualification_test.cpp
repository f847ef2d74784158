/*
 * Drives the pet aptitude panel through a fake link and checks both what it shows and which
 * requests it sends. Show puts a level and experience into the main player and opens the panel on
 * them; Steps then counts the upgrade requests sent during a stretch of simulated time. The
 * automatic mode is a loop of request and answer, so its test plays the server by changing the
 * numerical and dispatching the update.
 */
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/types/event_types.h"
#include "game/view/ui/rows.h"
#include "engine/core/format.h"
#include "host/ui/inspect.h"
#include "host/ui/sprite.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

// The Tiger Cub's aptitude: 50 experience a level, up to level 5; each hundred points grant HP 60 and attack 6.
constexpr u16 kTigerCub = 301;
constexpr u16 kPearl = 20000;

class PetQualificationTest : public PanelTest {
protected:
    PetQualificationTest() { LoadSampleTables(); }

    // Closes the panel before changing the player, so that a repeated call in one test opens it on
    // the new figures.
    ui::View Show(u32 level, u32 exp, u16 pearls = 10) {
        ClosePanel(PanelEnum::PetQualificationPanel);
        GiveMainPlayer({.numericals = {{PetLevel, kTigerCub, 1},
                                       {PetAptitudeLevel, kTigerCub, level},
                                       {PetAptitudeExp, kTigerCub, exp}},
                        .items = {{kPearl, pearls}}});
        return Open(PanelEnum::PetQualificationPanel, {kTigerCub})["Panel/TopGroup"];
    }

    static std::vector<std::string> Lines(ui::View grid) {
        std::vector<std::string> lines;
        ForEachRow(grid, [&](ui::View line, int) {
            // Hidden rows are skipped, so the expected lists name just the visible lines.
            if (line->active()) lines.push_back(TextIn(line));
        });
        return lines;
    }

    int Steps() {
        StepFor(200);
        // Counting by type keeps out other numerical requests, such as the AutoBuy one, which
        // share this message class.
        return static_cast<int>(std::ranges::count(link.Take<C2SUpdateNumericalMsg>(), PetAptitudeLevel,
                                                   &C2SUpdateNumericalMsg::type));
    }

    FakeLink link;
};

TEST_F(PetQualificationTest, EachWholeHundredPointsGrantsTheAttributesOnce) {
    struct Case {
        u32 level, exp;
        std::vector<std::string> lines;
        std::string power;
        int stars;
    };
    // Points are level times 50 plus experience: level 1 with 49 makes 99, one short of a grant,
    // while level 4 with 49 makes 249, which is two grants, HP 120 and attack 12.
    for (const Case& c : {Case{0, 0, {"HP+0", "Attack+0"}, "z0", 1}, Case{1, 49, {"HP+0", "Attack+0"}, "z0", 2},
                          Case{2, 0, {"HP+60", "Attack+6"}, "z*", 3}, Case{4, 49, {"HP+120", "Attack+12"}, "z*", 5}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", exp " << c.exp);
        const ui::View top = Show(c.level, c.exp);
        EXPECT_EQ(Lines(top["AttrGroup"]), c.lines);
        // "z*" stands for any power other than zero, so the two sides are compared only on being
        // "z0".
        EXPECT_EQ(TextIn(top["FightPowerComponent/PowerValue"]) == "z0", c.power == "z0");
        int lit = 0;
        // A lit star is tinted white. The expected count is the level plus one: level 4 lights 5.
        ForEachRow(top["StarsGrid"], [&](ui::View star, int) { lit += star.Find<ui::Sprite>("")->tint() == kWhite; });
        EXPECT_EQ(lit, c.stars);
        EXPECT_EQ(TextIn(top["MaterialGroup/ProgressLab"]), Format("{0}/50", c.exp));
    }
}

TEST_F(PetQualificationTest, OpeningTurnsAutoBuyOffAndTheTopHidesTheMaterial) {
    GiveMainPlayer({.numericals = {{AutoBuy, 0, 1}}});
    link.TakeSent();
    const ui::View top = Show(5, 0);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().type, AutoBuy);
    EXPECT_EQ(sent.front().value, 0);
    EXPECT_FALSE(top["MaterialGroup"]->active());
    EXPECT_TRUE(top["MaxLvLab"]->active());
}

TEST_F(PetQualificationTest, TheAutomaticModeStepsOnceForAnswersThatComeTogetherAndStopsWithTheButton) {
    const ui::View top = Show(0, 0, 2);
    Tap(top["MaterialGroup/BtnAutoUpgrade"]);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(TextIn(top["MaterialGroup/BtnAutoUpgrade/Label"]), "Stop");

    MainPlayer()->SetNumerical(PetAptitudeExp, kTigerCub, 10);
    // Two updates arrive before time moves on. Both may arm a step, but one request must come out,
    // or a burst of answers would spend material several times.
    Dispatch<EventTypes::UpdateNumerical>(PetAptitudeExp, Subtype{kTigerCub});
    Dispatch<EventTypes::UpdateNumerical>(PetAptitudeExp, Subtype{kTigerCub});
    EXPECT_EQ(Steps(), 1);

    // Switching it off takes the armed step back.
    Dispatch<EventTypes::UpdateNumerical>(PetAptitudeExp, Subtype{kTigerCub});
    Tap(top["MaterialGroup/BtnAutoUpgrade"]);
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(TextIn(top["MaterialGroup/BtnAutoUpgrade/Label"]), "Auto");
}

}  // namespace
}  // namespace ombrix
