/*
 * Checks the panels of a guard post: its upgrade, the choice of the god that patrols it, and the
 * weekly ranking of guilds and players. The post tests seed a main player whose GuardingCloud2
 * numerical holds the post's state, open a panel on it and read labels by their path in the view.
 * Requests are caught with a FakeLink, and the server's side is played by Update, by pushed
 * messages, or by filling RankListManager and dispatching its events by hand.
 */
#include "game/net/messages.h"
#include "game/social/rank_list_manager.h"
#include "game/view/ui/ui_manager.h"
#include "support/game/fake_link.h"
#include "support/game/notices.h"
#include "support/game/upgrade_fixture.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr u16 kCloudSeal = 20705;
// Sky gods of the sample: one each of qualities 3, 4 and 5.
constexpr u16 kWarden = 902;
constexpr RankListType kThisWeek = RankListType::TianTing;
constexpr RankListType kLastWeek = RankListType::XiangYaoChuMo;

class GuardPostTest : public UpgradeTest {
protected:
    // The post's level goes in under subtype 0, after any numericals the test passes. The bag
    // always holds three seals, which is the left number in costs such as "3/1". The argument
    // given to Open names the post; without it these panels close.
    ui::View OpenPost(PanelEnum panel, u32 level = 0, std::vector<TestRole::Numerical> numericals = {}) {
        numericals.push_back({GuardingCloud2, 0, level});
        GiveMainPlayer({.numericals = numericals, .items = {{kCloudSeal, 3}}});
        return Open(panel, {GuardingCloud2})["Panel"];
    }

    // Builds a row as RankListManager takes it. The score travels in extraLevel, which the page
    // shows as points.
    static RankPtr Ranked(u32 place, u32 id, std::string troops, u32 score) {
        return std::make_shared<RankListData>(
            RankListData{.id = id, .name = "P" + std::to_string(id), .rankIdx = place, .troopsName = std::move(troops),
                         .extraLevel = score});
    }
};

// The cost shown is that of the level above and the yield that of the present one: at level 3 the
// cost is 4 seals, and the label reads "3/4" although the bag falls short. The expected yields
// follow 4 × (level + 1), so 4, 16 and 24. At level 5 there is no next level, and the yield moves
// to MaxGroup.
TEST_F(GuardPostTest, TheGarrisonCostsWhatTheNextLevelAsksAndItsTopShowsOnlyTheYield) {
    struct Case {
        u32 level;
        bool top;
        const char* cost;
        const char* yieldNow;
    };
    for (const Case& c : {Case{0, false, "3/1", "4"}, Case{3, false, "3/4", "16"}, Case{5, true, "", "24"}}) {
        SCOPED_TRACE(c.level);
        // Each case needs a panel opened on its own level, so the one from the case before goes
        // first.
        ClosePanel(PanelEnum::GuardUpgradePanel);
        const ui::View panel = OpenPost(PanelEnum::GuardUpgradePanel, c.level);
        EXPECT_EQ(TextIn(panel["TitleName"]), "South Cloud GateLv." + std::to_string(c.level));
        EXPECT_EQ(panel["UpgradeGroup"]->active(), !c.top);
        EXPECT_EQ(panel["MaxGroup"]->active(), c.top);
        if (c.top) {
            EXPECT_EQ(TextIn(panel["MaxGroup/MaxItem/Count"]), c.yieldNow);
            continue;
        }
        EXPECT_EQ(TextIn(panel["UpgradeGroup/ItemIcon/Label"]), c.cost);
        EXPECT_EQ(TextIn(panel["UpgradeGroup/CurrentItem/IconItem/Count"]), c.yieldNow);
    }
}

TEST_F(GuardPostTest, ANextLevelThatAsksForNoMaterialShowsNoCost) {
    // From level 3 the next row is level 4, given here without a cost column. Its income of 20
    // must still show when the cost icon is hidden.
    LoadSampleTables({{"numerical", "type\tsubtype\tlevel\tname\tincomes\n"
                                    "GuardingCloud2\t0\t4\tSouth Cloud Gate\t20706|20"}});
    const ui::View group = OpenPost(PanelEnum::GuardUpgradePanel, 3)["UpgradeGroup"];
    EXPECT_FALSE(group["ItemIcon"]->active());
    EXPECT_EQ(TextIn(group["NextItem/IconItem/Count"]), "20");
}

TEST_F(GuardPostTest, APostPanelWithoutItsPostClosesAtOnce) {
    for (const PanelEnum type : {PanelEnum::GuardUpgradePanel, PanelEnum::GuardGodSelectPanel}) {
        Open(type);
        // The panel is allowed one step to close itself; the check does not demand that it be gone
        // when Open returns.
        host().Step();
        EXPECT_FALSE(HasPanelOpened(type));
    }
}

