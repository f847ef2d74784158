/*
 * Tests the growth package panel with its two tabs: a special sold for real money, and a growth
 * package whose rows are claimed one by one. Special and Growth define what is on sale, Set plays
 * the server's status messages, and OpenPanel and ShowGrowthTab fill the views. Definitions go in
 * before the panel is opened, and the growth view exists only once its tab has been shown. The
 * clock stands on server day 3, so the two window constants give an open sale and one that is
 * over.
 */
#include "engine/event/event_manager.h"
#include "game/net/account_data.h"
#include "game/net/messages/task_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The purchase itself is a product of type Pay; its rows are separate entries of type
// GrowthPackage, numbered from 1.
constexpr u8 kGrowthPackage = 43;
// The specials are Pay products too, searched upwards from this subtype.
constexpr u8 kFirstSpecial = 44;
// Server days: today is day 3, at 10:00.
constexpr char kOnSale[] = "o1-o9";
// Day 2 was yesterday, so this sale has ended.
constexpr char kOver[] = "o1-o2";

// Opens nothing by itself: a test first defines its products, then calls OpenPanel.
class GrowthPackagePanelTest : public PanelTest {
protected:
    GrowthPackagePanelTest() {
        LoadSampleTables();
        // Clears the singleton's products, which outlive a single test.
        DynTaskManager::Inst().Reset();
        GiveMainPlayer();
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-12 10:00");
    }

    // The description holds two parts, the original price as a ready text and the title. The
    // current price comes from needCapitals: "$1|68" is shown as "Now ¥68".
    static void Special(u8 subtype, const char* window = kOnSale, std::string price = "$1|68") {
        DynTaskManager::Inst().UpdateDynTaskData({{.type = DynTaskType::Pay,
                                                   .subtype = subtype,
                                                   .needCapitals = std::move(price),
                                                   .rewards = "1001|5",
                                                   .limitServerTime = window,
                                                   .icon = "210",
                                                   .desc = "Worth ¥680;Special " + std::to_string(subtype)}});
    }

    /// The growth package with its rows, one a level.
    static void Growth(std::vector<const char*> rowWindows) {
        std::vector<StDynTaskData> definitions{
            {.type = DynTaskType::Pay, .subtype = kGrowthPackage, .needCapitals = "$1|98", .limitServerTime = kOnSale}};
        // Subtypes start at 1 and windows at index 0, so the third window belongs to row 3.
        for (u8 subtype = 1; subtype <= rowWindows.size(); ++subtype) {
            definitions.push_back({.type = DynTaskType::GrowthPackage,
                                   .subtype = subtype,
                                   .name = "Row " + std::to_string(subtype),
                                   .rewards = "1001|5",
                                   .limitServerTime = rowWindows[subtype - 1]});
        }
        // The product and its rows go in with one update, so the package is not seen without its
        // rows.
        DynTaskManager::Inst().UpdateDynTaskData(definitions);
    }

    // A status replaces the one before it, so a call states the full condition of an entry:
    // completed for a row that is reached, claimed for a reward already taken, and a rewardCount
    // of 1 for a product that is bought. The step lets the panel redraw.
    void Set(DynTaskType type, u8 subtype, bool completed, bool claimed = false, u32 rewardCount = 0) {
        link.Push(S2CDynTaskStatusMsg{{{.status = {.type = type,
                                                   .subtype = subtype,
                                                   .rewardCount = rewardCount,
                                                   .completed = completed,
                                                   .rewardStatus = claimed}}}});
        Step();
    }

    void OpenPanel() {
        panel = Open(PanelEnum::GrowthPackagePanel)["Panel"];
        Step();
        special = panel["SpecialPackageGroup"].Child(0);
    }

    // Needs OpenPanel before it. Later calls are not needed to read growth, even while the other
    // tab is shown.
    void ShowGrowthTab() {
        Tap(panel["Toggles/Growth"]);
        Step();
        growth = panel["GrowthPackageGroup"].Child(0);
    }

    FakeLink link;
    ui::View panel;
    ui::View special;
    ui::View growth;
};

