/*
 * Checks the open server panel: which tabs appear, what their pages list, where their buttons lead
 * and what they send. A test defines activities and their states directly in the shared
 * DynTaskManager, opens the panel at a tab and reads the widgets below the stored root. Subtype 0
 * of an activity is its header, which makes the tab appear; higher subtypes are the rows of its
 * page. Several tabs share one page, so many checks ask whether a switch of tabs or an update for
 * another activity leaves foreign content on it. Messages are collected from the fake link after
 * the ones sent on opening have been dropped.
 */
#include "engine/event/event_manager.h"
#include "game/net/account_data.h"
#include "game/net/records/task_records.h"
#include "game/net/messages/scene_messages.h"
#include "game/net/messages/task_messages.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/panel.h"
#include "host/ui/slider.h"
#include "host/ui/sprite.h"
#include "host/ui/toggle.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum DynTaskType;
using Tab = OpenServerTabType;

// The number of the fire ape's scene rule, used below to build the keys under which passed stages
// are stored.
constexpr u32 kFireApeRule = ToNumber(SceneRuleType::ChiYanMoCopymap);

class OpenServerTest : public PanelTest {
protected:
    // The activities are cleared before the test, since the manager is shared, and again in the
    // destructor, so that none reach the next test. The clock stands at 10:00 on the third
    // calendar day of the server.
    OpenServerTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-12 10:00");
        Player();
    }
    ~OpenServerTest() override { DynTaskManager::Inst().Reset(); }

    /// The main player, with the beast stages up to `passed` of the fire ape behind them.
    void Player(u32 passed = 0, u32 level = 90) {
        // The values reappear in the tests. Wing level 6 lies between the goals of 5 and 9, level
        // 90 is too low for a beast that asks for 100, and 1234 pay points are shown as 12
        // recharged, in whole hundreds.
        TestRole role{.level = static_cast<u16>(level),
                      .numericals = {{NumericalType::WingLevel, 0, 6},
                                     {NumericalType::PassLevelID, 0, 18},
                                     {NumericalType::BackpackGridCount, 0, 100},
                                     {NumericalType::MiscNumerical, ToNumber(MiscType::DailyPayPoint), 1234}}};
        // One entry for each passed stage. The key holds the rule above the low eight bits and the
        // stage in them, so stage 3 is rule * 256 + 3. The shift binds tighter than the bar, so no
        // brackets are needed.
        for (u32 stage = 1; stage <= passed; ++stage)
            role.numericals.push_back({NumericalType::RuleEntered, kFireApeRule << 8 | stage, 1});
        GiveMainPlayer(role);
    }

    /// An activity that runs on `days` of the server's life; today is the server's third day.
    static void Define(StDynTaskData activity, std::string days = "o1-o9") {
        // Overwrites any window set in the activity itself; the days have to be passed as the
        // second argument.
        activity.limitServerTime = std::move(days);
        DynTaskManager::Inst().UpdateDynTaskData({activity});
    }
    // The row that announces an activity. Without it the other rows of the type do not bring up
    // their tab.
    static void Header(DynTaskType type, std::string days = "o1-o9") { Define({.type = type, .subtype = 0}, days); }
    // Progress and purchases as the server would report them. A row counts as done by `completed`,
    // which is passed separately and not worked out from `progress`.
    static void State(DynTaskType type, u8 subtype, bool completed, std::vector<StTaskProgress> progress = {},
                      u32 bought = 0) {
        DynTaskManager::Inst().UpdateTaskData({.status = {.type = type, .subtype = subtype, .rewardCount = bought,
                                                          .completed = completed, .progress = std::move(progress)}});
    }
    // A plain row with a fixed target and reward, for tests that care about its text, its state or
    // its window.
    static void Row(DynTaskType type, u8 subtype, std::string desc, bool completed, std::string days = "o1-o9") {
        Define({.type = type, .subtype = subtype, .targets = "1|=100", .rewards = "$2|50", .desc = std::move(desc)},
               std::move(days));
        State(type, subtype, completed);
    }

    ui::View OpenAt(Tab tab) {
        root = Open(PanelEnum::OpenServerPanel, {tab})["Panel"];
        // Drops what opening the panel has sent, so a later Take returns just what the test's own
        // taps caused.
        link.TakeSent();
        return root;
    }
    // Finds the tab whose toggle is shown and on and whose page is visible. The page alone would
    // not do: tabs 5 and 6 share ChiYanMoGroup, and 4, 7, 8 and 9 share ContinuousPayGroup. The
    // names stand in the order of the toggles and of the enum, and the index is not checked, so a
    // new tab needs its entry here.
    Tab ShownTab() const {
        for (int index = 0; index < root["Toggles/Grid"]->childCount(); ++index) {
            const ui::View group = root[std::array{"AdvanceGroup", "AdvanceRankGroup", "DiscountMallGroup",
                                                   "AccumulateGroup", "ContinuousPayGroup", "ChiYanMoGroup",
                                                   "ChiYanMoGroup", "ContinuousPayGroup", "ContinuousPayGroup",
                                                   "ContinuousPayGroup", "FirstRechargeGroupBuyGroup"}[index]];
            if (IsShown(root["Toggles/Grid"].Child(index)) && IsShown(group) &&
                root["Toggles/Grid"].Child(index)->Get<ui::Toggle>()->value())
                return static_cast<Tab>(index);
        }
        // One past the last index, 10, so it equals no tab in the list and a comparison with an
        // expected one fails.
        return static_cast<Tab>(11);
    }
    ui::View Grid(std::string_view page) const { return root[page]["ScrollView/Grid"]; }

    // A missing widget counts as hidden. The test for it comes first because node() is
    // dereferenced after it.
    static bool IsShown(ui::View widget) { return widget && ui::IsShown(*widget.node()); }

    FakeLink link;
    ui::View root;
};