TEST_F(GuardPostTest, GodsArePackedByQualityAndOnlyAnOwnedOneIsSentOnPatrol) {
    FakeLink link;
    const ui::View panel = OpenPost(PanelEnum::GuardGodSelectPanel, 0, {{TianShenLevel, kWarden, 1}});
    const ui::View grid = panel["ScrollView/Grid"];
    // Looks the cell up afresh on each call, because the server's answer redraws the grid and a
    // view kept from before could point at a removed cell. Each row here holds a single god, so
    // the row number is enough to pick one.
    const auto god = [&](int row) { return grid.Child(row)["ItemGrid"].Child(0); };
    // No row for the qualities without gods.
    EXPECT_EQ(ShownTexts(grid, "ItemGrid/PetItem/PetName"),
              (std::vector<std::string>{"Flame General", "Storm Marshal", "Cloud Warden"}));

    // Three refusals are counted below: confirming with nothing chosen, tapping a god that is not
    // owned, and confirming again, which shows that the refused tap chose nothing.
    Tap(panel["ConfirmBtn"]);
    Tap(god(1));
    Tap(panel["ConfirmBtn"]);
    EXPECT_TRUE(link.Take<C2SUpdateNumericalMsg>().empty());
    EXPECT_EQ(std::ranges::count(ShownNotices(), std::string("Choose a sky god that you own.")), 3);
    EXPECT_FALSE(god(1)["SelectImp"]->active());

    Tap(god(2));
    EXPECT_TRUE(god(2)["SelectImp"]->active());
    Tap(panel["ConfirmBtn"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1u);
    // The god is stored under the same numerical type as the post's level, but in subtype 1 with
    // the god's id as the value.
    EXPECT_EQ(sent[0].type, GuardingCloud2);
    EXPECT_EQ(sent[0].subtype, 1);
    EXPECT_EQ(sent[0].value, kWarden);

    // The answer redraws the list: each god once, no mark, and the choice stays.
    Update(GuardingCloud2, 1, kWarden);
    EXPECT_EQ(grid.Child(2)["ItemGrid"]->childCount(), 1);
    EXPECT_FALSE(god(2)["SelectImp"]->active());
    Tap(panel["ConfirmBtn"]);
    EXPECT_EQ(link.Take<C2SUpdateNumericalMsg>().size(), 1u);
}

// A guild's score is the sum of its members' points: Azure has 40 + 30 = 70. Player 7 is listed
// without a guild, so that row's 50 points count for nobody, while the guild line at the foot
// follows the guild name set on the main player.
TEST_F(GuardPostTest, GuildsStandWithTheirMembersPointsAndMedalsFollowThePlaceInTheList) {
    FakeLink link;
    GiveMainPlayer({.id = 7, .troopsID = 5});
    MainPlayer()->SetTroopsName("Azure");
    const ui::View page = Open(PanelEnum::GuardRankPanel)["Panel/WeekRankGroup/GuardRankPanelComponent"];
    // The page as the server sends it, the points first among each player's numbers.
    const auto ranked = [](u32 index, u32 id, std::string troops, u32 points) {
        return StRankListData{id, 1, index, "P" + std::to_string(id), {std::move(troops)}, {points, 0, 0}};
    };
    // Indexes count from zero, and 1 is left out on purpose: P9 has index 2, hence rank 3, yet
    // stands second in the list. P9 also comes before P7 with fewer points, so the order is seen
    // to follow the index and not the score.
    link.Push(S2CRankListMsg{RankListArea::Server, kThisWeek,
                             {ranked(0, 3, "Crane", 90), ranked(2, 9, "Azure", 40), ranked(3, 7, "", 50),
                              ranked(4, 8, "Azure", 30)}});

    // The guilds, not their players; the guildless stand in none.
    const ui::View grid = page["CurWeekGroup/ScrollView/Grid"];
    EXPECT_EQ(ShownTexts(grid, "Name"), (std::vector<std::string>{"Crane", "Azure"}));
    EXPECT_EQ(ShownTexts(grid, "Score"), (std::vector<std::string>{"90", "70"}));
    EXPECT_EQ(SpriteIn(grid.Child(1)["RankIcon"]), "ImgRank2");
    EXPECT_EQ(TextIn(page["RankIndexLab"]), "Guild points: 70");

    Tap(page["Tabs/PerSonal"]);
    EXPECT_EQ(ShownTexts(grid, "Name"), (std::vector<std::string>{"P3", "P9", "P7", "P8"}));
    EXPECT_EQ(SpriteIn(grid.Child(0)["RankIcon"]), "ImgRank1");
    // Third by rank, so it has a medal; second in the list, so the second one.
    EXPECT_EQ(SpriteIn(grid.Child(1)["RankIcon"]), "ImgRank2");
    // Index 3 is rank 4, past the medals, so the number is shown instead. The medal goes by list
    // position only for those whose rank earns one.
    EXPECT_FALSE(grid.Child(2)["RankIcon"]->active());
    EXPECT_EQ(TextIn(grid.Child(2)["RankLabel"]), "4");
    // On this tab the line shows the points of the player's own row, found for id 7, not the
    // guild's sum.
    EXPECT_EQ(TextIn(page["RankIndexLab"]), "On the list: 50");

    // The tab is tapped after the name is cleared so that the line is worked out again.
    MainPlayer()->SetTroopsName("");
    Tap(page["Tabs/Troops"]);
    EXPECT_EQ(TextIn(page["RankIndexLab"]), "Guild points: Unranked");

    // A guild founded since the login is the guild manager's, not yet the player's record's.
    link.Push(S2CTroopsInfoMsg{{.id = 5, .name = "Crane"}, {{.id = 7, .name = "P7"}}});
    // A second page adds to the rows already held: Crane becomes 90 + 6 = 96 and Azure keeps its
    // 70.
    link.Push(S2CRankListMsg{RankListArea::Server, kThisWeek, {ranked(5, 11, "Crane", 6)}});
    EXPECT_EQ(ShownTexts(grid, "Score"), (std::vector<std::string>{"96", "70"}));
    EXPECT_EQ(TextIn(page["RankIndexLab"]), "Guild points: 96");
}

TEST_F(GuardPostTest, EachWeekAsksForItsOwnListOnceAndTheOwnScoreFollowsTheWeekOnShow) {
    FakeLink link;
    GiveMainPlayer({.id = 7});
    const ui::View panel = Open(PanelEnum::GuardRankPanel)["Panel"];
    const ui::View page = panel["WeekRankGroup/GuardRankPanelComponent"];
    // Take empties what the link has caught, so each call reports just the requests made since the
    // last one.
    const auto asked = [&] {
        std::vector<RankListType> types;
        for (const C2SRankListMsg& msg : link.Take<C2SRankListMsg>()) types.push_back(msg.type);
        return types;
    };
    EXPECT_EQ(asked(), std::vector{kThisWeek});
    EXPECT_EQ(TextIn(page["ScoreLab"]), "My points: 0");

    RankListManager& ranks = RankListManager::Inst();
    // The events carry only the area and the list type, so rows and own place must be in the
    // manager before they are dispatched.
    ranks.AddPlayer(RankListArea::Server, kThisWeek, Ranked(1, 3, "Crane", 90));
    ranks.AddPlayer(RankListArea::Server, kLastWeek, Ranked(1, 7, "Ember", 60));
    ranks.AddPlayer(RankListArea::Server, kLastWeek, Ranked(2, 5, "Storm", 20));
    ranks.SetSelfRankData(RankListArea::Server, kLastWeek, Ranked(1, 7, "", 60));
    // Last week's rows and own place arrive while this week is on show.
    Dispatch<EventTypes::UpdateRankList>(RankListArea::Server, kThisWeek);
    Dispatch<EventTypes::UpdateRankList>(RankListArea::Server, kLastWeek);
    Dispatch<EventTypes::UpdateSelfRankData>(RankListArea::Server, kLastWeek);
    // The events for the other week must leave both the rows and the own score on show untouched.
    EXPECT_EQ(ShownTexts(page["CurWeekGroup/ScrollView/Grid"], "Name"), std::vector<std::string>{"Crane"});
    EXPECT_EQ(TextIn(page["ScoreLab"]), "My points: 0");

    Tap(panel["TogglesGroup/LastWeek"]);
    EXPECT_EQ(asked(), std::vector{kLastWeek});
    EXPECT_FALSE(page["CurWeekGroup"]->active());
    EXPECT_EQ(ShownTexts(page["LastWeekGroup/ScrollView/Grid"], "Name"), (std::vector<std::string>{"Ember", "Storm"}));
    EXPECT_EQ(TextIn(page["ScoreLab"]), "My points: 60");
    // The player's row in this list names Ember, but the main player was given no guild, and the
    // guild line goes by the latter.
    EXPECT_EQ(TextIn(page["RankIndexLab"]), "Guild points: Unranked");

    // Back and forth asks nothing more.
    Tap(panel["TogglesGroup/Week"]);
    Tap(panel["TogglesGroup/LastWeek"]);
    EXPECT_TRUE(asked().empty());
}

}  // namespace
}  // namespace ombrix