// The search goes up from 44 and passes over both a subtype that is not defined and one whose
// window is closed. With 44 over and 45 on sale it ends at 45; with 44 and 53 both over nothing is
// left to show.
TEST_F(GrowthPackagePanelTest, TheSpecialShownIsTheFirstDefinedOneOnSale) {
    struct Case {
        const char* what;
        std::vector<std::pair<u8, const char*>> specials;
        std::string shown;  // its title; empty for none
    };
    const Case cases[] = {
        {"the first is over", {{44, kOver}, {45, kOnSale}}, "Special 45"},
        {"one not defined is passed over", {{45, kOnSale}}, "Special 45"},
        {"the first on sale wins", {{44, kOnSale}, {45, kOnSale}}, "Special 44"},
        {"all over", {{44, kOver}, {53, kOver}}, ""},
    };
    for (const Case& c : cases) {
        // Without this, specials of the case before would still be defined and could be found
        // first.
        DynTaskManager::Inst().Reset();
        for (const auto& [subtype, window] : c.specials) Special(subtype, window);
        OpenPanel();
        const ui::View top = special["TopGroup"];
        EXPECT_EQ(top["TitleLab"]->active(), !c.shown.empty()) << c.what;
        EXPECT_EQ(top["BuyBtn"]->active(), !c.shown.empty()) << c.what;
        if (!c.shown.empty()) {
            EXPECT_EQ(TextIn(top["TitleLab"]), c.shown) << c.what;
            EXPECT_EQ(TextIn(top["Originalprice"]), "Worth ¥680") << c.what;
            EXPECT_EQ(TextIn(top["Currentprice"]), "Now ¥68") << c.what;
            // Exactly one model: none would mean a missing preview, and two that an older one was
            // left standing.
            EXPECT_EQ(special["ModelShow"]->childCount(), 1) << c.what;
        }
        ClosePanel(PanelEnum::GrowthPackagePanel);
        Step();
    }
}

TEST_F(GrowthPackagePanelTest, ASpecialGoneOffSaleLeavesNothingToBuyOrSee) {
    Special(kFirstSpecial, kOnSale);
    Growth({kOnSale});
    OpenPanel();
    const ui::View top = special["TopGroup"];
    // The special is paid with real money, so the tap ends in the notice that recharging is not
    // open yet.
    Tap(top["BuyBtn"]);
    Step();
    EXPECT_THAT(ShownNotices(), ElementsAre("充值暂未开放"));

    // The special is hidden while its sale runs out, so it is the return to its tab that has to
    // find it gone. The view in top stays valid because the panel is not closed in between.
    ShowGrowthTab();
    // Past day 9 the special is off sale; back on its tab nothing of it remains.
    StepTo("2019-06-19 00:00:01");
    Tap(panel["Toggles/Special"]);
    Step();
    EXPECT_FALSE(top["TitleLab"]->active());
    EXPECT_FALSE(top["ContentGrid"]->active());
    EXPECT_FALSE(top["BuyBtn"]->active());
    // The model stands outside the top group, so it has to be removed on its own.
    EXPECT_EQ(special["ModelShow"]->childCount(), 0);
}

TEST_F(GrowthPackagePanelTest, SwitchingTabsKeepsOneModelAndBuyingMarksTheSpecial) {
    Special(kFirstSpecial);
    Growth({kOnSale});
    OpenPanel();
    ShowGrowthTab();
    EXPECT_FALSE(panel["SpecialPackageGroup"]->active());
    Tap(panel["Toggles/Special"]);
    Step();
    EXPECT_TRUE(panel["SpecialPackageGroup"]->active());
    EXPECT_FALSE(panel["GrowthPackageGroup"]->active());
    // Coming back draws the special again; a model added without removing the first would make
    // this 2.
    EXPECT_EQ(special["ModelShow"]->childCount(), 1);

    // Completed stays false: for a product the reward count alone says that it is bought.
    Set(DynTaskType::Pay, kFirstSpecial, false, false, /*rewardCount=*/1);
    EXPECT_FALSE(special["TopGroup/BuyBtn"]->active());
    EXPECT_TRUE(special["TopGroup/YiGouMaiImg"]->active());
    EXPECT_EQ(special["ModelShow"]->childCount(), 1);
}

