/*
 * Checks a panel with three tabs: recharge tiers, a fund and a plan, the last two sharing one
 * page. The fixture puts the clock on the server's third day, and the windows of the offers are
 * measured against that. Tests place offers in DynTaskManager, open the panel on a chosen tab,
 * change statuses and read the page again, or tap a button and look at the message sent or the
 * panel opened. Status() writes the data and raises the update event itself, so no server message
 * is involved in a redraw.
 */
#include <string>

#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/net/account_data.h"
#include "game/net/messages/task_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "host/ui/toggle.h"
#include "game/view/ui/text_styles.h"
#include "host/ui/label.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum DynTaskType;
using Tab = LuxuryPayTabType;

// The subtype under which the fund or the plan itself is bought. The fund's steps and the plan's
// days are numbered from 1 beside it under the same type.
constexpr u8 kPurchase = 100;
constexpr std::string_view kOver = "o1-o1";    // the server's first day, which is past
constexpr std::string_view kOpen = "o1-o9";    // today is its third day
constexpr std::string_view kLater = "o5-o9";   // not yet

class LuxuryPayTest : public PanelTest {
protected:
    LuxuryPayTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        UIManager::Inst().Init();
        // With the UI manager updated on game frames, tests call Step() after a tap or a closing
        // before they look for the result.
        OnGameFrame([] { UIManager::Inst().Update(); });
        // 6,480 points at the sample ratio of 100 are 64 recharged.
        GiveMainPlayer({.level = 25,
                        .money = {{MoneyType::Diamond, 100}},
                        .numericals = {{NumericalType::MiscNumerical, ToNumber(MiscType::PayPoint), 6480}}});
        // The opening day counts as day 1, so the 10th is day 1 and the 12th day 3. That puts
        // today inside "o1-o9", after "o1-o1" and before "o5-o9".
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 10:00");
        StepTo("2019-06-12 10:00");
    }

    static void Offer(std::vector<StDynTaskData> activities) { DynTaskManager::Inst().UpdateDynTaskData(activities); }

    // Stores the status first and raises the event second, because the redraw reads the manager.
    // Tests look at the page directly afterwards without a Step(). `taken` is the number of
    // purchases: 1 against the maxCount of 1 means bought.
    static void Status(DynTaskType type, u8 subtype, bool completed, bool claimed, u32 taken = 0) {
        DynTaskManager::Inst().UpdateTaskData({{.type = type,
                                                .subtype = subtype,
                                                .rewardCount = taken,
                                                .completed = completed,
                                                .rewardStatus = claimed}});
        Dispatch<EventTypes::UpdateDynTask>(type, Subtype(subtype));
    }

    static StDynTaskData Purchase(DynTaskType type, u32 price, std::string_view window = kOpen) {
        return {.type = type, .subtype = kPurchase, .needCapitals = Format("$1|{0}", price), .maxCount = 1,
                .limitServerTime = std::string(window)};
    }

    // FundStep(2, 50) asks for level 50 with "1|=50" and pays "$2|200", as the reward grows by 100
    // with each step.
    static StDynTaskData FundStep(u8 step, u32 level) {
        return {.type = GrowthFund, .subtype = step, .targets = Format("1|={0}", level),
                .rewards = Format("$2|{0}", step * 100), .limitServerTime = std::string(kOpen)};
    }

    // The window is set on the reward and not on the offer: a day whose window is still to come is
    // listed, but cannot be claimed yet.
    static StDynTaskData PlanDay(u8 day, std::string_view rewardWindow) {
        return {.type = InvestPlan, .subtype = day, .rewards = Format("$2|{0}", day * 100),
                .rewardServerTime = std::string(rewardWindow)};
    }

    // The target of 9,800 points at the ratio of 100 gives the 98 in the tab's "Tier 98". The icon
    // text holds two parts: "5000;101" supplies the power shown, 5000, and the id of the monster
    // used when the reward has no showpiece of its own.
    static StDynTaskData Tier(u8 subtype, std::string rewards, std::string icon = "") {
        return {.type = ChargeLuxuryGift, .subtype = subtype, .name = "Tier", .targets = "5|=9800",
                .rewards = std::move(rewards), .limitServerTime = std::string(kOpen), .icon = std::move(icon),
                .desc = "Worth a lot"};
    }

    ui::View OpenLuxury(Args args = {}) {
        panel = Open(PanelEnum::LuxuryPayPanel, std::move(args))["Panel"];
        Step();
        return panel;
    }

    // Fund and plan are both drawn on this page, each with its own title block. The view is looked
    // up from `panel` at each call, so it follows when `panel` is set again.
    ui::View FundPage() const { return panel["GrowthFundGroup/GrowthFundPanelComponent"]; }
    ui::View LuxuryPage() const { return panel["LuxuryPayGroup/LuxuryPayPanelComponent"]; }
    static bool IsOpen(PanelEnum type) { return UIManager::Inst().HasPanelOpened(type); }

    FakeLink link;
    ui::View panel;
};

