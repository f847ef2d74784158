/*
 * Tests the growth rankings: the page in the opening-server panel with its leader and tiers, and
 * the separate panel that lists the players. Ranking stores the tiers of one type together with
 * its players, built by Ranked, and the panels read both from the task manager. OpenPage shows the
 * ranking the panel chooses, and Init on its component changes to another. Several tests rely on
 * that change, since what the former ranking left on the page must be gone. The fixture's player
 * supplies the own level, power and id.
 */
#include "game/net/account_data.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/view/panels/welfare/growth_rank_page.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/scroll_view.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum DynTaskType;

// Ranked gives players ids from 500 up, so the main player is in a ranking just when a test passes
// this id.
constexpr u32 kOwnID = 1001;

/// A ranked player with the nine values of a growth ranking: power, level, VIP, a spare, job, sex, the level and the
/// look of the ranked line, and a spare.
StRankListData Ranked(u32 index, std::string name, u32 power, u32 lineLevel = 0, u32 look = 0, u32 id = 0) {
    // The index counts from 0, so index 4 is shown as place 5. An id of 0 stands for none given
    // and becomes 500 plus the index.
    return {id != 0 ? id : 500 + index, 1, index, std::move(name), {}, {power, 80, 3, 0, 1, 1, lineLevel, look, 0}};
}

// Holds a clean task manager, a player with wing level 7 and a power of 4321, and a clock within
// the window that Ranking uses.
class GrowthRankTest : public PanelTest {
protected:
    GrowthRankTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        GiveMainPlayer({.id = kOwnID,
                        .level = 90,
                        .numericals = {{NumericalType::WingLevel, 0, 7}, {NumericalType::FightPower, 23, 4321}}});
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-12 10:00");
    }
    // The manager is a singleton, so the rankings are removed for whatever test runs next.
    ~GrowthRankTest() override { DynTaskManager::Inst().Reset(); }

    /// A ranking whose tiers read `places`, in subtype order, with its players.
    static void Ranking(DynTaskType type, std::vector<std::string> places, std::vector<StRankListData> players) {
        // Subtype 0 is no tier: it holds the window, the bonus for the leader and the text on the
        // own level, whose {0} becomes 7 for the wings.
        std::vector<StDynTaskData> rows{{.type = type, .subtype = 0, .limitServerTime = "o1-o9",
                                         .icon = "Attack +5%", .desc = "Your wings: level {0}"}};
        u8 subtype = 1;
        for (std::string& place : places) {
            // The place is the part of the description before the semicolon. Two rows with the
            // same place, such as "4-10" twice, differ in reward and subtype but are one tier on
            // the page.
            rows.push_back({.type = type, .subtype = subtype, .rewards = "$1|" + std::to_string(100 * subtype),
                            .extraRewards = "1024|1", .icon = "Condition " + place, .desc = place + ";more"});
            ++subtype;
        }
        DynTaskManager::Inst().UpdateDynTaskData(rows);
        // The list of players hangs on the status of subtype 1 and serves the whole ranking, not
        // just the first tier.
        DynTaskManager::Inst().UpdateTaskData({.status = {.type = type, .subtype = 1}, .ranklist = std::move(players)});
    }

    /// The ranking page as the opening-server panel shows it.
    ui::View OpenPage() {
        // Opens the tab, not a certain ranking: with several defined, the page starts on the one
        // the panel puts first.
        const ui::View root = Open(PanelEnum::OpenServerPanel, {OpenServerTabType::AdvanceRank})["Panel"];
        return root["AdvanceRankGroup/AdvanceRankPanelComponent"];
    }

    // A view that was not found counts as not shown, and its node is not touched.
    static bool IsShown(ui::View widget) { return widget && ui::IsShown(*widget.node()); }
};

