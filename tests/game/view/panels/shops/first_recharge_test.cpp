/*
 * Drives two recharge panels from the data fed to them: offers go straight into DynTaskManager,
 * statuses arrive as messages over a FakeLink, and the tests read back the opened panel's texts,
 * active flags and child counts, the notices shown and the messages sent. A shared fixture loads
 * the tables, empties the manager and starts the UI manager; the two fixtures derived from it
 * build the offers and open their own panel. Offers must be in place before the panel opens. The
 * manager is a singleton, so a loop over cases resets it before each round.
 */
#include <string>

#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/net/messages/task_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/types/event_types.h"
#include "host/ui/button.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

// Covers only the first minute after midnight, so an offer that carries it is over at a later
// hour. The tests here leave the clock where the base fixture puts it and count on that being
// outside this minute.
constexpr std::string_view kEnded = "[*][*][*][00:00-00:01]";

class RechargeOfferTest : public PanelTest {
protected:
    RechargeOfferTest() {
        LoadSampleTables();
        // The singleton outlives a test; without this, offers and statuses from an earlier one
        // would still be listed.
        DynTaskManager::Inst().Reset();
        UIManager::Inst().Init();
        OnGameFrame([] { UIManager::Inst().Update(); });
    }

    // Adds to what the manager holds instead of replacing it, so a test may call it twice and have
    // both offers.
    static void Offer(std::vector<StDynTaskData> activities) { DynTaskManager::Inst().UpdateDynTaskData(activities); }

    // Goes through the link, so the message handling is exercised along with the panel. Tests read
    // redrawn parts straight afterwards: the redraw is expected within the push, without a Step().
    void Status(DynTaskType type, u8 subtype, bool completed, bool claimed) {
        link.Push(S2CDynTaskStatusMsg{
            {{.status = {.type = type, .subtype = subtype, .completed = completed, .rewardStatus = claimed}}}});
    }

    static bool IsOpen(PanelEnum type) { return UIManager::Inst().HasPanelOpened(type); }

    FakeLink link;
};

// The first recharge of all time.

class FirstRechargeTest : public RechargeOfferTest {
protected:
    // The two entries in rewards are the two cells expected in ContentGrid; desc holds the id of
    // the monster whose model is shown.
    static StDynTaskData FirstOffer(std::string desc = "308", std::string window = "") {
        return {.type = DynTaskType::FirstChargeFive, .subtype = 1, .manual = true, .rewards = "1001|5;1002|3",
                .limitTime = std::move(window), .desc = std::move(desc)};
    }

    // For a price of 6 and a bonus of 120 this gives needCapitals "$1|6", rewards "$1|60" and
    // extraRewards "$1|120". The subtype decides which tab the product belongs to.
    static StDynTaskData Tier(PaySubType subtype, u32 price, u32 bonus) {
        return {.type = DynTaskType::Pay, .subtype = static_cast<u8>(subtype), .needCapitals = Format("$1|{0}", price),
                .rewards = Format("$1|{0}", price * 10), .extraRewards = Format("$1|{0}", bonus)};
    }

    ui::View OpenOffer() {
        panel = Open(PanelEnum::FirstRechargePanel)["Panel"];
        Step();
        return panel;
    }

    // Tabs keep their position whatever is on offer: with the 98 pack missing, the 30 pack is
    // still at index 2, not moved up to 1.
    ui::View TierTab(int index) const { return panel["TopGroup/RechargeTypeTabs"].Child(index); }

    ui::View panel;
};