// Each round asks for the fund's tab. With the fund over the plan takes its place, and with both
// over the panel falls through to the offers tab. No tier is on offer in these cases, so the
// luxury group stays hidden even under the title "Big Offers".
TEST_F(LuxuryPayTest, AFundOrPlanOffTheShelfGivesUpItsTabToTheNext) {
    const struct {
        const char* what;
        std::string_view fundWindow, planWindow;
        bool luxuryShown, fundPageShown;
        const char* title;
    } cases[] = {
        {"the fund on sale", kOpen, kOpen, false, true, "Growth Fund"},
        {"the fund's sale over", kOver, kOpen, false, true, "Investment Plan"},
        {"both over", kOver, kOver, false, false, "Big Offers"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        DynTaskManager::Inst().Reset();
        Offer({Purchase(GrowthFund, 88, test.fundWindow), Purchase(InvestPlan, 188, test.planWindow)});
        OpenLuxury({Tab::GrowthFund});
        EXPECT_EQ(TextIn(panel["TitleLab"]), test.title);
        EXPECT_EQ(panel["LuxuryPayGroup"]->active(), test.luxuryShown);
        EXPECT_EQ(panel["GrowthFundGroup"]->active(), test.fundPageShown);
        // string_view compares by content, so this holds exactly for the case whose fund is on
        // sale.
        EXPECT_EQ(panel["TogglesGroup/GrowthToggleBtn"]->active(), test.fundWindow == kOpen);
        EXPECT_TRUE(panel.Find<ui::Toggle>("TogglesGroup/GrowthToggleBtn")->value()) << "the toggles keep their start";
        UIManager::Inst().CloseAllPanel(true);
        Step();
    }
}

// The purchase is used up, so what keeps the tab is the level 50 step not yet claimed. Once that
// is claimed too, nothing is left to pay and the tab goes.
TEST_F(LuxuryPayTest, ABoughtFundKeepsItsTabWhileItHasRewardsToPay) {
    Offer({Purchase(GrowthFund, 88), FundStep(1, 10), FundStep(2, 50)});
    Status(GrowthFund, kPurchase, true, true, /*taken=*/1);
    Status(GrowthFund, 1, true, true);
    OpenLuxury();
    EXPECT_TRUE(panel["TogglesGroup/GrowthToggleBtn"]->active()) << "the second step is still to come";
    // Whether the tab is there is checked on a new opening, so the panel is closed before the
    // second status.
    UIManager::Inst().CloseAllPanel(true);
    Step();

    Status(GrowthFund, 2, true, true);
    OpenLuxury();
    EXPECT_FALSE(panel["TogglesGroup/GrowthToggleBtn"]->active());
}

TEST_F(LuxuryPayTest, FundRowsFollowLevelsAndPlanRowsTheirRewardDays) {
    Offer({Purchase(GrowthFund, 88), FundStep(1, 10), FundStep(2, 50), Purchase(InvestPlan, 188),
           PlanDay(1, kOpen), PlanDay(2, kLater)});
    OpenLuxury({Tab::GrowthFund});
    // The page's rows are reused when the tab changes, so this view serves the fund first and the
    // plan later on.
    const ui::View rows = FundPage()["ScrollView/Grid"];
    EXPECT_EQ(TextIn(FundPage()["GrowthFundTitles/IngotsLab"]), "88");
    EXPECT_EQ(TextIn(rows.Child(0)["Desc"]), "Reach level 10");
    EXPECT_TRUE(rows.Child(0)["ConditionLab"]->active());
    EXPECT_EQ(TextIn(rows.Child(0)["ConditionLab"]), "Progress 25/10");  // the role's level of the step's
    // The role is at 25 and the step asks for 10, so the level is met and only the purchase is
    // missing; the lacking colour would tell the player otherwise.
    EXPECT_FALSE(rows.Child(0)["ConditionLab"]->Get<ui::Label>()->color() ==
                 Color::FromRgb(TextColor::Rgb(TextColor::kLacking)))
        << "a level reached waits for the purchase, and lacks nothing";
    EXPECT_FALSE(rows.Child(0)["ObtainBtn"]->active());

    Status(GrowthFund, 1, /*completed=*/true, /*claimed=*/false);
    EXPECT_FALSE(rows.Child(0)["ConditionLab"]->active());
    Tap(rows.Child(0)["ObtainBtn"]);
    Step();
    auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].type, GrowthFund);
    EXPECT_EQ(claims[0].subtype, 1);

    // A claimed step goes behind those to come.
    Status(GrowthFund, 1, true, true);
    // The order was by step until now. With step 1 claimed, step 2 moves up to row 0 and the
    // claimed one follows at row 1.
    EXPECT_EQ(TextIn(rows.Child(0)["Desc"]), "Reach level 50");
    EXPECT_TRUE(rows.Child(1)["YiLingQuImg"]->active());

    // The plan's second day is reached but cannot be claimed before its day comes.
    Tap(panel["TogglesGroup/InvestToggleBtn"]);
    Step();
    // Both days are completed, so only their reward windows tell them apart: day 1 is open today,
    // while day 2 opens on server day 5.
    Status(InvestPlan, 1, true, false);
    Status(InvestPlan, 2, true, false);
    EXPECT_EQ(TextIn(FundPage()["InvestmentTitles/BindIngotsLab"]), "100") << "what the first day returns";
    // Today's server day over the plan day asked for. 3/2 is reached, yet the row keeps this text
    // and shows no button because its window has not begun.
    EXPECT_EQ(TextIn(rows.Child(1)["ConditionLab"]), "Server day 3/2");
    EXPECT_FALSE(rows.Child(0)["ConditionLab"]->active());
    EXPECT_TRUE(rows.Child(0)["ObtainBtn"]->active());
    EXPECT_TRUE(rows.Child(1)["ConditionLab"]->active());
    EXPECT_FALSE(rows.Child(1)["ObtainBtn"]->active());
}

