/*
 * Checks two dialogs, the first-defeat rewards of the star lodges and the ranking of one kind, by
 * pushing server messages through the fake link and reading the rows. The reward rows follow the
 * task manager and the ranking rows follow the cache of the rank list manager; both managers are
 * singletons that live apart from the panels. Each fixture loads its tables, makes the player and
 * wraps the opening in an Open of its own. That name hides the one in PanelTest, so a test that
 * needs the plain opening has to name PanelTest.
 */
#include "game/net/messages.h"
#include "game/player/task_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/types/task_enums.h"
#include "game/view/ui/rows.h"
#include "host/ui/button.h"
#include "host/ui/label.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

constexpr u16 kStarLodge = 31640;  // the first-defeat tasks of the star lodges are 31640 to 31644

class FirstClearanceTest : public PanelTest {
protected:
    FirstClearanceTest() {
        LoadSampleTables();
        TaskManager::Inst().Reset();  // its tasks point into the tables just loaded
        GiveMainPlayer();
    }

    // The two arguments narrow the dialog to the star lodges' tasks, and the returned grid holds
    // one row for each.
    ui::View Open() {
        return PanelTest::Open(PanelEnum::FirstClearancePanel,
                               {TaskType::Achievement, TaskSubType::XingXiuFirstPass})["Panel/ScrollView/Grid"];
    }

    FakeLink link;
};

TEST_F(FirstClearanceTest, ARowShowsWhetherItsRewardWaitsIsClaimedOrCannotBeClaimedYet) {
    // After the id come whether the task is finished and whether its reward is claimed. The server
    // names three tasks here, yet five rows follow, for 31640 to 31644.
    link.Push(S2CTaskListMsg{{{kStarLodge, false}, {kStarLodge + 1, true}, {kStarLodge + 2, true, true}}});
    const ui::View rows = Open();
    ASSERT_EQ(rows->childCount(), 5);

    struct Case {
        int row;
        bool buttonShown;
        bool touchable;
        std::string label;
        bool claimedMark;
    };
    // Row 0 is unfinished, row 1 waits for its claim and row 2 has been claimed. The colour code
    // belongs to the claimable label; row 2 has plain text on a button that is hidden.
    const Case kCases[]{{0, true, false, "Unfinished", false},
                        {1, true, true, "[751600]Claim[-]", false},
                        {2, false, false, "Claim", true}};
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.row);
        const ui::View row = rows.Child(test.row);
        EXPECT_EQ(row["ObtainBtn"]->active(), test.buttonShown);
        EXPECT_EQ(row.Find<ui::Button>("ObtainBtn")->enabled(), test.touchable);
        EXPECT_EQ(row.Find<ui::Label>("ObtainBtn/Label")->text(), test.label);
        EXPECT_EQ(row["RewardImg"]->active(), test.claimedMark);
    }
}

TEST_F(FirstClearanceTest, AClaimChangesOnlyItsOwnRowAndOnlyOnceTheServerConfirmsIt) {
    link.Push(S2CTaskListMsg{{{kStarLodge, true}, {kStarLodge + 1, true}}});
    const ui::View rows = Open();
    link.TakeSent();

    Tap(rows.Child(1)["ObtainBtn"]);
    // One tap sends one request, and the button stays until the server's confirmation is pushed
    // below.
    ASSERT_EQ(link.Take<C2STaskRewardMsg>().size(), 1u);
    EXPECT_TRUE(rows.Child(1)["ObtainBtn"]->active());

    // A claim of another kind of task changes no row.
    link.Push(S2CTaskListMsg{{{31600, true}}});
    link.Push(S2CTaskRewardMsg{31600});
    // Pushed last, so the checks after it cover both confirmations at once: row 0 is untouched by
    // either, and row 1 changes by its own.
    link.Push(S2CTaskRewardMsg{kStarLodge + 1});
    EXPECT_TRUE(rows.Child(0)["ObtainBtn"]->active());
    EXPECT_FALSE(rows.Child(0)["RewardImg"]->active());
    EXPECT_FALSE(rows.Child(1)["ObtainBtn"]->active());
    EXPECT_TRUE(rows.Child(1)["RewardImg"]->active());
}

