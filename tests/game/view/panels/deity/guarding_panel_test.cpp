/*
 * Checks a panel with two tabs, guardian and god weapon, each of which loads its own
 * AdvancePanelComponent when it is first shown. OpenAt sets the stage that decides which tabs are
 * open, and TakeSteps, from the shared fixture, tells how many upgrade requests went out.
 */
#include "drive/audit.h"
#include "game/net/messages.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/toggle.h"
#include "support/game/notices.h"
#include "support/game/upgrade_fixture.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr u16 kWardCharm = 1014;
// The guardian opens at stage 10 of the field, the god weapon at 13.
constexpr u32 kGuardianOnly = 10;
constexpr u32 kBoth = 13;

class GuardingPanelTest : public UpgradeTest {
protected:
    // Both levels are set whatever the stage, so the stage alone makes the difference between a
    // locked and an open tab. With no args the panel starts on the guardian.
    ui::View OpenAt(u32 stage, Args args = {}) {
        GiveMainPlayer({.level = 60,
                        .numericals = {{PassLevelID, 0, stage}, {GuardingLevel, 0, 3}, {GodWeaponLevel, 0, 3}},
                        .items = {{kWardCharm, 100}}});
        return Open(PanelEnum::GuardingPanel, std::move(args))["Panel"];
    }

    // Optional lets a missing component be reported as false. The group itself is there from the
    // start, so its presence would not tell whether the page was loaded.
    static bool Loaded(ui::View panel, std::string_view group) {
        return static_cast<bool>(panel[group].Optional("AdvancePanelComponent"));
    }
};

TEST_F(GuardingPanelTest, ALockedGodWeaponIsRefusedFromItsTabButShownWhenOpenedOnIt) {
    const ui::View panel = OpenAt(kGuardianOnly);
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Guardian");
    Tap(panel["TogglesGroup/GodWeapon"]);
    EXPECT_THAT(ShownNotices(), testing::Contains("The god weapon opens at stage 13."));
    EXPECT_TRUE(panel["ShouhuPanelGroup"]->active());
    EXPECT_FALSE(panel["ShenbingPanelGroup"]->active());
    EXPECT_FALSE(Loaded(panel, "ShenbingPanelGroup"));
    // The tap must be undone on the toggles too, or the refused tab would stay lit above the
    // guardian's page.
    EXPECT_TRUE(panel["TogglesGroup/Guarding"].Find<ui::Toggle>("")->value());
    EXPECT_FALSE(panel["TogglesGroup/GodWeapon"].Find<ui::Toggle>("")->value());

    ClosePanel(PanelEnum::GuardingPanel);
    const ui::View opened = OpenAt(kGuardianOnly, {GuardingTabType::GodWeapon});
    EXPECT_TRUE(opened["ShenbingPanelGroup"]->active());
    EXPECT_TRUE(Loaded(opened, "ShenbingPanelGroup"));
    EXPECT_FALSE(Loaded(opened, "ShouhuPanelGroup"));
    EXPECT_EQ(TextIn(opened["TitleLab"]), "God Weapon");
}

TEST_F(GuardingPanelTest, LeavingAPageStopsItsAutomaticUpgradeAndComingBackNeitherRestartsNorReloadsIt) {
    const ui::View panel = OpenAt(kBoth);
    const ui::View guardian = panel["ShouhuPanelGroup/AdvancePanelComponent"];
    Tap(guardian["TopGroup/AdvanceGroup/AutoUpgradeBtn"]);
    StepFor(kPause);
    EXPECT_EQ(TakeSteps(GuardingLevel), 1u);
    EXPECT_EQ(TextIn(guardian["TopGroup/AdvanceGroup/AutoUpgradeBtn/Label"]), "Stop");

    // New experience stands for the server's answer, after which a running automatic upgrade would
    // send its next step. Leaving the page before the pause is over must prevent that.
    Update(GuardingExp, 0, 10);
    Tap(panel["TogglesGroup/GodWeapon"]);
    StepFor(kPause);
    EXPECT_EQ(TakeSteps(GuardingLevel), 0u);
    EXPECT_TRUE(Loaded(panel, "ShenbingPanelGroup"));

    Tap(panel["TogglesGroup/Guarding"]);
    // A second answer arrives with the page on show again; if the automatic upgrade had merely
    // been suspended, a step would follow here.
    Update(GuardingExp, 0, 20);
    StepFor(kPause);
    EXPECT_EQ(TakeSteps(GuardingLevel), 0u);
    EXPECT_EQ(TextIn(guardian["TopGroup/AdvanceGroup/AutoUpgradeBtn/Label"]), "Auto");
    // The same page, shown again rather than made anew.
    EXPECT_EQ(panel["ShouhuPanelGroup/AdvancePanelComponent"].node(), guardian.node());
}

TEST_F(GuardingPanelTest, TheHeroHoldingTheGodWeaponStandsBelowTheStageAndNamePlates) {
    const ui::View page = OpenAt(kBoth, {GuardingTabType::GodWeapon})["ShenbingPanelGroup/AdvancePanelComponent"];
    host().Step();
    const Rect figure = drive::FiguresRect(*page["ModelShow"].node());
    // With no figure drawn, the comparison below could pass without proving anything.
    ASSERT_FALSE(figure.empty());
    // The screen's rectangles count upwards from its foot.
    for (const char* plate : {"TopGroup/StageImg", "TopGroup/AdvanceNameImg"}) {
        // The top of the figure may touch the lower edge of a plate but not rise above it.
        EXPECT_LE(figure.max().y, ui::ScreenRect(*page[plate].node()).y) << plate;
    }
}

}  // namespace
}  // namespace ombrix