TEST_F(OpenServerTest, TabsShowWhileTheirEventRunsAndAHiddenTabPassesItsTurnOn) {
    // Every ranking has ended or was never announced, so the ranking tab goes and the shop after it shows.
    Header(MountRank, "o1-o1");
    // This ranking runs today, but it has a row and no header, so it does not count as announced.
    Define({.type = GuardingRank, .subtype = 1});
    Header(DiscountMall);
    Header(JinChiDaPeng);
    // The fire ape asks for level 100 of its players; the golden roc asks nothing.
    Define({.type = ChiYanMo, .subtype = 0, .needNumerical = "#1|100"});
    // Rows without a header never show their tab.
    Row(AddUpCharge, 1, "Recharge", true);
    // The play goals' first running row names the picture of their tab.
    Header(PlayMethodTarget);
    // Ended on day 1, so its TagRed must be passed over for the TagGold of the next row, which
    // still runs.
    Row(PlayMethodTarget, 1, "Ended;TagRed", false, "o1-o1");
    Row(PlayMethodTarget, 2, "Arena;TagGold", false);
    OpenAt(Tab::AdvanceRank);

    const ui::View toggles = root["Toggles/Grid"];
    EXPECT_FALSE(IsShown(toggles["AdvanceReward"]));
    EXPECT_FALSE(IsShown(toggles["AdvanceRank"]));
    EXPECT_TRUE(IsShown(toggles["DiscountMall"]));
    EXPECT_FALSE(IsShown(toggles["LeijiCharge"]));
    EXPECT_FALSE(IsShown(toggles["ChiYanMo"]));
    EXPECT_TRUE(IsShown(toggles["JinChiDaPeng"]));
    EXPECT_EQ(SpriteIn(toggles["PlayMethodTarget"]), "TagGold");
    EXPECT_TRUE(IsShown(root["DiscountMallGroup"]));
    // The panel was asked for the ranking, tab 1, which is hidden. The turn passes to tab 2, the
    // shop.
    EXPECT_EQ(ShownTab(), Tab::DiscountMall);
}