// Having no offer, a claimed one or an ended one must all end alike: one notice and a closed
// panel.
TEST_F(FirstRechargeTest, WithoutAnOpenOfferItSaysSoAndCloses) {
    GiveMainPlayer();
    const struct {
        const char* what;
        std::vector<StDynTaskData> activities;
        bool claimed;
    } cases[] = {
        {"no offer", {}, false},
        {"claimed", {FirstOffer()}, true},
        {"its window has ended", {FirstOffer("308", std::string(kEnded))}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        DynTaskManager::Inst().Reset();
        Offer(test.activities);
        if (test.claimed) Status(DynTaskType::FirstChargeFive, 1, true, true);
        // Taken before the opening, so that the check below sees exactly one notice added by this
        // round, whether or not those of earlier rounds are still kept.
        const size_t shown = ShownNotices().size();
        Open(PanelEnum::FirstRechargePanel);
        Step();
        EXPECT_FALSE(IsOpen(PanelEnum::FirstRechargePanel));
        const std::vector<std::string> notices = ShownNotices();
        // Stops here when no notice came, since back() on an empty vector is undefined.
        ASSERT_EQ(notices.size(), shown + 1);
        EXPECT_EQ(notices.back(), "Already claimed");
    }
}

TEST_F(FirstRechargeTest, TiersShowTheirBonusWorthAndPriceAndBuyTheirProduct) {
    GiveMainPlayer();
    // No 98 pack on offer: its tab keeps the template's look and does nothing.
    Offer({FirstOffer(), Tier(PaySubType::Pay6, 6, 120), Tier(PaySubType::Pay30, 30, 300),
           Tier(PaySubType::Pay198, 198, 1980)});
    OpenOffer();
    EXPECT_EQ(TextIn(TierTab(0)["RechargeBtn/Label"]), "Pay 6");
    EXPECT_EQ(TextIn(TierTab(0)), "600") << "a bonus of 120 is worth 600";
    EXPECT_EQ(TextIn(TierTab(1)["RechargeBtn/Label"]), "");
    EXPECT_EQ(TextIn(TierTab(2)["RechargeBtn/Label"]), "Pay 30") << "the third tab is the 30 pack";
    EXPECT_EQ(TextIn(TierTab(3)["RechargeBtn/Label"]), "Pay 198");

    ShownNotices();
    Tap(TierTab(1)["RechargeBtn"]);
    Step();
    EXPECT_THAT(ShownNotices(), ElementsAre());
    // Paying goes through the platform, which is closed here.
    Tap(TierTab(2)["RechargeBtn"]);
    Step();
    // The text says that recharging is not open yet. Seeing it proves that this tap got as far as
    // paying, unlike the tap on the tab without a product.
    EXPECT_THAT(ShownNotices(), ElementsAre("充值暂未开放"));
}

// Follows one offer through its three states: unfinished shows the tier tabs, completed but
// unclaimed swaps them for the claim button, and claimed closes the panel.
TEST_F(FirstRechargeTest, TheOfferGoesFromTiersToClaimAndClosesOnceClaimed) {
    GiveMainPlayer();
    Offer({FirstOffer(), Tier(PaySubType::Pay6, 6, 60)});
    OpenOffer();
    EXPECT_TRUE(panel["TopGroup/RechargeTypeTabs"]->active());
    EXPECT_FALSE(panel["TopGroup/GetRewardBtn"]->active());
    EXPECT_EQ(panel["TopGroup/ContentGrid"]->childCount(), 2);
    EXPECT_EQ(panel["ModelShow"]->childCount(), 1) << "the monster that the offer names";

    Status(DynTaskType::FirstChargeFive, 1, /*completed=*/true, /*claimed=*/false);
    EXPECT_FALSE(panel["TopGroup/RechargeTypeTabs"]->active());
    EXPECT_TRUE(panel["TopGroup/GetRewardBtn"]->active());
    EXPECT_EQ(panel["ModelShow"]->childCount(), 1) << "the model is made again, not added";

    // The tap only has to send the request. The claimed status pushed further down plays the
    // server's answer, and closing is checked after that.
    Tap(panel["TopGroup/GetRewardBtn"]);
    Step();
    const auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].type, DynTaskType::FirstChargeFive);
    EXPECT_EQ(claims[0].subtype, 1);

    Status(DynTaskType::FirstChargeFive, 1, /*completed=*/true, /*claimed=*/true);
    Step();
    EXPECT_FALSE(IsOpen(PanelEnum::FirstRechargePanel));
}

// Plain text and an id that matches no monster must both leave the model holder empty without
// stopping the rest of the drawing, so the two reward cells are still expected.
TEST_F(FirstRechargeTest, AnOfferThatNamesNoMonsterShowsNoModel) {
    GiveMainPlayer();
    for (const char* desc : {"a dragon", "9999", ""}) {
        SCOPED_TRACE(desc);
        DynTaskManager::Inst().Reset();
        Offer({FirstOffer(desc)});
        OpenOffer();
        EXPECT_EQ(panel["ModelShow"]->childCount(), 0);
        EXPECT_EQ(panel["TopGroup/ContentGrid"]->childCount(), 2);
        // The next round opens the same panel again, so this one is closed and given a Step() to
        // finish first.
        UIManager::Inst().CloseAllPanel(true);
        Step();
    }
}

// The first recharge of each day.

class DailyFirstRechargeTest : public RechargeOfferTest {
protected:
    DailyFirstRechargeTest() {
        // 3,000 points at the sample ratio of 100 are 30 recharged.
        GiveMainPlayer({.numericals = {{NumericalType::MiscNumerical, ToNumber(MiscType::DailyPayPoint), 3000}}});
    }

    // The name is derived from the subtype, 4 giving "Pay 40", which lets a test tell from a tab's
    // text which tier fills it.
    static StDynTaskData DailyTier(u8 subtype, std::string rewards, std::string window = "") {
        return {.type = DynTaskType::DailyDayFirstPay, .subtype = subtype, .name = Format("Pay {0}", subtype * 10),
                .manual = true, .rewards = std::move(rewards), .limitTime = std::move(window)};
    }

