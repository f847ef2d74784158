/*
 * Checks the panel that pairs gifts with later rebates, from the offer through purchase or claim
 * to the rebate taken. A gift and its rebate are two activities of different types joined by an
 * equal subtype; definitions go straight into the DynTaskManager singleton, while statuses arrive
 * as server messages. The fixture fixes the server's opening time and the clock, because sale
 * windows are counted in server days. Tests define gifts, open the panel, set statuses, step, and
 * then read the bottom group or the messages sent.
 */
#include "engine/event/event_manager.h"
#include "game/net/account_data.h"
#include "game/net/messages/task_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "host/ui/inspect.h"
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

// The two types share subtypes: the rebate of gift 2 is the kRebate activity with subtype 2.
constexpr DynTaskType kGift = DynTaskType::ZeroYuanGift;
constexpr DynTaskType kRebate = DynTaskType::ZeroYuanGiftReward;
// Server days: today is day 3.
constexpr char kOnSale[] = "o1-o9";
// Both windows start on day 1, but this one ends on day 2 and so is past on day 3.
constexpr char kOver[] = "o1-o2";

// The default value is a gift nobody has touched: not bought, not completed, not claimed, with no
// login days.
struct State {
    u32 rewardCount = 0;
    bool completed = false;
    bool claimed = false;
    u32 loginDays = 0;  // reached, for the rebate
};

class ZeroYuanGiftPanelTest : public PanelTest {
protected:
    ZeroYuanGiftPanelTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        // The balance of 1000 covers the price of 98, so buying is not stopped for lack of
        // diamonds.
        GiveMainPlayer({.level = 50, .money = {{MoneyType::Diamond, 1000}}});
        // The server opens late in the evening and the clock is set 36 hours later. Counted by
        // calendar days with the opening day as day 1, that is day 3; counted in spans of 24 hours
        // it would be day 2.
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-12 10:00");
    }

    /// A gift with its rebate, which needs `days` login days; the first gift asks for level 60 and has no price.
    static void Define(u8 subtype, const char* window = kOnSale, u32 preview = 1201, u32 days = 7) {
        // Subtype 1 gets a level condition and an empty price; the others get a price of 98 and no
        // condition.
        const bool isFree = subtype == 1;
        // Gift and rebate go in together. `window` limits the gift alone, and the rebate keeps the
        // long window, so a buyer can still be owed it after the sale is over. The gift's `icon`
        // holds two things: the text shown when off sale and, after the semicolon, the id of the
        // preview.
        DynTaskManager::Inst().UpdateDynTaskData({{.type = kGift,
                                                   .subtype = subtype,
                                                   .name = "Gift " + std::to_string(subtype),
                                                   .needNumerical = isFree ? "#1|60" : "",
                                                   .needCapitals = isFree ? "" : "$1|98",
                                                   .rewards = "1001|5",
                                                   .maxCount = 1,
                                                   .limitServerTime = window,
                                                   .icon = "Sold out;" + std::to_string(preview),
                                                   .desc = "ZeroGiftTitle1"},
                                                  {.type = kRebate,
                                                   .subtype = subtype,
                                                   .targets = "3|=" + std::to_string(days),
                                                   .rewards = "$1|98",
                                                   .limitServerTime = kOnSale,
                                                   .desc = "Back in {0} days"}});
    }

    // The same progress field goes out for gifts and rebates, though login days count for the
    // rebate alone. The cast is written out because braces do not allow an unsigned variable to
    // narrow to i32.
    void Set(DynTaskType type, u8 subtype, State state) {
        link.Push(S2CDynTaskStatusMsg{
            {{.status = {.type = type,
                         .subtype = subtype,
                         .rewardCount = state.rewardCount,
                         .completed = state.completed,
                         .rewardStatus = state.claimed,
                         .progress = {{TaskTargetType::LoginDay, 0, 0, static_cast<i32>(state.loginDays)}}}}}});
    }

    // The views are fetched anew at each opening, so a test that closes the panel must come
    // through here before using them again. The step lets the panel finish drawing.
    void OpenPanel() {
        panel = Open(PanelEnum::ZeroYuanGiftPanel)["Panel"];
        bottom = panel["BottomGroup"];
        Step();
    }

    /// Taps the claim button and expects one claim of that activity.
    void ExpectClaim(DynTaskType type, u8 subtype) {
        Tap(bottom["ObtainBtn"]);
        Step();
        const auto claims = link.Take<C2SDynTaskRewardMsg>();
        // On failure this leaves the helper and not the test, but it does keep claims[0] from
        // being read in an empty list.
        ASSERT_EQ(claims.size(), 1);
        EXPECT_EQ(claims[0].type, type);
        EXPECT_EQ(claims[0].subtype, subtype);
    }

    // Tabs are counted from 1 and children from 0, so tab 3 is Child(2). A step follows so that
    // the new page is drawn.
    void ChooseTab(int tab) {
        Tap(bottom["Tabs/Grid"].Child(tab - 1));
        Step();
    }

    FakeLink link;
    ui::View panel;
    ui::View bottom;
};

