/*
 * Checks which of eight daily packages the luxury panel opens on, and how it draws one that is on
 * sale, locked, bought or without a model. The fixture sets the clock to server day 3; a test then
 * defines packages, opens the panel and reads it through the views that OpenPanel stores.
 * Definitions go straight into the shared DynTaskManager, while purchases arrive through the fake
 * link as status messages. A step lies between a change and the reading of the widgets it affects.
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

// Subtypes 35 to 42 are the eight packages in tab order: 35 is tab 0 and day 1, 42 is tab 7 and
// day 8.
constexpr u8 kFirst = 35;
constexpr u8 kLast = 42;
// Server days: today is day 3, at 10:00.
constexpr char kOnSale[] = "o1-o9";
constexpr char kOver[] = "o1-o2";
constexpr char kComing[] = "o5-o9";

class OpenServerLuxuryPanelTest : public PanelTest {
protected:
    OpenServerLuxuryPanelTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        GiveMainPlayer();
        // Server days follow the calendar, not spans of 24 hours: 36 hours lie between this
        // opening and 10:00 on the 12th, yet that is day 3.
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-12 10:00");
        DynTaskManager::Inst().UpdateDynTaskData(
            {{.type = DynTaskType::TabType, .subtype = 3, .limitServerTime = "o1-o3"}});
    }

    // Day and price follow from the subtype, so the price on the page tells which package is
    // drawn: 39 is day 39 - 35 + 1 = 5 and costs 50.
    static void Define(u8 subtype, const char* window, std::string icon = "201") {
        const u8 day = subtype - kFirst + 1;
        DynTaskManager::Inst().UpdateDynTaskData({{.type = DynTaskType::Pay,
                                                   .subtype = subtype,
                                                   .needCapitals = "$1|" + std::to_string(day * 10),
                                                   .rewards = "1001|5",
                                                   .limitServerTime = window,
                                                   .icon = std::move(icon),
                                                   .desc = std::to_string(day)}});
    }

    void Bought(u8 subtype) {
        link.Push(S2CDynTaskStatusMsg{{{.status = {.type = DynTaskType::Pay, .subtype = subtype, .rewardCount = 1}}}});
    }

    void OpenPanel() {
        panel = Open(PanelEnum::OpenServerLuxuryPanel)["Panel"];
        bottom = panel["BottomGroup"];
        tabs = bottom["PackageTabs/Grid"];
        Step();
    }

    bool IsChosen(int tab) const { return NodeAs<ui::Toggle>(tabs.Child(tab))->value(); }

    FakeLink link;
    ui::View panel;
    ui::View bottom;
    ui::View tabs;
};

TEST_F(OpenServerLuxuryPanelTest, ThePanelOpensOnTheFirstPackageOnSaleNotBoughtElseOnTheLast) {
    struct Case {
        const char* what;
        std::vector<u8> bought;
        const char* laterWindow;  // of the packages after the third
        int tab;
        bool buy;
    };
    const Case cases[] = {
        {"day 3, two bought", {35, 36}, kComing, 2, true},
        {"all bought", {35, 36, 37, 38, 39, 40, 41, 42}, kOnSale, 7, false},
        {"none on sale", {}, kOver, 7, false},
    };
    for (const Case& c : cases) {
        DynTaskManager::Inst().Reset();
        for (u8 subtype = kFirst; subtype <= kLast; ++subtype) {
            const bool early = subtype < kFirst + 3;
            // This compares addresses, which works because the case holds kOver itself. With kOver
            // the first three packages are off sale too; otherwise they stay on sale and the later
            // ones take the case's window.
            Define(subtype, c.laterWindow == kOver || !early ? c.laterWindow : kOnSale);
        }
        for (const u8 subtype : c.bought) Bought(subtype);
        OpenPanel();
        for (int tab = 0; tab < 8; ++tab) EXPECT_EQ(IsChosen(tab), tab == c.tab) << c.what << " " << tab;
        EXPECT_EQ(bottom["BuyBtn"]->active(), c.buy) << c.what;
        ClosePanel(PanelEnum::OpenServerLuxuryPanel);
        Step();
    }
}

TEST_F(OpenServerLuxuryPanelTest, APackageNotYetOnSaleIsLockedAndSaysWhenItOpens) {
    for (u8 subtype = kFirst; subtype <= kLast; ++subtype) Define(subtype, subtype <= kFirst + 2 ? kOnSale : kComing);
    OpenPanel();
    EXPECT_EQ(TextIn(tabs.Child(0)["Lab"]), "Day 1");
    EXPECT_FALSE(tabs.Child(0)["Lock"]->active());
    EXPECT_TRUE(tabs.Child(4)["Lock"]->active());
    EXPECT_EQ(TextIn(bottom["Desc"]), "¥10");
    // From 10:00 to midnight is 14 hours: the countdown runs to the end of today, although the
    // sale lasts through day 9.
    EXPECT_EQ(TextIn(bottom["TimeLab"]), "Event ends in 14:00:00");
    EXPECT_EQ(panel["ModelShow"]->childCount(), 1);

    Tap(tabs.Child(4));
    Step();
    EXPECT_TRUE(IsChosen(4));
    EXPECT_FALSE(bottom["BuyBtn"]->active());
    EXPECT_FALSE(bottom["SellOut"]->active());
    EXPECT_TRUE(bottom["PackageLab"]->active());
    EXPECT_EQ(TextIn(bottom["PackageLab"]), "On sale from day 5");
    EXPECT_EQ(TextIn(bottom["Desc"]), "¥50");
    // Still one after the switch: models must not pile up in the stage.
    EXPECT_EQ(panel["ModelShow"]->childCount(), 1);
    Audit(PanelEnum::OpenServerLuxuryPanel, "Locked");
}

TEST_F(OpenServerLuxuryPanelTest, OnlyAnUpdateOfTheChosenPackageRedrawsIt) {
    Define(kFirst, kOnSale);
    Define(kFirst + 1, kOnSale);
    OpenPanel();
    Tap(bottom["BuyBtn"]);
    Step();
    EXPECT_THAT(ShownNotices(), ElementsAre("充值暂未开放"));

    Bought(kFirst + 1);
    Step();
    // Neither the tap above nor the purchase of the second package may mark the first as sold. Its
    // own status message does that below.
    EXPECT_TRUE(bottom["BuyBtn"]->active());
    EXPECT_FALSE(bottom["SellOut"]->active());
    Bought(kFirst);
    Step();
    EXPECT_FALSE(bottom["BuyBtn"]->active());
    EXPECT_TRUE(bottom["SellOut"]->active());
}

TEST_F(OpenServerLuxuryPanelTest, WithoutItsMonsterAPackageStartsNoCountdown) {
    // Icon 9 yields no model, where the default 201 does. The price is still drawn then, but the
    // time label stays empty.
    Define(kFirst, kOnSale, /*icon=*/"9");
    OpenPanel();
    EXPECT_EQ(panel["ModelShow"]->childCount(), 0);
    EXPECT_EQ(TextIn(bottom["TimeLab"]), "");
    EXPECT_EQ(TextIn(bottom["Desc"]), "¥10");
}

}  // namespace
}  // namespace ombrix
