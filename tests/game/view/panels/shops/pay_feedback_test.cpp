/*
 * Checks the panel that rewards recharging in tiers, with the tiers and their progress written
 * straight into DynTaskManager instead of arriving from the server. Define comes first, then
 * Status for the progress, then OpenPanel; once the panel is open, a change shows only after
 * Notify. Each tier's number is worked into its name, target and reward, so the texts on the panel
 * tell which tier is on show.
 */
#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/net/account_data.h"
#include "game/net/messages/task_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "host/ui/button.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

constexpr DynTaskType kFeedback = DynTaskType::ChargeFeedback;

class PayFeedbackPanelTest : public PanelTest {
protected:
    PayFeedbackPanelTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        GiveMainPlayer();
        // The server opens at 22:00 and the clock is set to the same moment, so two hours of the
        // first server day remain. The "Closes in 2h 0m" texts rest on this.
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-10 22:00");
    }

    /// Tier n asks for n x 1,000 points; the header runs to the end of the first server day.
    void Define(std::initializer_list<u8> subtypes, std::string days = "o1-o7") {
        // Subtype 0 is the event's header and is defined even when there are no tiers. Its window
        // is the first server day alone, while tiers run for seven days by default, so a closing
        // time of two hours can only come from the header.
        std::vector<StDynTaskData> tiers{{.type = kFeedback, .subtype = 0, .limitServerTime = "o1-o1"}};
        for (const u8 subtype : subtypes) {
            // Tier 2, for example, gets the name "20", the target "5|=2000" and the reward
            // "1001|2", which the panel shows as the tab "Recharge 20" with a reward count of 2.
            tiers.push_back({.type = kFeedback,
                             .subtype = subtype,
                             .name = std::to_string(subtype * 10),
                             .targets = Format("5|={0}", subtype * 1000),
                             .rewards = Format("1001|{0}", subtype),
                             .limitServerTime = days});
        }
        DynTaskManager::Inst().UpdateDynTaskData(tiers);
    }

    /// Without a dispatch: the panel hears of it with the next `Notify`.
    void Status(u8 subtype, i32 points, bool claimed = false) {
        // Completion is worked out from the points: 1,500 leave tier 2 open, 2,500 complete it.
        DynTaskManager::Inst().UpdateTaskData({{.type = kFeedback,
                                                .subtype = subtype,
                                                .completed = points >= subtype * 1000,
                                                .rewardStatus = claimed,
                                                .progress = {{TaskTargetType::Pay, 0, 0, points}}}});
    }
    void Notify() {
        // The event names the header's subtype, and the panel still picks up a change made to
        // another tier.
        Dispatch<EventTypes::UpdateDynTask>(kFeedback, Subtype(0));
        Step();
    }

    void OpenPanel() {
        panel = Open(PanelEnum::PayFeedbackPanel)["Panel"];
        tabs = panel["FeedbackTabs/Grid"];
        Step();
    }

    bool IsChosen(int tab) const { return tabs.Child(tab).Find<ui::Toggle>("")->value(); }
    bool ButtonUsable() const { return panel.Find<ui::Button>("GotoBtn")->enabled(); }
    // The reward count equals the tier's number, so this tells which tier the panel is showing.
    std::string FirstRewardCount() const { return TextIn(panel["RewardsGroup"].Child(0)["Count"]); }

    FakeLink link;
    ui::View panel;
    ui::View tabs;
};