TEST_F(ZeroYuanGiftPanelTest, EachStageOfAGiftShowsItsLineAndButtons) {
    // One row holds the state to set up and what the bottom group must then show. An empty `claim`
    // means that the button is hidden; an empty `line` means hidden or merely blank, as decided in
    // the loop.
    struct Case {
        const char* what;
        u8 tab;
        const char* window;
        State gift;
        State rebate;
        u16 level;
        std::string line;  // "BottomGroup/MoneyCount", when it shows
        bool buy;
        std::string claim;  // the claim button's caption, when it shows
        bool offSale;
        bool rebateTaken;
    };
    // The days left are those needed less those reached: 7 - 5 = 2 and 7 - 3 = 4, while 9 of 7
    // stops at 0. The free rebate that is due reports no login days at all, so the completed flag
    // decides and not the count. In the last row the sale is over as well, so the sold-out text
    // and the rebate's own mark show together.
    const Case cases[] = {
        {"free, below its level", 1, kOnSale, {}, {}, 50, "Free from level 60", false, "", false, false},
        {"free, level reached", 1, kOnSale, {}, {}, 60, "", false, "Claim", false, false},
        {"free gift taken, rebate running",
         1,
         kOnSale,
         {.rewardCount = 1, .claimed = true},
         {.loginDays = 5},
         60,
         "Back in 2 days",
         false,
         "",
         false,
         false},
        {"free gift taken, rebate due",
         1,
         kOnSale,
         {.rewardCount = 1, .claimed = true},
         {.completed = true},
         60,
         "",
         false,
         "Claim rebate",
         false,
         false},
        {"on sale", 2, kOnSale, {}, {}, 50, "Pay 98 diamonds now and get every one back", true, "", false, false},
        {"off sale", 2, kOver, {}, {}, 50, "Pay 98 diamonds now and get every one back", false, "", true, false},
        {"bought, 3 of 7 days",
         2,
         kOnSale,
         {.rewardCount = 1},
         {.loginDays = 3},
         50,
         "Back in 4 days",
         false,
         "",
         false,
         false},
        {"bought, days beyond those needed",
         2,
         kOnSale,
         {.rewardCount = 1},
         {.loginDays = 9},
         50,
         "Back in 0 days",
         false,
         "",
         false,
         false},
        {"rebate due",
         2,
         kOnSale,
         {.rewardCount = 1},
         {.completed = true, .loginDays = 7},
         50,
         "",
         false,
         "Claim rebate",
         false,
         false},
        {"rebate taken",
         2,
         kOver,
         {.rewardCount = 1},
         {.rewardCount = 1, .completed = true, .claimed = true},
         50,
         "",
         false,
         "",
         true,
         true},
    };
    for (const Case& c : cases) {
        // The reset removes the statuses of the case before. Definitions then go in ahead of the
        // statuses that refer to them.
        DynTaskManager::Inst().Reset();
        GiveMainPlayer({.level = c.level});
        // Both gifts are defined in each case so that both tabs exist; the window under test goes
        // to the chosen one.
        Define(1, c.tab == 1 ? c.window : kOnSale);
        Define(2, c.tab == 2 ? c.window : kOnSale);
        Set(kGift, c.tab, c.gift);
        Set(kRebate, c.tab, c.rebate);
        OpenPanel();
        // The panel opens on the first tab, so a tap is needed just for the others.
        if (c.tab != 1) ChooseTab(c.tab);

        EXPECT_EQ(bottom["Level"]->active(), c.tab == 1) << c.what;
        EXPECT_EQ(bottom["Ingots"]->active(), c.tab != 1) << c.what;
        // The line also stays active while the rebate is incomplete, even with nothing to say. The
        // free gift at level 60 is such a case: active, with an empty text. Once the rebate is
        // completed, an empty line is hidden.
        EXPECT_EQ(bottom["MoneyCount"]->active(), !c.line.empty() || !c.rebate.completed) << c.what;
        if (bottom["MoneyCount"]->active()) {
            EXPECT_EQ(TextIn(bottom["MoneyCount"]), c.line) << c.what;
        }
        EXPECT_EQ(bottom["BuyBtn"]->active(), c.buy) << c.what;
        EXPECT_EQ(bottom["ObtainBtn"]->active(), !c.claim.empty()) << c.what;
        if (!c.claim.empty()) {
            EXPECT_EQ(TextIn(bottom["ObtainBtn/Label"]), c.claim) << c.what;
        }
        EXPECT_EQ(bottom["LabDesc"]->active(), c.offSale) << c.what;
        if (c.offSale) {
            EXPECT_EQ(TextIn(bottom["LabDesc"]), "Sold out") << c.what;
        }
        EXPECT_EQ(bottom["Desc"]->active(), c.rebateTaken) << c.what;
        // This holds for the free gift too, which has no price, so the 98 is what the rebate pays
        // back and not what the gift costs.
        EXPECT_EQ(TextIn(bottom["IngotsValue"]), "98") << c.what;
        ClosePanel(PanelEnum::ZeroYuanGiftPanel);
        Step();
    }
}