// Six rows make five tiers, since "4-10" stands there twice. The first heads the page, which
// leaves four rows in the grid.
TEST_F(GrowthRankTest, PlacesSharingATextAreOneTierAndTheLeaderHeadsThePage) {
    Ranking(WingRank, {"1", "2", "3", "4-10", "4-10", "11-20"},
            {Ranked(0, "Lian", 9000, 5, 0), Ranked(1, "Bao", 7000)});
    const ui::View page = OpenPage();
    const ui::View top = page["TopGroup"];
    EXPECT_EQ(TextIn(top["RankLab"]), "1");
    EXPECT_EQ(TextIn(top["Name"]), "Lian");
    EXPECT_EQ(TextIn(top["FightPowerComponent/PowerValue"]), "z9000");
    EXPECT_EQ(TextIn(top["RewardsInfo/OptimalLab"]), "Condition 1");
    EXPECT_EQ(TextIn(top["RewardsInfo/OptimalReward/AttrLab"]), "Attack +5%");
    EXPECT_EQ(TextIn(top["CurrentLevel"]), "Your wings: level 7");
    // Found at position 0 means the text begins with these words; the time after them is left
    // open.
    EXPECT_EQ(TextIn(top["CountDown"]).rfind("Ends in ", 0), 0u);

    const ui::View grid = top["ScrollView/Grid"];
    EXPECT_EQ(ShownTexts(grid, "RankTitleLab"),
              (std::vector<std::string>{"Condition 2", "Condition 3", "Condition 4-10", "Condition 11-20"}));
    // A tier of a single place shows who holds it, while a tier of several places shows its range
    // and a button to the full list.
    const ui::View second = grid.Child(0);
    EXPECT_TRUE(IsShown(second["RoleInfo"]));
    EXPECT_FALSE(IsShown(second["RankInfo"]));
    EXPECT_EQ(TextIn(second["RoleInfo/Name"]), "Bao");
    EXPECT_EQ(TextIn(second["RoleInfo/Power"]), "Power 7000");
    // Fewer players than places: nobody holds the third.
    EXPECT_EQ(TextIn(grid.Child(1)["RoleInfo/Name"]), "Nobody yet");
    // An empty text, so that no power of 0 is shown for a place nobody holds.
    EXPECT_EQ(TextIn(grid.Child(1)["RoleInfo/Power"]), "");
    const ui::View lower = grid.Child(3);
    EXPECT_TRUE(IsShown(lower["RankInfo"]));
    EXPECT_FALSE(IsShown(lower["RoleInfo"]));
    EXPECT_EQ(TextIn(lower["RankInfo/RankLab"]), "11-20");

    // The last row may lie outside the visible part of the list, so it is scrolled into view
    // before the tap.
    top.Find<ui::ScrollView>("ScrollView")->Reveal(*lower.node());
    Step();
    Tap(lower["RankInfo/ViewRankBtn"]);
    Step();
    ASSERT_TRUE(HasPanelOpened(PanelEnum::AdvanceRankPanel));
    // The list is a panel of its own, so it is fetched from the manager and not searched for below
    // the page.
    const ui::View list = ui::View(UIManager::Inst().GetPanelObject(PanelEnum::AdvanceRankPanel))["Panel"];
    EXPECT_EQ(TextIn(list["Title/Power"]), "Wing power");
}

TEST_F(GrowthRankTest, ANewRankingHidesTheTiersOfTheOneBefore) {
    // The mount's ranking comes first, so the page opens on it.
    Ranking(MountRank, {"1", "2", "3", "4-10", "11-20"}, {Ranked(0, "Lian", 9000)});
    Ranking(WingRank, {"1", "2"}, {Ranked(0, "Mo", 8000), Ranked(1, "Qi", 6000)});
    const ui::View page = OpenPage();
    const ui::View grid = page["TopGroup/ScrollView/Grid"];
    // Five tiers, one of them at the head, give four rows.
    ASSERT_EQ(ShownTexts(grid, "RankTitleLab").size(), 4u);

    // The wings have two tiers, so one row stays. The same grid is read before and after, and the
    // three rows left over from the mount must be hidden.
    page->Get<AdvanceRankComponent>()->Init(WingRank);
    EXPECT_EQ(ShownTexts(grid, "RankTitleLab"), std::vector<std::string>{"Condition 2"});
    EXPECT_EQ(TextIn(page["TopGroup/Name"]), "Mo");
}

TEST_F(GrowthRankTest, AThroneLeaderShowsTheThronePictureOfTheirStage) {
    Ranking(XianWeiRank, {"1"}, {Ranked(0, "Lian", 9000, 4)});
    const ui::View page = OpenPage();
    // Shows the ranking again on the open page, which has to give the same picture as the first
    // time.
    page->Get<AdvanceRankComponent>()->Init(XianWeiRank);
    EXPECT_TRUE(IsShown(page["TopGroup/ShapeImg"]));
    // The stage is the line level given to Ranked, here 4, and it ends the name of the sprite.
    EXPECT_EQ(SpriteIn(page["TopGroup/ShapeImg"]), "LineRank4");
    EXPECT_FALSE(IsShown(page["ModelShow"]));

    // A stage without a picture leaves none, and the next look of another kind has its holder back.
    Ranking(XianWeiRank, {"1"}, {});
    // The same leader now at stage 99, for which there is no picture; the one of stage 4 must not
    // stay behind.
    DynTaskManager::Inst().UpdateTaskData(
        {.status = {.type = XianWeiRank, .subtype = 1}, .ranklist = {Ranked(0, "Lian", 9000, 99)}});
    page->Get<AdvanceRankComponent>()->Init(XianWeiRank);
    EXPECT_FALSE(IsShown(page["TopGroup/ShapeImg"]));
    // No wing ranking is defined in this test, so this call has to manage without tiers and
    // without a leader.
    page->Get<AdvanceRankComponent>()->Init(WingRank);
    EXPECT_FALSE(IsShown(page["TopGroup/ShapeImg"]));
}

