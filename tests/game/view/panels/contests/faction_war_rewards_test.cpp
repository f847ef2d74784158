/*
 * Drives the faction war's reward and ranking panels through a fake server link and checks what
 * their widgets show and which messages they send. Server answers enter through the Score and Rank
 * helpers, which push a message and step the game once, so a test can read the rows right
 * afterwards. Outgoing requests and claims are taken back off the same link. Row order matters
 * throughout: the tests address rows by position, and the panels refill existing rows when the
 * data or the tab changes.
 */
#include "game/view/panels/contests/xianmo_reward_panels.h"

#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "game/battle/battle_manager.h"
#include "game/data/economy_rows.h"
#include "game/net/messages.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"
#include "host/ui/sprite.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

constexpr u16 kFirstTask = 32900;  // the sample's four score tasks ask for 30, 90, 180 and 300

class FactionWarRewardsTest : public PanelTest {
protected:
    FactionWarRewardsTest() {
        LoadSampleTables();
        GiveMainPlayer({.level = 120});
    }

    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    /// The tasks with this score: claimed ones as given.
    void Score(u32 score, std::vector<u16> claimed = {}) {
        // Ids run on from 32900 in the order of the needs. With a score of 100 the tasks for 30
        // and 90 are completed, while those for 180 and 300 carry a progress of 100. A claimed id
        // counts as completed even if the score is below its need.
        std::vector<StTaskData> tasks;
        for (const u32 need : {30u, 90u, 180u, 300u}) {
            const auto id = static_cast<u16>(kFirstTask + tasks.size());
            const bool taken = std::ranges::count(claimed, id) != 0;
            tasks.push_back({id, score >= need || taken, taken,
                             {{TaskTargetType::XianMoDaZhanScore, 0, 0, static_cast<i32>(std::min(score, need))}}});
        }
        link.Push(S2CTaskListMsg{std::move(tasks)});
        Step();
    }

    /// A ranking of the evening (index 1) or of the week (index 2).
    void Rank(size_t entries, u16 ownPlace = 0, u16 index = 1) {
        // Entries get places from 1 and scores that fall by 10 from 500, so the fourth is P4 with
        // 470. The player's own entry is separate from the list: its score is 77 whatever the
        // length, and place 0 stands for not being ranked.
        S2CSceneRankMsg ranking{.ruleType = SceneRuleType::XianMoDaZhan, .index = index};
        for (size_t i = 0; i < entries; ++i) {
            ranking.datas.push_back({static_cast<u32>(20000 + i), static_cast<u16>(i + 1), 3, Format("P{0}", i + 1),
                                     JobType::XianZu, SexType::Male, 500 - i * 10, 0});
        }
        ranking.selfData = {10001, ownPlace, 1, "Linwei", JobType::XianZu, SexType::Male, 77, 0};
        link.Push(std::move(ranking));
        Step();
    }
    // Taking removes the requests from the link, so a second call sees just those sent since the
    // first.
    std::vector<C2SSceneRankMsg> Asked() { return link.Take<C2SSceneRankMsg>(); }

    FakeLink link;
};

TEST_F(FactionWarRewardsTest, PlaceBandsCountFromZero) {
    struct Case {
        u16 minValue, maxValue;
        bool useMax;
        std::string title;
    };
    // Both bounds are zero-based and inclusive: 3 to 9 reads as places 4 to 10, and equal bounds
    // give a single place. With useMax set the numbers drop out of the title, so 10 to 10 does not
    // become "Rank 11".
    for (const Case& band : {Case{0, 0, false, "Rank 1"}, Case{3, 9, false, "Rank 4-10"}, Case{10, 10, true, "All others"}}) {
        const DCDynamic row{.minValue = band.minValue, .maxValue = band.maxValue, .useMax = band.useMax};
        EXPECT_EQ(XianMoRankRewardPanel::PlaceBandTitle(row), band.title) << band.minValue << "-" << band.maxValue;
    }
}

TEST_F(FactionWarRewardsTest, TheCampTabUsesTwoRowsAndTheRankingTabRefillsThemAll) {
    const ui::View panel = Open(PanelEnum::XianMoRankRewardPanel)["Panel"];
    const ui::View rows = panel["ScrollView/Grid"];
    const std::vector<std::string> places = ShownTexts(rows, "TitleLab");
    EXPECT_THAT(places, ElementsAre("Rank 1", "Rank 2", "Rank 3", "Rank 4-10", "All others"));

    Tap(panel["TogglesGroup/CampReward"]);
    EXPECT_THAT(ShownTexts(rows, "TitleLab"), ElementsAre("Winning camp", "Losing camp"));
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Camp rewards");
    Tap(panel["TogglesGroup/SingleReward"]);
    EXPECT_EQ(ShownTexts(rows, "TitleLab"), places);
    // Hidden rows still count as children. Five after going from five rows to two and back shows
    // that the rows were reused, not added a second time.
    EXPECT_EQ(rows->childCount(), 5);
}