TEST_F(OpenServerTest, AGrowthRewardIsClaimedWhenReachedAndItsGoButtonLeadsToItsLine) {
    Header(OpenAdvanceReward);
    Define({.type = OpenAdvanceReward, .subtype = 1, .targets = "25|&23|@23|=5", .rewards = "$2|50",
            .icon = "Your wings: level {0}", .desc = "Wings at level 5"});
    // Wing level 6 has reached 5 but not 9, and the states agree with that: the first row offers
    // its claim, the second the way to the goal.
    State(OpenAdvanceReward, 1, true);
    Define({.type = OpenAdvanceReward, .subtype = 2, .targets = "25|&23|@23|=9", .rewards = "$2|90",
            .desc = "Wings at level 9"});
    State(OpenAdvanceReward, 2, false);
    OpenAt(Tab::AdvanceReward);

    const ui::View grid = Grid("AdvanceGroup");
    EXPECT_EQ(TextIn(root["AdvanceGroup/CurrentLevel"]), "Your wings: level 6");
    EXPECT_EQ(TextIn(grid.Child(0)["ObtainBtn/Label"]), "Claim");
    EXPECT_EQ(TextIn(grid.Child(1)["ObtainBtn/Label"]), "Go");
    EXPECT_FALSE(TextIn(root["AdvanceGroup/ActivationTime"]).empty());

    Tap(grid.Child(1)["ObtainBtn"]);
    // The button of an unfinished row is a way to the goal and must not send a claim.
    EXPECT_TRUE(link.Take<C2SDynTaskRewardMsg>().empty());
    Tap(grid.Child(0)["ObtainBtn"]);
    const auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims.front().type, OpenAdvanceReward);
    EXPECT_EQ(claims.front().subtype, 1);

    Tap(root["AdvanceGroup/GotoBtn"]);
    Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::OpenServerPanel));
    EXPECT_TRUE(HasPanelOpened(PanelEnum::PlayerPanel));
}

TEST_F(OpenServerTest, TheTitlePictureStandsInsideThePagesWell) {
    Header(OpenAdvanceReward);
    Row(OpenAdvanceReward, 1, "Wings at level 5", false);
    OpenAt(Tab::AdvanceReward);
    ASSERT_TRUE(IsShown(root["TitleBg"]));
    const Rect title = ui::ScreenRect(*root["TitleBg"].node());
    const Rect well = ui::ScreenRect(*root["DragBg"].node());
    // Taking the smallest of the three gaps asks for at least 6 at the left, at the right and at
    // the edge with the greater y. A negative gap would mean that the title sticks out.
    EXPECT_GE(std::min({title.x - well.x, well.max().x - title.max().x, well.max().y - title.max().y}), 6);
}

TEST_F(OpenServerTest, SharedPageRowsReadTheirProgressAndTheBestPlace) {
    Header(ContinuousCharge);
    Define({.type = ContinuousCharge, .subtype = 1, .targets = "68|=7", .desc = "Recharge on 7 days "});
    State(ContinuousCharge, 1, false, {{TaskTargetType::RechargeDay, 0, 0, 3}});
    Header(PlayMethodTarget);
    for (u8 subtype = 1; subtype <= 3; ++subtype) {
        Define({.type = PlayMethodTarget, .subtype = subtype, .targets = "14|=10", .icon = "Best place: {0}",
                .desc = "Arena"});
    }
    // The best place is the lowest number, 4. It stands in the middle row, so taking the first or
    // the last one would not pass.
    State(PlayMethodTarget, 1, false, {{TaskTargetType::RankList, 0, 0, 7}});
    State(PlayMethodTarget, 2, false, {{TaskTargetType::RankList, 0, 0, 4}});
    State(PlayMethodTarget, 3, false, {{TaskTargetType::RankList, 0, 0, 9}});
    OpenAt(Tab::LianXuCharge);

    EXPECT_EQ(TextIn(Grid("ContinuousPayGroup").Child(0)["Lab"]), "Recharge on 7 days 3/7");
    EXPECT_EQ(TextIn(root["ContinuousPayGroup/GotoBtn/Label"]), "Recharge now");
    // Both tabs use the same page, so its button label, title picture and rows have to be swapped
    // on the switch.
    Tap(root["Toggles/Grid/PlayMethodTarget"]);
    EXPECT_EQ(TextIn(root["ContinuousPayGroup/GotoBtn/Label"]), "Best place: 4");
    EXPECT_TRUE(IsShown(root["ContinuousPayGroup/PlayTitleImg"]));
    EXPECT_FALSE(IsShown(root["ContinuousPayGroup/LianxuTitleImg"]));
    // The streak's one row is hidden, not left to be claimed on the goals' page.
    EXPECT_EQ(ShownTexts(Grid("ContinuousPayGroup"), "Lab").size(), 3u);
}