TEST_F(GrowthRankTest, ABeastSoulLeaderShowsTheSoulOfTheirStageWithOrWithoutTheBeast) {
    struct Case {
        u32 beast;
        u32 stage;
        int models, effects;
    };
    constexpr u32 kTiger = 301;
    // Model and effect are chosen apart: the beast decides the model and the stage the effect. The
    // unknown beast 9999 leaves the effect alone on show, and stage 99 leaves the model alone.
    for (const Case& c : {Case{kTiger, 3, 1, 1}, Case{9999, 3, 0, 1}, Case{kTiger, 99, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.beast << " " << c.stage);
        Ranking(ShouHunRank, {"1"}, {Ranked(0, "Lian", 9000, c.stage, c.beast)});
        // The only ranking, so the page opens on it; showing it again puts the new leader in the old one's place.
        const ui::View page = OpenPage();
        page->Get<AdvanceRankComponent>()->Init(ShouHunRank);
        // Holds in the third case as well, where the holder is shown but has nothing in it.
        EXPECT_TRUE(IsShown(page["EffectShow"]));
        EXPECT_EQ(page["ModelShow"]->childCount(), c.models);
        EXPECT_EQ(page["EffectShow"]->childCount(), c.effects);
        ClosePanel(PanelEnum::OpenServerPanel);
        // Each case defines the same ranking anew, so the one before has to go.
        DynTaskManager::Inst().Reset();
    }
}

// One opening of the list: whether the main player is in it, and the own place, own power and
// title expected there.
struct OwnPlaceCase {
    DynTaskType type;
    bool ranked;
    const char* rank;
    const char* power;
    const char* title;
};

// The own power comes from the player's values and not from the list: 4321 is shown for the wings
// although the entry at place 5 has 996. The third case has no such value and shows 0.
TEST_F(GrowthRankTest, TheRankingPanelListsThePlayersAndTheOwnPlaceAndPower) {
    for (const OwnPlaceCase& c : {
             OwnPlaceCase{WingRank, true, "My rank: 5", "My power: 4321", "Wing power"},
             OwnPlaceCase{WingRank, false, "Not ranked", "My power: 4321", "Wing power"},
             OwnPlaceCase{TianShenRank, true, "My rank: 5", "My power: 0", "Mount power"},
         }) {
        SCOPED_TRACE(c.rank);
        std::vector<StRankListData> players;
        // Powers fall by one a place, from 1000 down to 996. When the case asks for it, index 4
        // gets the main player's id.
        for (u32 index = 0; index < 5; ++index)
            players.push_back(Ranked(index, "P" + std::to_string(index + 1), 1000 - index,
                                     0, 0, c.ranked && index == 4 ? kOwnID : 0));
        // A place without a name is left out.
        players[2].name.clear();
        Ranking(c.type, {"1", "2", "3", "4", "5", "6"}, players);
        const ui::View root = Open(PanelEnum::AdvanceRankPanel, {c.type})["Panel"];
        // Four names are left of five, yet the own rank stays 5: it comes from the entry's place
        // and not from its position among the rows shown.
        EXPECT_EQ(ShownTexts(root["ScrollView/Grid"], "NameLab"),
                  (std::vector<std::string>{"P1", "P2", "P4", "P5"}));
        EXPECT_EQ(ShownTexts(root["ScrollView/Grid"], "PowerLab").back(), "996");
        EXPECT_EQ(TextIn(root["MyRankLab"]), c.rank);
        EXPECT_EQ(TextIn(root["MyPowerLab"]), c.power);
        EXPECT_EQ(TextIn(root["Title/Power"]), c.title);
        UIManager::Inst().ClosePanel(PanelEnum::AdvanceRankPanel, false);
        Step();
        DynTaskManager::Inst().Reset();
    }
}

TEST_F(GrowthRankTest, TheRankingPanelClosesWithoutARanking) {
    // Opened without a type, so there is no ranking to list, and the panel has to close itself by
    // the next step.
    Open(PanelEnum::AdvanceRankPanel);
    Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::AdvanceRankPanel));
}

}  // namespace
}  // namespace ombrix