// The role has 100 diamonds: the fund at 88 is bought at once, while the plan at 188 brings up a
// reminder and sends nothing.
TEST_F(LuxuryPayTest, BuyingTakesTheDiamondsOrOffersARecharge) {
    Offer({Purchase(GrowthFund, 88), FundStep(1, 10), Purchase(InvestPlan, 188), PlanDay(1, kOpen)});
    OpenLuxury({Tab::GrowthFund});
    Tap(FundPage()["InvestmentBtn"]);
    Step();
    const auto buys = link.Take<C2SDynTaskBuyMsg>();
    ASSERT_EQ(buys.size(), 1);
    EXPECT_EQ(buys[0].type, GrowthFund);
    EXPECT_EQ(buys[0].subtype, kPurchase);
    EXPECT_EQ(buys[0].count, 1);

    // Bought: the button goes, and the countdown turns to the payouts.
    Status(GrowthFund, kPurchase, true, true, /*taken=*/1);
    EXPECT_FALSE(FundPage()["InvestmentBtn"]->active());

    // 100 diamonds are not enough for the plan.
    Tap(panel["TogglesGroup/InvestToggleBtn"]);
    Step();
    Tap(FundPage()["InvestmentBtn"]);
    Step();
    // Take() above already removed the fund's purchase, so a message found here could only come
    // from the plan.
    EXPECT_TRUE(link.Take<C2SDynTaskBuyMsg>().empty());
    ASSERT_TRUE(IsOpen(PanelEnum::ReminderPanel));
}