TEST_F(GrowthPackagePanelTest, GrowthRowsShowTheirStateAndClaimOnlyWhenDueAndOnTime) {
    // Four rows, of which the third has a window that is already closed.
    Growth({kOnSale, kOnSale, kOver, kOnSale});
    OpenPanel();
    ShowGrowthTab();
    const ui::View grid = growth["ScrollView/Grid"];
    EXPECT_THAT(ShownTexts(grid, "Lab"), ElementsAre("Row 1", "Row 2", "Row 3", "Row 4"));
    EXPECT_EQ(TextIn(growth["Price"]), "¥98 only");
    EXPECT_TRUE(growth["BuyBtn"]->active());
    EXPECT_FALSE(growth["YiMaiImg"]->active());

    // Bought: the first row is done; it is then claimed, the third is done but its time is over.
    Set(DynTaskType::GrowthPackage, 1, true);
    Set(DynTaskType::GrowthPackage, 3, true);
    // The package counts as bought from here on, and the big button gives way to the bought mark.
    Set(DynTaskType::Pay, kGrowthPackage, false, false, 1);
    EXPECT_FALSE(growth["BuyBtn"]->active());
    EXPECT_TRUE(growth["YiMaiImg"]->active());
    EXPECT_EQ(TextIn(grid.Child(0)["ObtainBtn/Label"]), "Claim");
    // Row 3 is completed like row 1, but its window is closed, so it does not offer a claim.
    EXPECT_EQ(TextIn(grid.Child(2)["ObtainBtn/Label"]), "Unfinished");

    // Empties the link of what was sent up to now, so the checks below see just what the taps
    // cause.
    link.TakeSent();
    // Two refusals with different reasons: row 2 is on time but not completed, row 3 is completed
    // but too late. Neither may reach the server.
    Tap(grid.Child(1)["ObtainBtn"]);
    Tap(grid.Child(2)["ObtainBtn"]);
    Step();
    EXPECT_THAT(ShownNotices(), ElementsAre("Not reached yet", "This reward can no longer be claimed"));
    EXPECT_THAT(link.Take<C2SDynTaskRewardMsg>(), IsEmpty());
    Tap(grid.Child(0)["ObtainBtn"]);
    Step();
    const auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].type, DynTaskType::GrowthPackage);
    EXPECT_EQ(claims[0].subtype, 1);

    // The claim alone does not change the row; the server's status does, and then the finished
    // mark replaces the button.
    Set(DynTaskType::GrowthPackage, 1, true, /*claimed=*/true);
    EXPECT_TRUE(grid.Child(0)["FinishImg"]->active());
    EXPECT_FALSE(grid.Child(0)["ObtainBtn"]->active());
}

TEST_F(GrowthPackagePanelTest, TheSaleCountsDownInTheLabelOfTheTabShownAndTheRedDotIsSetAtStart) {
    Special(kFirstSpecial);
    Growth({kOnSale});
    // Subtype 0 is not a row, since those start at 1. It carries a window and no reward.
    DynTaskManager::Inst().UpdateDynTaskData(
        {{.type = DynTaskType::GrowthPackage, .subtype = 0, .limitServerTime = kOnSale}});
    // Sent before the panel opens, so no update arrives later to set the red dot: the panel has to
    // work it out from the stored status. The package itself is not bought here.
    Set(DynTaskType::GrowthPackage, 1, true);
    OpenPanel();
    EXPECT_TRUE(panel["Toggles/Growth/Prompt"]->active());
    EXPECT_FALSE(panel["Toggles/Special/Prompt"]->active());
    // To the end of day 9: six days and fourteen hours.
    EXPECT_EQ(TextIn(special["TopGroup/ActivationTime"]), "Event ends in 6天14时");

    ShowGrowthTab();
    EXPECT_EQ(TextIn(growth["TimeRemain"]), "Event ends in 6天14时");
    // Two hours before day 9 ends. One more second gives 01:59:59, and with less than a day left
    // the text changes from days and hours to a clock.
    StepTo("2019-06-18 22:00");
    StepFor(1000);
    EXPECT_EQ(TextIn(growth["TimeRemain"]), "Event ends in 01:59:59");
    EXPECT_EQ(TextIn(special["TopGroup/ActivationTime"]), "Event ends in 6天14时") << "only the tab drawn last follows";
}

}  // namespace
}  // namespace ombrix
