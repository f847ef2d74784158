/*
 * Checks the rank page of the daily panel and the reward panel that opens from it. Play sets the
 * player's rank, activity and seals, and has to run before OpenPage, which opens the daily panel
 * straight on the rank tab. The page tests compare texts and sprites with the sample tables, and
 * server messages are pushed to see which of them cause a redraw. The reward tests change the rank
 * rows of the tables to find where the lists end.
 */
#include "game/net/messages.h"
#include "game/types/event_types.h"
#include "game/view/panels/events/daily_exp_panel.h"
#include "game/view/panels/events/immortal_rank_reward_panel.h"
#include "host/ui/inspect.h"
#include "host/ui/sprite.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/task_fixture.h"

namespace ombrix {
namespace {

using testing::Contains;

// The sample ranks run from 1 to 25; rank n gives n x 800 HP and asks for n x 2,000 fight power, n x 100 of the rank's
// activity and n seals.
constexpr u16 kSeal = 24100;
constexpr u32 kTopRank = 25;

class ImmortalRankTest : public TaskPanelTest {
protected:
    // The fight power of 100,000 is twice what even rank 25 asks for (50,000), so only activity
    // and seals can hold a player back in these tests.
    PlayerUnit& Play(u32 rank, u32 activity = 0, u16 seals = 0) {
        PlayerUnit& player = GiveMainPlayer({.level = 120,
                                             .numericals = {{NumericalType::PlayerXianWei, 0, rank},
                                                            {NumericalType::PlayerXianWei, 1, activity},
                                                            {NumericalType::FightPower, 0, 100000}},
                                             .items = {{kSeal, seals}}});
        // Drops what the setup sent, so that a later take holds the page's requests.
        link.TakeSent();
        return player;
    }
    ui::View OpenPage() {
        return Open(PanelEnum::EveryDayExperiencePanel,
                    {EveryDayExperienceTabType::XianWei})["Panel/XianweiPanelGroup/XianWeiPanelComponent"];
    }
    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

// At the last rank there is no next row to read, so everything that speaks of a next rank has to
// be hidden. The current HP is 25 x 800 = 20,000.
TEST_F(ImmortalRankTest, TheTopRankShowsNothingToCome) {
    Play(kTopRank);
    const ui::View page = OpenPage();
    for (const char* next : {"TopGroup/NextLevel", "TopGroup/NextAttr", "TopGroup/MateriaGroup", "NextShape"}) {
        EXPECT_FALSE(IsShown(page[next])) << next;
    }
    EXPECT_TRUE(IsShown(page["TopGroup/Max"]));
    EXPECT_EQ(SpriteIn(page["TopGroup/CurrentLevel"]), "ImgGrade25");
    EXPECT_EQ(TextIn(page["TopGroup/CurAttr/AttrGird/Attr1"]), "HP：20000");
}

TEST_F(ImmortalRankTest, RankZeroListsTheFirstRanksAttributesAtNothing) {
    // Rank 0 has no row of its own. The page borrows the attribute names of rank 1 and shows them
    // at 0, with rank 1's 800 HP as the next value.
    Play(0, 50, 3);
    const ui::View page = OpenPage();
    EXPECT_FALSE(page["TopGroup/CurrentLevel"].Find<ui::Sprite>("")->enabled());
    EXPECT_EQ(SpriteIn(page["TopGroup/NextLevel"]), "ImgGrade1");
    EXPECT_EQ(TextIn(page["TopGroup/CurAttr/AttrGird/Attr1"]), "HP：0");
    EXPECT_EQ(TextIn(page["TopGroup/NextAttr/AttrGird/Attr1"]), "HP：800");
    // Three attributes for four lines.
    EXPECT_EQ(TextIn(page["TopGroup/CurAttr/AttrGird/Attr4"]), "");
    EXPECT_EQ(TextIn(page["TopGroup/FightPowerComponent/PowerValue"]), "z0");
    // The needs are those of rank 1: 100 activity, 1 seal and 2,000 fight power. Of these only the
    // activity is short, 50 of 100.
    const ui::View needs = page["TopGroup/MateriaGroup"];
    EXPECT_EQ(TextIn(needs["Activity"]), "Rank activity 50/100");
    EXPECT_EQ(TextIn(needs["ItemGroup/MaterialCount"]), "3/1");
    EXPECT_EQ(TextIn(needs["Fight"]), "Fight power 100000/2000");

    Tap(needs["Output"]);
    EXPECT_THAT(ShownNotices(), Contains("Rank activity comes with the day's activity: do the daily tasks"));
}

TEST_F(ImmortalRankTest, ARankUpIsAskedForAndShowsOnceTheServerSaysSo) {
    // Rank 4 asks for 400 activity, 4 seals and 8,000 fight power. The player has enough of each,
    // so the tap leads to a request.
    Play(3, 450, 10);
    const ui::View page = OpenPage();
    Tap(page["TopGroup/MateriaGroup/BtnUpgrade"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    // Exactly one request goes out. It names the rank's numerical, with subtype 0 for the rank
    // itself.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().type, NumericalType::PlayerXianWei);
    EXPECT_EQ(sent.front().subtype, 0u);

    // The rank itself is no signal to redraw; the server's word after a rank-up is.
    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::PlayerXianWei, .subtype = 0, .value = 4});
    EXPECT_EQ(SpriteIn(page["TopGroup/CurrentLevel"]), "ImgGrade3");
    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::ClientUseUpdate,
                                    .subtype = ToNumber(NumericalType::PlayerXianWei), .value = 0});
    EXPECT_EQ(SpriteIn(page["TopGroup/CurrentLevel"]), "ImgGrade4");
    // The needs now belong to rank 5, which asks for 500. The activity is still 450, because no
    // message has changed it.
    EXPECT_EQ(TextIn(page["TopGroup/MateriaGroup/Activity"]), "Rank activity 450/500");
}

TEST_F(ImmortalRankTest, TheRewardPanelOpensOverThePageAndListsEachTab) {
    // Ranks beyond the 25th are not listed.
    LoadSampleTables({{"numerical", R"(
        type           subtype  level   stage  name
        PlayerXianWei  0        26..30  6      Lord {=level-25}
    )"}});
    TaskManager::Inst().Reset();
    Play(3);
    Tap(OpenPage()["TopGroup/XianWeiRewardBtn"]);
    host().Step();
    EXPECT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::EveryDayExperiencePanel));
    // The daily panel stays open underneath, as the check above shows.
    const ui::View panel = Open(PanelEnum::XianWeiRewardPanel)["Panel"];
    // Every fourth rank from 2 on has a level reward, six in all up to rank 22. The added ranks 26
    // to 30 bring no further row.
    EXPECT_EQ(ShownTexts(panel["LevelRewardsGroup/Grid"], "Level"),
              (std::vector<std::string>{"Reach rank 2", "Reach rank 6", "Reach rank 10", "Reach rank 14",
                                        "Reach rank 18", "Reach rank 22"}));
    // Only every other row has a background.
    EXPECT_TRUE(panel["LevelRewardsGroup/Grid"].Child(0).Find<ui::Sprite>("")->enabled());
    EXPECT_FALSE(panel["LevelRewardsGroup/Grid"].Child(1).Find<ui::Sprite>("")->enabled());

    // There are 30 ranks, and 25 are listed.
    Tap(panel["TogglesGroup"].Child(1));
    EXPECT_FALSE(IsShown(panel["LevelRewardsGroup"]));
    const std::vector<std::string> ranks = ShownTexts(panel["DayRewardsGroup/Grid"], "Level");
    // The limit comes from the panel's own constant and not from the table, which goes on to rank
    // 30.
    ASSERT_EQ(ranks.size(), XianWeiRewardPanel::kMaxLevel);
    EXPECT_EQ(ranks.front(), "Seeker 1");
    // Rank 25 is the last row; the first added rank would have read "Lord 1".
    EXPECT_EQ(ranks.back(), "Immortal 5");
    // Index 1 is the second row, so these are the daily rewards of rank 2.
    EXPECT_EQ(ShownTexts(panel["DayRewardsGroup/Grid"].Child(1)["Rewards"], "Count"),
              (std::vector<std::string>{"10", "20K"}));

    // Each show of a tab builds it again.
    Tap(panel["TogglesGroup"].Child(0));
    // Six again and not twelve: the rows of the first show are replaced, not added to.
    EXPECT_EQ(panel["LevelRewardsGroup/Grid"]->childCount(), 6);
}

// A gap ends the list instead of being skipped. Ranks 8 to 10 exist, yet the list stops at 6, so
// rank rows have to be numbered without holes to be shown.
TEST_F(ImmortalRankTest, TheDailyListEndsAtTheFirstMissingRank) {
    // Rank 7 is missing.
    LoadTables({{"numerical", R"(
        type           subtype  level        stage  name
        PlayerXianWei  0        1..6,8..10   1      Rank {=level}
    )"},
                {"language", R"(
        id  textCn
        21  5A6468;009500;1668C8;9030C8;C85F00;DB0000;A07800
    )"}});
    TaskManager::Inst().Reset();
    const ui::View panel = Open(PanelEnum::XianWeiRewardPanel)["Panel"];
    Tap(panel["TogglesGroup"].Child(1));
    EXPECT_EQ(ShownTexts(panel["DayRewardsGroup/Grid"], "Level"),
              (std::vector<std::string>{"Rank 1", "Rank 2", "Rank 3", "Rank 4", "Rank 5", "Rank 6"}));
}

}  // namespace
}  // namespace ombrix