    ui::View OpenDaily() {
        panel = Open(PanelEnum::EveryDayFirstRechargePanel)["Panel"];
        Step();
        return panel;
    }

    ui::View panel;
};

// Tiers 1, 2 and 4 run and 3 has ended, so they fill tabs 0 to 2 in that order and tabs 3 and 4
// are switched off. The first is selected on opening: its name is read from SelectLab, that of an
// unselected tab from Lab.
TEST_F(DailyFirstRechargeTest, ATabForEachRunningTierAndTheRestHidden) {
    Offer({DailyTier(1, "1001|5;1002|5;1003|5"), DailyTier(2, "1004|2"), DailyTier(3, "1005|1", std::string(kEnded)),
           DailyTier(4, "1006|1")});
    OpenDaily();
    const ui::View tabs = panel["RechargeTypeTabs"];
    ASSERT_EQ(tabs->childCount(), 5);
    EXPECT_EQ(TextIn(tabs.Child(0)["SelectLab"]), "Pay 10");
    EXPECT_EQ(TextIn(tabs.Child(2)["Lab"]), "Pay 40") << "the ended tier is passed over";
    for (int hidden : {3, 4}) EXPECT_FALSE(tabs.Child(hidden)->active()) << hidden;
    EXPECT_EQ(TextIn(panel["RechargeCount"]), "Recharged today: 30");
    EXPECT_EQ(panel["ContentGrid"]->childCount(), 3);

    // Another tier's rewards replace the first's.
    Tap(tabs.Child(1));
    Step();
    // childCount() includes inactive children, as the five tabs above show, so the first tier's
    // three cells have to be removed and not just hidden.
    EXPECT_EQ(panel["ContentGrid"]->childCount(), 1);
    EXPECT_EQ(TextIn(panel["ContentGrid"].Child(0)["Count"]), "2");
}

// The one button follows the status: "Go recharge" before the goal, "Claim" once completed,
// "Claimed" and disabled at the end. This panel stays open after the claim is sent.
TEST_F(DailyFirstRechargeTest, ASingleTierIsDrawnAndClaimedLikeAnyOther) {
    Offer({DailyTier(1, "1001|5")});
    OpenDaily();
    EXPECT_TRUE(panel["RechargeTypeTabs"].Child(0)->active());
    EXPECT_EQ(panel["ContentGrid"]->childCount(), 1);
    EXPECT_EQ(TextIn(panel["RechargeCount"]), "Recharged today: 30");
    EXPECT_EQ(TextIn(panel["GotoBtn/Label"]), "Go recharge");

    Status(DynTaskType::DailyDayFirstPay, 1, /*completed=*/true, /*claimed=*/false);
    EXPECT_EQ(TextIn(panel["GotoBtn/Label"]), "Claim");
    Tap(panel["GotoBtn"]);
    Step();
    const auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].type, DynTaskType::DailyDayFirstPay);
    EXPECT_EQ(claims[0].subtype, 1);
    EXPECT_TRUE(IsOpen(PanelEnum::EveryDayFirstRechargePanel));

    Status(DynTaskType::DailyDayFirstPay, 1, /*completed=*/true, /*claimed=*/true);
    EXPECT_EQ(TextIn(panel["GotoBtn/Label"]), "Claimed");
    EXPECT_FALSE(panel.Find<ui::Button>("GotoBtn")->enabled());
}

// An unfinished tier's button must send no claim, close this panel and open another: the first
// recharge if that offer is still to be earned, otherwise the general pay panel.
TEST_F(DailyFirstRechargeTest, BeforeItsGoalATierLeadsToTheFirstRechargeWhileThatWaits) {
    const struct {
        const char* what;
        bool firstWaits;
        PanelEnum opens;
    } cases[] = {
        {"first recharge claimed long ago", false, PanelEnum::PayPanel},
        {"first recharge still to earn", true, PanelEnum::FirstRechargePanel},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        DynTaskManager::Inst().Reset();
        Offer({DailyTier(1, "1001|5")});
        // No status is sent for this offer, so it counts as neither completed nor claimed. The
        // case named as claimed is played by leaving the offer out altogether.
        if (test.firstWaits) Offer({{.type = DynTaskType::FirstChargeFive, .subtype = 1, .rewards = "1001|1"}});
        OpenDaily();
        Tap(panel["GotoBtn"]);
        Step();
        EXPECT_TRUE(link.Take<C2SDynTaskRewardMsg>().empty());
        EXPECT_FALSE(IsOpen(PanelEnum::EveryDayFirstRechargePanel));
        EXPECT_TRUE(IsOpen(test.opens));
        UIManager::Inst().CloseAllPanel(true);
        Step();
    }
}

}  // namespace
}  // namespace ombrix