TEST_F(OpenServerTest, TheCountdownFollowsTheShownTabAndHiddenPagesStayAsTheyAre) {
    Header(OpenAdvanceReward);
    Row(OpenAdvanceReward, 1, "Growth", false, "o1-o9");
    Header(DiscountMall);
    // The header runs through day 9 but this row ends with day 3, so the countdown shows which of
    // the two windows it uses: the row's.
    Define({.type = DiscountMall, .subtype = 1, .needCapitals = "$1|80", .rewards = "1005|1", .maxCount = 2},
           "o1-o3");
    OpenAt(Tab::AdvanceReward);
    const std::string growthTime = TextIn(root["AdvanceGroup/ActivationTime"]);

    Tap(root["Toggles/Grid/DiscountMall"]);
    const std::string shopTime = TextIn(root["DiscountMallGroup/ActivationTime"]);
    EXPECT_EQ(shopTime, "Event ends in 14h 0m");
    // 14 hours are left of day 3, and days 4 to 9 add six whole days.
    EXPECT_EQ(growthTime, "Event ends in 6d 14h");

    // Back on the growth rewards, a shop update leaves the countdown with the growth rewards.
    Tap(root["Toggles/Grid/AdvanceReward"]);
    Dispatch<EventTypes::UpdateDynTask>(DiscountMall, Subtype(1));
    StepFor(1000);
    // One second takes 6d 14h 0m to 6d 13h 59m 59s, so the hour shown changes at once. That proves
    // the countdown still runs on this page.
    EXPECT_EQ(TextIn(root["AdvanceGroup/ActivationTime"]), "Event ends in 6d 13h");
    EXPECT_EQ(TextIn(root["DiscountMallGroup/ActivationTime"]), shopTime);
}

TEST_F(OpenServerTest, ShopRowsShowTheirDiscountAndTheirPurchasesLeft) {
    Header(DiscountMall);
    // The icon is the price before the discount: 80 of 100 gives "8.0/10". The second row has no
    // icon, so it shows neither an old price nor a discount.
    Define({.type = DiscountMall, .subtype = 1, .needCapitals = "$1|80", .rewards = "1005|1", .maxCount = 2,
            .icon = "100"});
    Define({.type = DiscountMall, .subtype = 2, .needCapitals = "$1|80", .rewards = "1005|1", .maxCount = 2});
    // Two bought of at most two, so the row is sold out and moves behind subtype 3. The grid order
    // is 1, 3, 2.
    State(DiscountMall, 2, false, {}, 2);
    Define({.type = DiscountMall, .subtype = 3, .needNumerical = "#3|8", .needCapitals = "$1|50",
            .rewards = "1001|1", .maxCount = 1, .desc = "From VIP {0}"});
    OpenAt(Tab::DiscountMall);

    const ui::View grid = Grid("DiscountMallGroup");
    const ui::View first = grid.Child(0);
    EXPECT_EQ(TextIn(first["OriginalPrice/PriceLab"]), "100");
    EXPECT_EQ(TextIn(first["Price/PriceLab"]), "80");
    EXPECT_EQ(TextIn(first["DiscountLab"]), "8.0/10 of the price");
    EXPECT_EQ(TextIn(first["IconItem/ItemNameLab"]), "Bought 0/2");
    EXPECT_FALSE(IsShown(first["Desc"]));
    // Sold out rows go last.
    const ui::View locked = grid.Child(1);
    EXPECT_TRUE(IsShown(locked["Desc"]));
    EXPECT_EQ(TextIn(locked["Desc"]), "From VIP 8");
    EXPECT_FALSE(IsShown(locked["BuyBtn"]));
    const ui::View soldOut = grid.Child(2);
    EXPECT_FALSE(IsShown(soldOut["OriginalPrice"]));
    EXPECT_FALSE(IsShown(soldOut["DiscountLab"]));
    EXPECT_TRUE(IsShown(soldOut["Purchased"]));
    EXPECT_FALSE(IsShown(soldOut["BuyBtn"]));

    // The purchase needs a player who can pay the 80. Replacing the player may send messages of
    // its own, so these are dropped before the tap.
    GiveMainPlayer({.money = {{MoneyType::Diamond, 500}}});
    link.TakeSent();
    Tap(first["BuyBtn"]);
    const auto bought = link.Take<C2SDynTaskBuyMsg>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought.front().subtype, 1);
}