TEST_F(ZeroYuanGiftPanelTest, TheTabsNameTheGiftsAndTheSurplusOnesGo) {
    Define(1);
    Define(2);
    Define(3);
    // A gift without a price or a rebate.
    DynTaskManager::Inst().UpdateDynTaskData(
        {{.type = kGift, .subtype = 4, .name = "Gift 4", .limitServerTime = kOnSale}});
    OpenPanel();
    const ui::View tabs = bottom["Tabs/Grid"];
    EXPECT_THAT(ShownTexts(tabs, "Lab"), ElementsAre("Gift 1", "Gift 2", "Gift 3", "Gift 4"));
    // The grid has more tabs than the four gifts need, and the fifth must be switched off.
    EXPECT_FALSE(tabs.Child(4)->active()) << "a tab without a gift would select nothing";
    EXPECT_TRUE(NodeAs<ui::Toggle>(tabs.Child(0))->value());
    EXPECT_EQ(TextIn(bottom["Ingots"]), "") << "the free gift has no price";

    ChooseTab(3);
    // Choosing the third tab must also release the first, so that one toggle is on at a time.
    EXPECT_FALSE(NodeAs<ui::Toggle>(tabs.Child(0))->value());
    EXPECT_TRUE(NodeAs<ui::Toggle>(tabs.Child(2))->value());
    EXPECT_EQ(TextIn(bottom["Ingots"]), "98");
    Audit(PanelEnum::ZeroYuanGiftPanel, "Tab3");

    // Nothing of the gift before stays.
    ChooseTab(4);
    // The tab before showed a price of 98, so a text left over from it would be caught here. This
    // gift has no rebate either, which leaves the value and the line empty, yet it is on sale and
    // keeps its buy button.
    EXPECT_EQ(TextIn(bottom["Ingots"]), "");
    EXPECT_EQ(TextIn(bottom["IngotsValue"]), "");
    EXPECT_EQ(TextIn(bottom["MoneyCount"]), "");
    EXPECT_FALSE(bottom["ObtainBtn"]->active());
    EXPECT_TRUE(bottom["BuyBtn"]->active());
}

