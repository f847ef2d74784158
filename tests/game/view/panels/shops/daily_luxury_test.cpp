/*
 * Tests the daily luxury panel on the third server day, with one gift past its window and one
 * still running. Progress arrives as a server message over the fake link, so each status also
 * passes through the game's own message handling before the panel shows it. The button's label,
 * the claim messages sent and the panels left open tell which state the panel is in.
 */
#include "game/net/account_data.h"
#include "game/net/messages/task_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "engine/event/event_manager.h"
#include "game/types/event_types.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

constexpr DynTaskType kGift = DynTaskType::TodayBigGift;

class DailyLuxuryPanelTest : public PanelTest {
protected:
    DailyLuxuryPanelTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        // 6,480 points at the sample ratio of 100 are 64 recharged.
        GiveMainPlayer({.numericals = {{NumericalType::MiscNumerical, ToNumber(MiscType::DailyPayPoint), 6480}}});
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        // The server opened on 10 June, which counts as day one, so 12 June is day three: `o1-o2`
        // is over and `o1-o9` still runs.
        StepTo("2019-06-12 10:00");
        // Yesterday's gift has ended; today's runs.
        DynTaskManager::Inst().UpdateDynTaskData({
            {.type = kGift, .subtype = 1, .rewards = "1001|5", .limitServerTime = "o1-o2"},
            {.type = kGift, .subtype = 2, .rewards = "1002|7", .limitServerTime = "o1-o9"},
        });
    }

    // The pushed message takes effect in the step that follows, so labels may be read as soon as
    // this returns.
    void Status(u8 subtype, bool completed, bool claimed) {
        link.Push(S2CDynTaskStatusMsg{
            {{.status = {.type = kGift, .subtype = subtype, .completed = completed, .rewardStatus = claimed}}}});
        Step();
    }

    void OpenPanel() {
        panel = Open(PanelEnum::DailyLuxuryPackagePanel)["Panel"];
        Step();
    }

    FakeLink link;
    ui::View panel;
};

TEST_F(DailyLuxuryPanelTest, TheRunningGiftGoesFromRechargeToClaimToClaimed) {
    OpenPanel();
    EXPECT_EQ(TextIn(panel["PayCount"]), "Recharged today: 64");
    EXPECT_EQ(TextIn(panel["ObtainBtn/Label"]), "Recharge");
    EXPECT_EQ(TextIn(panel["RewardGrid"].Child(0)["Count"]), "7") << "today's gift, not yesterday's";

    // Subtype 1 is the ended gift. Its completion must not turn the button to Claim, or a tap
    // would ask for the wrong reward.
    Status(1, /*completed=*/true, /*claimed=*/false);
    EXPECT_EQ(TextIn(panel["ObtainBtn/Label"]), "Recharge") << "another gift's update changes nothing";

    Status(2, /*completed=*/true, /*claimed=*/false);
    EXPECT_EQ(TextIn(panel["ObtainBtn/Label"]), "Claim");
    Tap(panel["ObtainBtn"]);
    Step();
    const auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].type, kGift);
    EXPECT_EQ(claims[0].subtype, 2);

    // The button gives way to the finished mark once the server reports the reward as taken.
    Status(2, /*completed=*/true, /*claimed=*/true);
    EXPECT_FALSE(panel["ObtainBtn"]->active());
    EXPECT_TRUE(panel["FinishImg"]->active());
}

// No status was pushed, so the gift counts as not completed and the tap swaps this panel for the
// recharge panel without sending a claim.
TEST_F(DailyLuxuryPanelTest, BeforeTheGoalTheButtonLeadsToRecharging) {
    OpenPanel();
    Tap(panel["ObtainBtn"]);
    Step();
    EXPECT_TRUE(link.Take<C2SDynTaskRewardMsg>().empty());
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::DailyLuxuryPackagePanel));
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::PayPanel));
}

}  // namespace
}  // namespace ombrix