TEST_F(LuxuryPayTest, AnUpdateOfTheFundLeavesTheLuxuryPageAndAHiddenFundPageAlone) {
    Offer({Tier(1, "1001|5"), Purchase(GrowthFund, 88), FundStep(1, 10), FundStep(2, 50)});
    OpenLuxury({Tab::GrowthFund});
    const ui::View rows = FundPage()["ScrollView/Grid"];
    ASSERT_EQ(rows->childCount(), 2);
    Tap(panel["TogglesGroup/LuxuryToggleBtn"]);
    Step();
    // The fund page is hidden at this point. Its data changes, but its rows must stay as they were
    // until the page is shown again.
    Status(GrowthFund, 1, true, false);
    EXPECT_FALSE(rows.Child(0)["ObtainBtn"]->active()) << "the hidden page is not redrawn";

    // Back on the page, it is drawn whole; a list that has gone leaves no old rows behind.
    Tap(panel["TogglesGroup/GrowthToggleBtn"]);
    Step();
    EXPECT_TRUE(rows.Child(0)["ObtainBtn"]->active());
    DynTaskManager::Inst().Reset();
    Offer({Purchase(GrowthFund, 88)});
    // Reset() and Offer() change the data without an event, so it is raised by hand. The purchase
    // is offered again to keep the fund on the shelf while its steps are gone.
    Dispatch<EventTypes::UpdateDynTask>(GrowthFund, Subtype(1));
    // Rows are switched off and kept for reuse, which is why they can still be looked up by index.
    EXPECT_FALSE(rows.Child(0)->active());
    EXPECT_FALSE(rows.Child(1)->active());
}

TEST_F(LuxuryPayTest, ATierShowsItsRewardShowpieceAndTotal) {
    // The second tier's reward is a mount, shown turned and small; the first falls back on the monster of its icon.
    Offer({Tier(1, "1001|5", "5000;101"), Tier(2, "1202|1;1001|5", "12000;101")});
    OpenLuxury();
    const ui::View top = LuxuryPage()["TopGroup"];
    // 6,480 points divided by 100 are 64.8, and the fraction is dropped.
    EXPECT_EQ(TextIn(top["PayMoneyCount"]), "Recharged: 64");
    EXPECT_EQ(TextIn(top["PowerRiseLab"]), "Power +5000");
    EXPECT_EQ(TextIn(top["PayTabs/Grid"].Child(0)["Lab"]), "Tier 98");
    EXPECT_TRUE(LuxuryPage()["BottomGroup/RewardShape"]->active());
    const ui::View holder = LuxuryPage()["ModelShow"];
    EXPECT_EQ(holder->childCount(), 1);
    EXPECT_FLOAT_EQ(holder->localScale().x, 0.5F);

    Tap(top["PayTabs/Grid"].Child(1));
    Step();
    EXPECT_FALSE(LuxuryPage()["BottomGroup/RewardShape"]->active());
    EXPECT_EQ(holder->childCount(), 1) << "one showpiece at a time";
    // The mount gets its own scale and turn, so both have to be set anew when the tier changes and
    // not carried over from the monster's 0.5.
    EXPECT_FLOAT_EQ(holder->localScale().x, 0.3F);
    EXPECT_NEAR(holder->localEulerAngles().y, 135, 0.01);
}

// Before the goal the button closes this panel for the pay panel, and closing that one brings it
// back. Once the tier is completed the same button sends the claim.
TEST_F(LuxuryPayTest, TheTierButtonClaimsOnceReachedAndLeadsToRechargingAndBackBefore) {
    Offer({Tier(1, "1001|5")});
    OpenLuxury();
    const ui::View button = LuxuryPage()["TopGroup/PayBtn"];
    EXPECT_EQ(TextIn(button["Label"]), "Recharge");
    Tap(button);
    Step();
    EXPECT_TRUE(link.Take<C2SDynTaskRewardMsg>().empty());
    EXPECT_FALSE(IsOpen(PanelEnum::LuxuryPayPanel));
    ASSERT_TRUE(IsOpen(PanelEnum::PayPanel));
    ClosePanel(PanelEnum::PayPanel, true);
    Step();
    ASSERT_TRUE(IsOpen(PanelEnum::LuxuryPayPanel)) << "closing the recharge comes back";

    // The panel was closed and opened again in between, so `panel` is taken from the object now
    // open; the views fetched earlier belong to the previous opening.
    panel = ui::View(UIManager::Inst().GetPanelObject(PanelEnum::LuxuryPayPanel))["Panel"];
    Status(ChargeLuxuryGift, 1, /*completed=*/true, /*claimed=*/false);
    EXPECT_EQ(TextIn(LuxuryPage()["TopGroup/PayBtn/Label"]), "Claim");
    Tap(LuxuryPage()["TopGroup/PayBtn"]);
    Step();
    const auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].type, ChargeLuxuryGift);
    EXPECT_EQ(claims[0].subtype, 1);
}

}  // namespace
}  // namespace ombrix