TEST_F(ZeroYuanGiftPanelTest, ClaimsGoToTheGiftOrItsRebateAndBuyingAsksForOne) {
    // Level 60 meets the free gift's condition, so its claim button is there from the start.
    GiveMainPlayer({.level = 60, .money = {{MoneyType::Diamond, 1000}}});
    Define(1);
    Define(2);
    OpenPanel();
    link.TakeSent();
    ExpectClaim(kGift, 1);

    // Once the free gift is taken the button serves its rebate.
    Set(kGift, 1, {.rewardCount = 1, .claimed = true});
    // The gift is marked as taken and its rebate as completed before the step, so the button is
    // drawn from both together.
    Set(kRebate, 1, {.completed = true});
    Step();
    ExpectClaim(kRebate, 1);

    ChooseTab(2);
    Tap(bottom["BuyBtn"]);
    Step();
    // Buying has a message of its own with a count, unlike a claim; one tap must ask for a single
    // gift.
    const auto bought = link.Take<C2SDynTaskBuyMsg>();
    ASSERT_EQ(bought.size(), 1);
    EXPECT_EQ(bought[0].type, kGift);
    EXPECT_EQ(bought[0].subtype, 2);
    EXPECT_EQ(bought[0].count, 1);

    // A bought gift is known by its reward count alone, without the claimed flag that the free
    // gift carries above. Its claim must go to the rebate in both cases.
    Set(kGift, 2, {.rewardCount = 1});
    Set(kRebate, 2, {.completed = true});
    Step();
    ExpectClaim(kRebate, 2);
}

TEST_F(ZeroYuanGiftPanelTest, AClaimWhoseConditionsFailSendsNothing) {
    GiveMainPlayer({.level = 60});
    Define(1);
    OpenPanel();
    // The level drops after the button was drawn for level 60, so the tap reaches a button whose
    // condition no longer holds. The check has to be made again at the moment of the claim.
    GiveMainPlayer({.level = 50});
    link.TakeSent();
    Tap(bottom["ObtainBtn"]);
    Step();
    EXPECT_THAT(link.Take<C2SDynTaskRewardMsg>(), IsEmpty());
    EXPECT_EQ(ShownNotices().size(), 1) << "the check's own refusal";
}

TEST_F(ZeroYuanGiftPanelTest, TheModelStandsByTabAndATitleShowsItsBanner) {
    Define(1);
    Define(2);
    Define(3);
    Define(4);
    Define(5);
    // This preview is a title, shown as a flat picture, while the gifts before it use the default
    // preview with a model.
    Define(6, kOnSale, /*preview=*/1252);
    OpenPanel();
    const ui::View holder = panel["ModelShow"];
    EXPECT_TRUE(holder->active());
    EXPECT_FLOAT_EQ(holder->localScale().x, 0.2F);
    EXPECT_NEAR(holder->localEulerAngles().y, 135, 0.01);
    EXPECT_EQ(SpriteIn(bottom["Tomorrow"]), "0YuanTitle2");

    ChooseTab(4);
    // Gift 4 has the same preview as gift 1, so the new size and angle come from the tab and not
    // from the model.
    EXPECT_FLOAT_EQ(holder->localScale().x, 0.5F);
    EXPECT_NEAR(holder->localEulerAngles().y, 45, 0.01);
    // The first tab's model has to be removed before the new one is put in; otherwise this would
    // be 2.
    EXPECT_EQ(holder->childCount(), 1) << "one model at a time";

    ChooseTab(6);
    EXPECT_EQ(SpriteIn(bottom["Tomorrow"]), "0YuanTitle3");
    // A title has no model to stand in the holder, so the holder goes off and the banner takes its
    // place.
    EXPECT_FALSE(holder->active());
    EXPECT_TRUE(bottom["ShapeTitle"]->active());
    EXPECT_EQ(SpriteIn(bottom["ShapeTitle"]), "TitleBanner2");
    EXPECT_FALSE(bottom["ShapeSprite"]->active());
}

TEST_F(ZeroYuanGiftPanelTest, TheBannerStandsClearBelowTheTitlePicture) {
    for (u8 gift = 1; gift <= 6; ++gift) Define(gift);
    OpenPanel();
    // The first and the last tab are measured, since the banner can change with the tab.
    for (const int tab : {1, 6}) {
        ChooseTab(tab);
        // y grows upwards, so the gap runs from the title's lower edge, y, down to the banner's
        // upper edge, max().y. A title at 200 over a banner ending at 190 leaves 10 and passes; an
        // overlap would give a negative gap.
        const Rect title = ui::ScreenRect(*bottom["Title"].node());
        const Rect banner = ui::ScreenRect(*bottom["Tomorrow"].node());
        // Both pictures are words drawn with an outline, which reaches to their edges.
        EXPECT_GE(title.y - banner.max().y, 8) << "tab " << tab;
    }
}

}  // namespace
}  // namespace ombrix