TEST_F(FirstClearanceTest, WithoutBothArgumentsTheDialogStaysEmpty) {
    // First no arguments at all, then the type without its subtype.
    for (const Args& args : {Args{}, Args{TaskType::Achievement}}) {
        const ui::View rows = PanelTest::Open(PanelEnum::FirstClearancePanel, args)["Panel/ScrollView/Grid"];
        EXPECT_EQ(rows->childCount(), 0);
        // Closed and stepped so that the second set of arguments opens the dialog afresh.
        UIManager::Inst().ClosePanel(PanelEnum::FirstClearancePanel, false);
        host().Step();
    }
}

class CustomsRankTest : public PanelTest {
protected:
    CustomsRankTest() {
        // Place 1 earns 300 diamonds and three of item 1004, and places 2 to 10 earn 100 diamonds.
        // The table counts places from 1 while the messages count from 0, so Entry(0) belongs to
        // the first row.
        LoadSampleTables({{"dynamic", R"(
            type              subtype  minValue  maxValue  firstCapitals
            ArenaDailyReward  1        1         1         $Diamond|300;1004|3
            ArenaDailyReward  2        2         10        $Diamond|100
        )"}});
        GiveMainPlayer();
    }

    ui::View Open(RankListType type) {
        const ui::View panel = PanelTest::Open(PanelEnum::CustomsRankPanel, {type})["Panel"];
        // Emptied after the opening, because the opening sends requests of its own. The last test
        // is about those requests and therefore calls PanelTest::Open.
        link.TakeSent();
        return panel;
    }

    /// A row at a place from 0, with how far they came (when the ranking has that) and their power.
    static StRankListData Entry(u32 place, std::string name, std::vector<u32> datas) {
        // The level goes last, so {12, 900} becomes {12, 900, 100} and the arena's {900} becomes
        // {900, 100}. The power is next to last in both.
        datas.push_back(100);  // their level
        return {place + 100, 1, place, std::move(name), {""}, std::move(datas)};
    }
    /// The player's own row; the server sends place -1 for none.
    static StRankListData Own(i32 place, std::vector<u32> datas) {
        // The cast turns -1 into the largest u32, which has the same bits as an i32 of -1. The row
        // then gets the objectID 1001 whatever its place.
        StRankListData own = Entry(static_cast<u32>(place), "Tester", std::move(datas));
        own.objectID = 1001;
        return own;
    }
    void Rank(RankListType type, std::vector<StRankListData> rows) {
        link.Push(S2CRankListMsg{RankListArea::Server, type, std::move(rows)});
    }

    FakeLink link;
};

TEST_F(CustomsRankTest, ASecondListRedrawsTheRowsInPlaceAndHidesThoseLeftOver) {
    const ui::View panel = Open(RankListType::Tower);
    const ui::View rows = panel["RankGroup/ScrollView/Grid"];
    // The grid stays hidden until a first list arrives.
    EXPECT_FALSE(rows->active());
    Rank(RankListType::Tower, {Entry(0, "Lian", {12, 900}), Entry(1, "Bao", {9, 800}), Entry(2, "Shen", {7, 700})});
    ASSERT_TRUE(rows->active());
    EXPECT_THAT(ShownTexts(rows, "PassCount"), ElementsAre("12", "9", "7"));
    // Kept to prove further down that the new list reuses this node and does not build another.
    const Ref<Node> first = rows.Child(0);

    // A pushed list adds to the cached one, as Tao's does to Yue's below, so the cache is cleared
    // to let Yue's start a new list.
    RankListManager::Inst().ClearRankList();
    Rank(RankListType::Tower, {Entry(0, "Yue", {14, 950})});
    // Puts an empty entry between the two players: Tao is third in the cache but has to be drawn
    // second.
    RankListManager::Inst().AddPlayer(RankListArea::Server, RankListType::Tower, nullptr);
    Rank(RankListType::Tower, {Entry(1, "Tao", {3, 400})});
    // The empty entry leaves no gap: the next row takes its place and its stripe.
    EXPECT_THAT(ShownTexts(rows, "Name"), ElementsAre("Yue", "Tao"));
    EXPECT_THAT(ShownTexts(rows, "Power"), ElementsAre("950", "400"));
    EXPECT_EQ(rows.Child(0).node(), first);
    // The background goes by the drawn row, on for 0 and off for 1. Had the empty entry kept a
    // row, Tao would stand at 2.
    EXPECT_TRUE(rows.Child(0)["Bg"]->active());
    EXPECT_FALSE(rows.Child(1)["Bg"]->active());

    // Another ranking does not draw here.
    Rank(RankListType::TianTing, {Entry(0, "Feng", {1, 10})});
    EXPECT_THAT(ShownTexts(rows, "Name"), ElementsAre("Yue", "Tao"));
}

TEST_F(CustomsRankTest, TheOwnPlaceReadsUnrankedUntilThePlayerHasOne) {
    const ui::View panel = Open(RankListType::PassLevel);
    // These are the values before the server has answered.
    EXPECT_EQ(TextIn(panel["MyMsg/MyRankLevel/Value"]), "Unranked");
    EXPECT_EQ(TextIn(panel["MyMsg/MyRankCount/Value"]), "0");

    // An unranked player still has a result: the 6 is shown while the place is not.
    link.Push(S2CRankListIndexMsg{RankListArea::Server, RankListType::PassLevel, -1, Own(-1, {6, 500})});
    EXPECT_EQ(TextIn(panel["MyMsg/MyRankLevel/Value"]), "Unranked");
    EXPECT_EQ(TextIn(panel["MyMsg/MyRankCount/Value"]), "6");
    // Places count from 0 in the message, so 4 reads as 5.
    link.Push(S2CRankListIndexMsg{RankListArea::Server, RankListType::PassLevel, 4, Own(4, {6, 500})});
    EXPECT_EQ(TextIn(panel["MyMsg/MyRankLevel/Value"]), "5");
}

TEST_F(CustomsRankTest, TheArenaShowsEachPlacesDailyRewardInPlaceOfHowFarItCame) {
    const ui::View panel = Open(RankListType::Arena);
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Arena Ranking");
    EXPECT_EQ(TextIn(panel["RankGroup/Title/PassCount"]), "Daily reward");
    EXPECT_TRUE(panel["MyMsg/RewardGrid"]->active());
    EXPECT_FALSE(panel["MyMsg/MyRankCount"]->active());

    // Arena rows carry the power but no distance, so their PassCount is hidden and the rewards
    // group takes its place.
    Rank(RankListType::Arena, {Entry(0, "Lian", {900}), Entry(1, "Bao", {800})});
    const ui::View rows = panel["RankGroup/ScrollView/Grid"];
    EXPECT_FALSE(rows.Child(0)["PassCount"]->active());
    const ui::View first = rows.Child(0)["RewardsGroup"];
    EXPECT_TRUE(first.Child(0)->active());
    EXPECT_TRUE(first.Child(1)->active());
    EXPECT_EQ(TextIn(first.Child(1)["Count"]), "3");
    // The second place pays one thing only.
    EXPECT_EQ(TextIn(rows.Child(1)["RewardsGroup"].Child(0)["Count"]), "100");
    EXPECT_FALSE(rows.Child(1)["RewardsGroup"].Child(1)->active());

    // Place 0 looks up the same table row as the first entry, so the player's own grid shows 300
    // diamonds and a second reward.
    link.Push(S2CRankListIndexMsg{RankListArea::Server, RankListType::Arena, 0, Own(0, {900})});
    EXPECT_EQ(TextIn(panel["MyMsg/RewardGrid"].Child(0)["Count"]), "300");
    EXPECT_TRUE(panel["MyMsg/RewardGrid"].Child(1)->active());
    Audit(PanelEnum::CustomsRankPanel, "arena");
}

TEST_F(CustomsRankTest, EveryOpeningClearsTheCacheAndAsksForTheFirstTwentyAndTheOwnPlace) {
    // The cache needs an entry before the opening, or finding it null afterwards would prove
    // nothing.
    RankListManager::Inst().AddPlayer(RankListArea::Server, RankListType::Tower, std::make_shared<RankListData>());
    PanelTest::Open(PanelEnum::CustomsRankPanel, {RankListType::Tower});
    EXPECT_EQ(RankListManager::Inst().GetRankList(RankListArea::Server, RankListType::Tower), nullptr);
    // Take picks out messages of one type, so the page request and the request for the own place
    // are counted apart.
    const auto pages = link.Take<C2SRankListMsg>();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].type, RankListType::Tower);
    EXPECT_EQ(pages[0].page, 0u);
    EXPECT_EQ(pages[0].count, 20u);
    EXPECT_EQ(link.Take<C2SRankListIndexMsg>().size(), 1u);
}

}  // namespace
}  // namespace ombrix
