/*
 * Opens the pet catch panel with a success flag and an item ID, then checks its result view and
 * how it closes. A catch that names a pet and a runaway both count down and close by themselves,
 * while a success with an item that names no pet stays until its mask is tapped.
 */
#include <gmock/gmock.h>

#include "game/battle/battle_unit.h"
#include "game/battle/battle_unit_component.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/widgets.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

constexpr u32 kMoonHare = 1052;     // the item that brings pet 302
constexpr u32 kClearingDew = 21100;  // an item that names no pet

class PetCatchTest : public PanelTest {
protected:
    PetCatchTest() {
        LoadSampleTables();
        GiveMainPlayer({.level = 120});
    }

    static bool IsShown() { return HasPanelOpened(PanelEnum::PetCatchPanel); }
};

TEST_F(PetCatchTest, ACaughtPetStandsAsAPetAndTheNoticeClosesAfterFiveSeconds) {
    const ui::View window = Open(PanelEnum::PetCatchPanel, {true, kMoonHare})["Panel"];
    EXPECT_EQ(TextIn(window["SuccessGroup/TopGroup/Name"]), "You caught Moon Hare!");
    const ui::View holder = window["SuccessGroup/ModelShow"];
    ASSERT_EQ(holder->childCount(), 1);
    const Ref<BattleUnitComponent> model = holder->Child(0)->Get<BattleUnitComponent>();
    ASSERT_TRUE(model && model->GetBattleUnit());
    EXPECT_EQ(model->GetBattleUnit()->type(), BattleUnitType::Pet);
    // 302 is the pet that kMoonHare brings, so the panel has to get from the item ID to the pet.
    EXPECT_EQ(model->GetBattleUnit()->templateID(), 302);

    EXPECT_EQ(TextIn(window["SuccessGroup/TopGroup/ConfirmBtn/Label"]), "OK (4)");
    StepFor(4500);
    EXPECT_EQ(TextIn(window["SuccessGroup/TopGroup/ConfirmBtn/Label"]), "OK (0)");
    EXPECT_TRUE(IsShown());
    // This makes 5.5 seconds in all, half a second past the countdown's end.
    StepFor(1000);
    EXPECT_FALSE(IsShown());
}

TEST_F(PetCatchTest, ARunAwayCountsDownWithoutAModelAndAnItemNamingNoPetWaitsForATap) {
    const ui::View failed = Open(PanelEnum::PetCatchPanel, {false, u32{0}})["Panel"];
    EXPECT_FALSE(failed["SuccessGroup"]->active());
    EXPECT_EQ(TextIn(failed["FailureGroup/ConfirmBtn/Label"]), "OK (4)");
    StepFor(5500);
    EXPECT_FALSE(IsShown());

    const ui::View nameless = Open(PanelEnum::PetCatchPanel, {true, kClearingDew})["Panel"];
    EXPECT_EQ(nameless["SuccessGroup/ModelShow"]->childCount(), 0);
    // Six seconds outlasts the 5.5 that closed the runaway above, so a panel still open has no
    // countdown running.
    StepFor(6000);
    EXPECT_TRUE(IsShown());
    Tap(nameless["CloseMask"]);
    StepFor(500);
    EXPECT_FALSE(IsShown());
}

}  // namespace
}  // namespace ombrix