TEST_F(PayFeedbackPanelTest, ClaimedTiersGoLastAndTheAmountIsTheLargestProgress) {
    Define({1, 2, 3});
    // All three tiers report the same 1,500 points, which complete only tier 1. The header line
    // must read 15, the largest progress, and not 45, the sum.
    for (const u8 tier : {1, 2, 3}) Status(tier, 1500, /*claimed=*/tier == 1);
    OpenPanel();
    EXPECT_THAT(ShownTexts(tabs, "Label"), ElementsAre("Recharge 20", "Recharge 30", "Recharge 10"));
    EXPECT_TRUE(IsChosen(0));
    EXPECT_EQ(FirstRewardCount(), "2");
    EXPECT_EQ(TextIn(panel["RechargeCount"]), "Recharged in the event: 15") << "1,500 points at the ratio of 100";
    EXPECT_EQ(TextIn(panel["GotoBtn/Label"]), "Recharge");
    EXPECT_EQ(TextIn(panel["TimeLab"]), "Closes in 2h 0m") << "the header's server days";

    Tap(tabs.Child(2));
    Step();
    EXPECT_EQ(FirstRewardCount(), "1");
    EXPECT_EQ(TextIn(panel["GotoBtn/Label"]), "Claimed");
    EXPECT_FALSE(ButtonUsable());
    Tap(tabs.Child(1));
    Step();
    EXPECT_EQ(TextIn(panel["GotoBtn/Label"]), "Recharge");

    // A recharge reaches the second tier: it becomes a claim, and the amount follows.
    Status(2, 2500);
    Notify();
    EXPECT_EQ(TextIn(panel["RechargeCount"]), "Recharged in the event: 25");
    EXPECT_TRUE(IsChosen(0)) << "an unclaimed first tier takes the choice back";
    EXPECT_EQ(TextIn(panel["GotoBtn/Label"]), "Claim");
    EXPECT_TRUE(ButtonUsable());
    Tap(panel["GotoBtn"]);
    Step();
    const auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].type, kFeedback);
    EXPECT_EQ(claims[0].subtype, 2);
    // Claiming leaves the panel open, whereas the recharge button closes it.
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::PayFeedbackPanel));
}

TEST_F(PayFeedbackPanelTest, AnOpenTierLeadsToRechargingAndNoTierClosesThePanel) {
    Define({1});
    OpenPanel();
    Tap(panel["GotoBtn"]);
    Step();
    EXPECT_TRUE(link.Take<C2SDynTaskRewardMsg>().empty());
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::PayFeedbackPanel));
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::PayPanel));

    // The second half needs the event without tiers, so the panels are closed and tier 1 is
    // dropped before only the header is defined again.
    UIManager::Inst().CloseAllPanel();
    DynTaskManager::Inst().Reset();
    Define({});
    OpenPanel();
    EXPECT_EQ(tabs->childCount(), 0);
    EXPECT_EQ(TextIn(panel["TimeLab"]), "Closes in 2h 0m") << "the event's time runs without tiers";
    Tap(panel["GotoBtn"]);
    Step();
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::PayFeedbackPanel));
}

TEST_F(PayFeedbackPanelTest, ARefreshKeepsTheTabsOfTheStartAndHidesThoseOfTiersGone) {
    // With the window cut to the first server day, both tiers end at midnight.
    Define({1, 2}, /*days=*/"o1-o1");
    OpenPanel();
    Tap(tabs.Child(1));
    Step();

    // A tier that comes later gets no tab.
    DynTaskManager::Inst().UpdateDynTaskData({{.type = kFeedback, .subtype = 3, .name = "30", .rewards = "1001|3"}});
    Notify();
    EXPECT_THAT(ShownTexts(tabs, "Label"), ElementsAre("Recharge 10", "Recharge 20"));
    EXPECT_TRUE(IsChosen(0));

    // Past midnight the first two have ended: the one left takes the first tab, the second goes with what it showed.
    StepTo("2019-06-11 00:00:01");
    // The second tab is chosen on purpose, as the refresh is about to hide it: the choice must
    // fall back to the first tab and bring up tier 3's reward.
    Tap(tabs.Child(1));
    Notify();
    EXPECT_THAT(ShownTexts(tabs, "Label"), ElementsAre("Recharge 30"));
    EXPECT_TRUE(IsChosen(0));
    EXPECT_EQ(FirstRewardCount(), "3");
}

}  // namespace
}  // namespace ombrix
