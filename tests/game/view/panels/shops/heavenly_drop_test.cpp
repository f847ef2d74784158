/*
 * Exercises a panel whose two tabs, gifts to buy and recharge rewards to claim, are drawn into one
 * shared grid. The fixture sets the clock, the server's opening time and the event; each test then
 * defines the goods it needs, opens the panel, feeds in statuses and reads the rows, the buttons
 * and the messages sent. OpenPanel() fills `panel` and `grid`, so it has to run before
 * ShowRewards() or any look at the rows.
 */
#include "engine/event/event_manager.h"
#include "game/net/account_data.h"
#include "game/net/messages/task_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/types/event_types.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

constexpr DynTaskType kGift = DynTaskType::HeavenGift;
constexpr DynTaskType kReward = DynTaskType::AddUpChargeGift;

class HeavenlyDropPanelTest : public PanelTest {
protected:
    HeavenlyDropPanelTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        // Enough for a gift's price of 60, so money does not stand in the way of the purchase
        // tested below.
        GiveMainPlayer({.money = {{MoneyType::Diamond, 1000}}});
        // The server opens at the very moment the clock is set to, two hours before midnight. An
        // event that lasts through the first server day therefore has 02:00:00 left on its label.
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-10 22:00");
        // The event runs to the end of the first server day.
        DynTaskManager::Inst().UpdateDynTaskData({{.type = kGift, .subtype = 0, .limitServerTime = "o1-o1"}});
    }

    // Subtype 0 is the event itself, so the goods start at 1. maxCount is the second number in the
    // row's text: Star reads (0/3) and Moon (0/1).
    void DefineGifts() {
        DynTaskManager::Inst().UpdateDynTaskData({
            {.type = kGift, .subtype = 1, .name = "Star", .needCapitals = "$1|60", .rewards = "1001|1", .maxCount = 3},
            {.type = kGift, .subtype = 2, .name = "Moon", .needCapitals = "$1|60", .rewards = "1002|1", .maxCount = 1},
        });
    }
    /// Tier n asks for n x 6,000 points: n x 60 at the sample ratio of 100.
    void DefineRewards() {
        for (const u8 tier : {1, 2}) {
            // Each tier comes in an update of its own and both are listed afterwards, because an
            // update adds to the tasks already held.
            DynTaskManager::Inst().UpdateDynTaskData({{.type = kReward,
                                                       .subtype = tier,
                                                       .name = tier == 1 ? "Sky" : "Sea",
                                                       .targets = tier == 1 ? "5|=6000" : "5|=12000",
                                                       .rewards = "1003|1"}});
        }
    }

    // The status is a copy, stamped here with its type and subtype, so callers name only the
    // fields that matter to them.
    void Status(DynTaskType type, u8 subtype, StDynTaskStatus status) {
        status.type = type;
        status.subtype = subtype;
        link.Push(S2CDynTaskStatusMsg{{{.status = status}}});
        Step();
    }

    void OpenPanel() {
        panel = Open(PanelEnum::HeavenlyDropPackagePanel)["Panel"];
        grid = panel["HeavenlyDropPackageGroup/ScrollView/Grid"];
        Step();
    }
    void ShowRewards() {
        // The panel opens on the gifts; the second toggle redraws the same grid with the rewards,
        // and `grid` stays usable.
        Tap(panel["Toggles/Grid"].Child(1));
        Step();
    }

    bool IsOpen() const { return UIManager::Inst().HasPanelOpened(PanelEnum::HeavenlyDropPackagePanel); }

    FakeLink link;
    ui::View panel;
    ui::View grid;
};