TEST_F(OpenServerTest, GroupBuysListTheChosenTierAndItsUpdatesOnly) {
    Header(FirstTuanGou10);
    Row(FirstTuanGou10, 1, "Ten buyers", false);
    Row(FirstTuanGou20, 1, "Twenty buyers", true);
    Row(FirstTuanGou20, 2, "Twenty buyers, you too", true);
    OpenAt(Tab::FirstTuanGou);

    const ui::View grid = Grid("FirstRechargeGroupBuyGroup");
    // The fixture's 1234 pay points, in whole hundreds.
    EXPECT_EQ(TextIn(root["FirstRechargeGroupBuyGroup/RechargeCount"]), "Recharged today: 12");
    EXPECT_EQ(ShownTexts(grid, "Lab"), std::vector<std::string>{"Ten buyers"});
    EXPECT_EQ(TextIn(grid.Child(0)["ObtainBtn/Label"]), "Not yet");

    // A change to another tier leaves the tier on show alone.
    Row(FirstTuanGou10, 2, "Ten buyers again", false);
    // The row added just above belongs to the tier on show and is not listed yet. If this event
    // for the other tier redrew the list, the row would appear and the next check would fail.
    Dispatch<EventTypes::UpdateDynTask>(FirstTuanGou20, Subtype(1));
    EXPECT_EQ(ShownTexts(grid, "Lab"), std::vector<std::string>{"Ten buyers"});

    Tap(root["FirstRechargeGroupBuyGroup/GroupBuyTabs/Grid/Tabs20"]);
    EXPECT_EQ(ShownTexts(grid, "Lab"), (std::vector<std::string>{"Twenty buyers", "Twenty buyers, you too"}));

    // An unfinished group buy leads to the recharge.
    Tap(root["FirstRechargeGroupBuyGroup/GroupBuyTabs/Grid/Tabs10"]);
    Tap(grid.Child(0)["ObtainBtn"]);
    Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::OpenServerPanel));
    // Either panel is accepted as the way to a recharge; the test does not fix which one opens.
    EXPECT_TRUE(HasPanelOpened(PanelEnum::PayPanel) || HasPanelOpened(PanelEnum::FirstRechargePanel));
}

// One state of the ten beast stages, shown in halves of five. `chosen` is the stage after the last
// one passed, at most 10. `litIcons` counts the passed stages in the half on show. The slider fits
// (lit - 1) / 4: three lit give 0.5, five give 1, and none gives 0. `challenge` is false once the
// tenth stage is passed.
struct BeastCase {
    u32 passed;
    i32 chosen;
    bool secondHalf;
    int litIcons;
    float slider;
    bool challenge;
};

