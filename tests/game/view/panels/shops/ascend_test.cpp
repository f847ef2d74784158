/*
 * Tests the ascend panel through a fake server link with the clock held two hours before midnight.
 * The fixture resets the shared task manager and gives the player a daily recharge; a test then
 * defines gifts, opens the panel and reads its labels. Progress is written straight into the
 * manager and then announced by an event, while taps are judged by the messages the link recorded
 * and by which panels are open.
 */
#include "engine/event/event_manager.h"
#include "game/net/account_data.h"
#include "game/net/messages/task_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/social/chat_manager.h"
#include "game/types/event_types.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

constexpr DynTaskType kAscend = DynTaskType::ShootUpOne;

class AscendPanelTest : public PanelTest {
protected:
    AscendPanelTest() {
        LoadSampleTables();
        // The manager is a singleton that outlives a test, so without the reset a gift defined by
        // one test would still be there for the test that needs none.
        DynTaskManager::Inst().Reset();
        // 2,999 points at the sample ratio of 100 are 29 recharged today.
        GiveMainPlayer({.numericals = {{NumericalType::MiscNumerical, ToNumber(MiscType::DailyPayPoint), 2999}}});
        // Opening time and clock are the same moment, so a window of the first server day has two
        // hours left and the countdown reads 02:00:00.
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-10 22:00");
    }

    /// Yesterday's gift is over; today's runs to midnight.
    void DefineGifts() {
        DynTaskManager::Inst().UpdateDynTaskData({
            {.type = kAscend, .subtype = 1, .name = "Past", .rewards = "1001|1", .limitServerTime = "m1"},
            {.type = kAscend,
             .subtype = 2,
             .name = "Golden Ram",
             .rewards = "1202|1;1101|5",
             .limitServerTime = "o1-o1",
             .icon = "ModelRam;AscendKind1;AscendTitle1;AscendDesc2",
             .desc = "Recharge 98 in one go"},
        });
    }

    // Progress is stored for the gift of subtype 2 whatever `told` says; `told` changes just the
    // type named in the event. The data goes in before the event, so a handler that reads the
    // manager sees the new state.
    void Status(bool completed, bool claimed, DynTaskType told = kAscend) {
        DynTaskManager::Inst().UpdateTaskData(
            {{.type = kAscend, .subtype = 2, .completed = completed, .rewardStatus = claimed}});
        Dispatch<EventTypes::UpdateDynTask>(told, Subtype(2));
        Step();
    }

    void OpenPanel() {
        panel = Open(PanelEnum::AscendPanel)["Panel"];
        Step();
    }

    bool IsOpen() const { return UIManager::Inst().HasPanelOpened(PanelEnum::AscendPanel); }

    FakeLink link;
    ui::View panel;
};

TEST_F(AscendPanelTest, BeforeTheRechargeTheGiftLeadsToRecharging) {
    DefineGifts();
    OpenPanel();
    EXPECT_EQ(TextIn(panel["ItemName"]), "Golden Ram");
    EXPECT_EQ(TextIn(panel["NeedPayCount"]), "Recharge 98 in one go");
    EXPECT_EQ(SpriteIn(panel["ModelShow"]), "ModelRam");
    EXPECT_EQ(SpriteIn(panel["ModelShow/ItemType"]), "AscendKind1");
    // The rewards are split at the semicolon: child 1 is `1101|5`, hence a count of 5.
    EXPECT_EQ(TextIn(panel["Rewards"].Child(1)["Count"]), "5");
    EXPECT_EQ(TextIn(panel["PayCount"]), "Recharged today: 29");
    EXPECT_EQ(TextIn(panel["TimeLab"]), "Event ends in 02:00:00");
    EXPECT_EQ(TextIn(panel["PayBtn/Label"]), "Go recharge");
    EXPECT_FALSE(panel["FinishLab"]->active());

    Tap(panel["PayBtn"]);
    Step();
    EXPECT_TRUE(link.Take<C2SDynTaskRewardMsg>().empty());
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::PayPanel));
}

TEST_F(AscendPanelTest, AnEarnedGiftIsClaimedAndItsClaimClosesThePanel) {
    DefineGifts();
    OpenPanel();
    Status(/*completed=*/true, /*claimed=*/false);
    EXPECT_EQ(TextIn(panel["PayBtn/Label"]), "Claim");
    Tap(panel["PayBtn"]);
    Step();
    const auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].type, kAscend);
    EXPECT_EQ(claims[0].subtype, 2);
    EXPECT_TRUE(IsOpen()) << "until the claim is confirmed";

    // The stored record already says claimed here, yet the panel stays open: closing waits for an
    // event that names the panel's own type.
    Status(/*completed=*/true, /*claimed=*/true, /*told=*/DynTaskType::HeavenGift);
    EXPECT_TRUE(IsOpen()) << "another kind of activity changes nothing";
    Status(/*completed=*/true, /*claimed=*/true);
    EXPECT_FALSE(IsOpen());
}

TEST_F(AscendPanelTest, WithoutAGiftThePanelKeepsItsTemplateAndTheButtonDoesNothing) {
    OpenPanel();
    EXPECT_EQ(TextIn(panel["ItemName"]), "");
    EXPECT_EQ(TextIn(panel["TimeLab"]), "");
    Tap(panel["PayBtn"]);
    Step();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(link.Take<C2SDynTaskRewardMsg>().empty());
}

TEST_F(AscendPanelTest, AChatLinkOpensThePanelOnlyWhileAGiftRuns) {
    const auto tapLink = [] { ChatManager::Inst().OnChatLink("1015", std::make_shared<ChatData>()); };
    tapLink();
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(ShownNotices(), testing::Contains("Sold out"));

    // The same link succeeds now because subtype 2 is inside its window.
    DefineGifts();
    tapLink();
    Step();
    EXPECT_TRUE(IsOpen());
}

}  // namespace
}  // namespace ombrix