TEST_F(HeavenlyDropPanelTest, GiftsBoughtUpShowSoldOutAndGoLast) {
    DefineGifts();
    DefineRewards();
    OpenPanel();
    EXPECT_THAT(ShownTexts(grid, "PriceLabel"), ElementsAre("Star(0/3)", "Moon(0/1)"));
    EXPECT_EQ(TextIn(grid.Child(0)["BuyBtn/Label"]), "Buy");
    EXPECT_FALSE(panel["GoBtn"]->active());
    EXPECT_EQ(TextIn(panel["HeavenlyDropPackageGroup/ActivationTime/Label"]), "02:00:00");

    Tap(grid.Child(1)["BuyBtn"]);
    Step();
    const auto bought = link.Take<C2SDynTaskBuyMsg>();
    ASSERT_EQ(bought.size(), 1);
    EXPECT_EQ(bought[0].type, kGift);
    EXPECT_EQ(bought[0].subtype, 2);
    EXPECT_EQ(bought[0].count, 1);

    // Three of three bought uses Star up, so it drops behind Moon although its subtype is lower.
    Status(kGift, 1, {.rewardCount = 3});
    EXPECT_THAT(ShownTexts(grid, "PriceLabel"), ElementsAre("Moon(0/1)", "Star(3/3)"));
    // Fetched after the status, because the reorder changed which gift stands at index 1.
    const ui::View soldOut = grid.Child(1);
    EXPECT_TRUE(soldOut["SellOut"]->active());
    EXPECT_FALSE(soldOut["BuyBtn"]->active());
    // This mark belongs to claimed rewards; a gift that is used up shows SellOut instead.
    EXPECT_FALSE(soldOut["Yilingqu"]->active());
}

TEST_F(HeavenlyDropPanelTest, RechargeRewardsCountMoneyAndAreClaimedOnceReached) {
    DefineGifts();
    DefineRewards();
    // 1,500 points at the ratio of 100 read as 15 of the 60 asked for. The second tier gets no
    // status and starts at 0.
    Status(kReward, 1, {.progress = {{TaskTargetType::Pay, 0, 0, 1500}}});
    OpenPanel();
    ShowRewards();
    EXPECT_TRUE(panel["GoBtn"]->active());
    EXPECT_THAT(ShownTexts(grid, "PriceLabel"), ElementsAre("Sky(15/60)", "Sea(0/120)"));
    EXPECT_FALSE(grid.Child(0)["BuyBtn"]->active());

    // A gift's change redraws the tab shown, which is the rewards'.
    DynTaskManager::Inst().UpdateTaskData({{.type = kReward, .subtype = 1, .completed = true}});
    // The reward's completion was written directly into the manager. This message about a gift is
    // what the redraw follows from, even though another tab is shown.
    Status(kGift, 1, {.rewardCount = 1});
    const ui::View reached = grid.Child(0);
    EXPECT_FALSE(reached["PriceLabel"]->active());
    EXPECT_TRUE(reached["BuyBtn"]->active());
    EXPECT_EQ(TextIn(reached["BuyBtn/Label"]), "Claim");
    Tap(reached["BuyBtn"]);
    Step();
    const auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].type, kReward);
    EXPECT_EQ(claims[0].subtype, 1);
    // Both tabs use the same button, so a reward must send a claim and not a purchase.
    EXPECT_TRUE(link.Take<C2SDynTaskBuyMsg>().empty());

    Status(kReward, 1, {.completed = true, .rewardStatus = true});
    // The last two updates of Sky carried no progress, yet it still reads 15: an update without
    // progress keeps what was known.
    EXPECT_THAT(ShownTexts(grid, "PriceLabel"), ElementsAre("Sea(0/120)", "Sky(15/60)"));
    EXPECT_TRUE(grid.Child(1)["Yilingqu"]->active());
    EXPECT_FALSE(grid.Child(1)["BuyBtn"]->active());

    Tap(panel["GoBtn"]);
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::PayPanel));
}

TEST_F(HeavenlyDropPanelTest, FlippingTheLoginReminderTwiceLeavesItAsItWas) {
    DefineGifts();
    OpenPanel();
    const ui::View mark = panel["HeavenlyDropPackageGroup/Auto/Select"];
    // Reads the player's value anew at each call. The test pushes no answer from the server, so
    // value and mark both have to change on the client's own account.
    const auto stored = [] {
        return MainPlayer()->GetNumerical(NumericalType::ClientSaveValues, ClientSaveType::LoginAutoAlert);
    };
    EXPECT_FALSE(mark->active());
    Tap(panel["HeavenlyDropPackageGroup/Auto"]);
    Step();
    EXPECT_EQ(stored(), 1);
    EXPECT_TRUE(mark->active());
    Tap(panel["HeavenlyDropPackageGroup/Auto"]);
    Step();
    EXPECT_EQ(stored(), 0);
    EXPECT_FALSE(mark->active());
}

// Only gifts are defined, which leaves the second tab empty; choosing it must close the panel
// instead of showing a blank grid.
TEST_F(HeavenlyDropPanelTest, ATabWithNothingOnOfferClosesThePanel) {
    DefineGifts();
    OpenPanel();
    EXPECT_TRUE(IsOpen());
    ShowRewards();
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace ombrix