TEST_F(FactionWarRewardsTest, ClaimableTasksComeFirstAndClaimedOnesLast) {
    // This gives one task of each kind: 30 is claimed, 90 can be claimed, and 180 and 300 are
    // still open.
    Score(100, {kFirstTask});
    const ui::View rows = Open(PanelEnum::XianMoScoreRewardPanel)["Panel/ScrollView/Grid"];
    EXPECT_THAT(ShownTexts(rows, "TitleLab"), ElementsAre("Reach 90 faction score", "Reach 180 faction score",
                                                          "Reach 300 faction score", "Reach 30 faction score"));
    // Reads the raw label text, since the colour markup is part of what is checked: the first
    // number has one colour when the need is met and another when it is not.
    const auto progress = [&](int row) { return rows.Child(row).Find<ui::Label>("ProgressLab")->text(); };
    EXPECT_EQ(progress(0), "[009500]90[006080]/90");
    EXPECT_EQ(progress(1), "[DB0000]100[006080]/180");
    EXPECT_TRUE(IsShown(rows.Child(0)["ObtainBtn"]));
    EXPECT_FALSE(IsShown(rows.Child(1)["ObtainBtn"]));
    EXPECT_TRUE(IsShown(rows.Child(3)["Finished"]));
    EXPECT_FALSE(IsShown(rows.Child(3)["ProgressLab"]));

    // Drops whatever opening the panel sent, so that the claim below can come from the tap alone.
    link.TakeSent();
    Tap(rows.Child(0)["ObtainBtn"]);
    const auto claims = link.Take<C2STaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1u);
    // The first row must claim 32901, the task it shows after sorting, not 32900, the first one in
    // the server's list.
    EXPECT_EQ(claims[0].taskID, kFirstTask + 1);
    // The confirmation marks it claimed, and the list is drawn again in order.
    link.Push(S2CTaskRewardMsg{static_cast<u16>(kFirstTask + 1)});
    Step();
    // Within a group the order by need stays, so the freshly claimed 90 lands after the older
    // claimed 30.
    EXPECT_THAT(ShownTexts(rows, "TitleLab"), ElementsAre("Reach 180 faction score", "Reach 300 faction score",
                                                          "Reach 30 faction score", "Reach 90 faction score"));
    EXPECT_TRUE(IsShown(rows.Child(3)["Finished"]));
    EXPECT_FALSE(IsShown(rows.Child(3)["ObtainBtn"]));
}

TEST_F(FactionWarRewardsTest, AShorterRankingHidesTheRestAndTopPlacesShowTheirMarks) {
    const ui::View panel = Open(PanelEnum::ImmortalEvilRankPanel)["Panel"];
    EXPECT_EQ(Asked().size(), 1u);
    // The longer list comes first so that rows 12 to 19 exist and hold old names when the shorter
    // one arrives. They must be hidden, not merely left unfilled. Own place 15 lies outside the 12
    // entries, so it can come only from the player's own entry.
    Rank(20);
    Rank(12, 15);
    const ui::View rows = panel["ScrollView/Grid"];
    EXPECT_EQ(ShownTexts(rows, "NameLab").size(), 12u);
    for (int row = 12; row < 20; ++row) EXPECT_FALSE(IsShown(rows.Child(row))) << row;

    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(IsShown(rows.Child(row)["RankIcon"]));
        EXPECT_FALSE(IsShown(rows.Child(row)["RankLab"]));
    }
    EXPECT_EQ(SpriteIn(rows.Child(0)["RankIcon"]), "Medal1");
    // Row 3 is the first without a medal and shows its place as a number; the name is joined with
    // the entry's server, 3.
    EXPECT_EQ(TextIn(rows.Child(3)["RankLab"]), "4");
    EXPECT_EQ(TextIn(rows.Child(3)["NameLab"]), "P4.s3");
    EXPECT_EQ(TextIn(rows.Child(3)["ScoreLab"]), "470");
    // The background alternates from row to row through the sprite's enabled flag, so the check
    // reads that flag and not whether the widget is shown.
    EXPECT_FALSE(rows.Child(3).Find<ui::Sprite>("Bg")->enabled());
    EXPECT_TRUE(rows.Child(4).Find<ui::Sprite>("Bg")->enabled());
    EXPECT_EQ(TextIn(panel["OwnGroup/RankLab"]), "15");
    EXPECT_EQ(TextIn(panel["OwnGroup/ScoreLab"]), "77");
}

TEST_F(FactionWarRewardsTest, AnEmptyRankingIsAskedForOnlyAtTheStartAndOnATabChange) {
    const ui::View panel = Open(PanelEnum::ImmortalEvilRankPanel)["Panel"];
    const auto first = Asked();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].ruleType, SceneRuleType::XianMoDaZhan);
    EXPECT_EQ(first[0].ruleIndex, 1);
    // An empty answer leaves the list as empty as before the request. Were emptiness alone a
    // reason to ask, each such answer would set off the next request without end.
    Rank(0);
    Rank(0);
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(TextIn(panel["OwnGroup/RankLab"]), "0");

    Tap(panel["TogglesGroup/WeekRank"]);
    const auto week = Asked();
    ASSERT_EQ(week.size(), 1u);
    EXPECT_EQ(week[0].ruleIndex, 2);
    EXPECT_EQ(TextIn(panel["TitleLab"]), "This week's ranking");
    // The same must hold for the week's tab, so this answer carries index 2 to match it.
    Rank(0, 0, 2);
    EXPECT_TRUE(Asked().empty());
}

TEST_F(FactionWarRewardsTest, AnAnswerForTheTabLeftBeforeIsNotShownUnderTheNewOne) {
    const ui::View panel = Open(PanelEnum::ImmortalEvilRankPanel)["Panel"];
    Tap(panel["TogglesGroup/WeekRank"]);
    Rank(20, 15, 1);  // the evening's, asked for at the opening
    // The late answer must leave both parts alone: no row appears, and the own place stays 0
    // instead of turning into 15.
    EXPECT_TRUE(ShownTexts(panel["ScrollView/Grid"], "NameLab").empty());
    EXPECT_EQ(TextIn(panel["OwnGroup/RankLab"]), "0");
    Rank(5, 3, 2);
    EXPECT_EQ(ShownTexts(panel["ScrollView/Grid"], "NameLab").size(), 5u);
    EXPECT_EQ(TextIn(panel["OwnGroup/RankLab"]), "3");
}

}  // namespace
}  // namespace ombrix