TEST_F(OpenServerTest, TheBeastPageChoosesTheNextStageAndShowsItsHalf) {
    // The description has ten entries, one for each stage. The definition stays the same for the
    // three cases; just the player's passes change.
    Define({.type = ChiYanMo,
            .subtype = 0,
            .mailContent = "1500",
            .icon = "1024|2",
            .desc = "1001|5;1002|5;1003|5;1004|5;1005|2;1011|5;1012|5;1013|5;1014|5;1024|1"});
    for (const BeastCase& c : {BeastCase{3, 4, false, 3, 0.5f, true}, BeastCase{5, 6, true, 0, 0, true},
                               BeastCase{10, 10, true, 5, 1, false}}) {
        SCOPED_TRACE(c.passed);
        // Has to come before the panel opens, because the stage is chosen on opening. With five
        // passed the next is 6, which already lies in the second half.
        Player(c.passed);
        OpenAt(Tab::ChiYanMo);
        const ui::View top = root["ChiYanMoGroup/ChiYanMoPanelComponent/TopGroup"];
        EXPECT_EQ(TextIn(top["PassTitle"]), "Stage " + std::to_string(c.chosen));
        EXPECT_TRUE(IsShown(top["PassGroup/Grid"].Child(c.chosen - 1)["Opt"]));
        // The stage list is one strip seen through a clipping window; an offset of 588 brings
        // stages 6 to 10 into view. Each half offers just the arrow that leads to the other.
        EXPECT_EQ(top["PassGroup"]->Get<ui::Panel>()->clipOffset().x, c.secondHalf ? 588 : 0);
        EXPECT_EQ(IsShown(top["LeftBtn"]), c.secondHalf);
        EXPECT_EQ(IsShown(top["RightBtn"]), !c.secondHalf);
        int lit = 0;
        // A white tint marks a lit icon. The five icons are reused for both halves, so stage 6 is
        // the first icon again.
        for (int j = 0; j < 5; ++j) lit += top["PassIconGroup"].Child(j)->Get<ui::Sprite>()->tint() == kWhite ? 1 : 0;
        EXPECT_EQ(lit, c.litIcons);
        EXPECT_FLOAT_EQ(top["PassSlider"]->Get<ui::Slider>()->value(), c.slider);
        EXPECT_EQ(IsShown(top["ChallengeBtn"]), c.challenge);
        EXPECT_EQ(IsShown(top["Finish"]), !c.challenge);
        UIManager::Inst().ClosePanel(PanelEnum::OpenServerPanel, false);
        Step();
    }
}

TEST_F(OpenServerTest, ALaterStageIsLockedTheNextOneIsChallengedAndTheOtherBeastStartsAfresh) {
    Define({.type = ChiYanMo, .subtype = 0, .mailContent = "1500", .desc = "1001|5;1002|5;1003|5;1004|5;1005|2;"
                                                                           "1011|5;1012|5;1013|5;1014|5;1024|1"});
    Define({.type = JinChiDaPeng, .subtype = 0, .mailContent = "1501", .desc = "1011|5;1012|5;1013|5;1014|5;1005|2;"
                                                                               "1001|5;1002|5;1003|5;1004|5;1023|1"});
    Player(5);
    OpenAt(Tab::ChiYanMo);
    const ui::View top = root["ChiYanMoGroup/ChiYanMoPanelComponent/TopGroup"];
    // With five passed, stage 6 is next and 7 is still locked. It can be chosen to look at, which
    // takes the mark off 6, but not challenged.
    Tap(top["PassGroup/Grid/Stage7"]);
    EXPECT_TRUE(IsShown(top["UnChallengeBtn"]));
    EXPECT_FALSE(IsShown(top["ChallengeBtn"]));
    EXPECT_FALSE(IsShown(top["PassGroup/Grid/Stage6/Opt"]));

    Tap(top["PassGroup/Grid/Stage6"]);
    Tap(top["ChallengeBtn"]);
    const auto entries = link.Take<C2SSceneRuleEnterMsg>();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().ruleType, SceneRuleType::ChiYanMoCopymap);
    // The message carries the stage number, counted from 1, and not the position in the grid.
    EXPECT_EQ(entries.front().index, 6);

    // The golden roc shares the stage items: none of the fire ape's passes stays on them.
    Tap(root["Toggles/Grid/JinChiDaPeng"]);
    // Passes are stored under the rule of their beast, and the player has none for this one, so it
    // begins at stage 1. The strip must also return from the second half, where the fire ape left
    // it.
    EXPECT_EQ(TextIn(top["PassTitle"]), "Stage 1");
    EXPECT_FALSE(IsShown(top["PassGroup/Grid/Stage1/Effect"]));
    EXPECT_FALSE(IsShown(top["PassGroup/Grid/Stage6/Opt"]));
    EXPECT_EQ(top["PassGroup"]->Get<ui::Panel>()->clipOffset().x, 0);
    EXPECT_TRUE(IsShown(top["RightBtn"]));
    EXPECT_FALSE(IsShown(top["LeftBtn"]));
    EXPECT_FLOAT_EQ(top["PassSlider"]->Get<ui::Slider>()->value(), 0);
}

}  // namespace
}  // namespace ombrix
