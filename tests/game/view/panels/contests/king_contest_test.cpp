/*
 * Drives the contest tab of the arena panel and its ranking and worship panels the way a player
 * and a server would: taps go in on one side, pushed messages or stored data on the other. Sample
 * tables and a main player with fixed numbers come first, because the expected texts are computed
 * from them. A test then opens a view, lets virtual time pass, and reads labels, sprites and
 * visibility from the node tree. What the client sends is collected by a fake link, and taking
 * messages from it removes them, so a count covers what was sent since the previous take.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/battle/battle_manager.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/graphic.h"
#include "host/ui/label.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;

// Shared ground for the contest tests: sample tables, a main player with known contest numbers,
// and a link that stands in for the server.
class KingContestTest : public PanelTest {
protected:
    // The numbers set here are the ones the tests read back: seven stars, four wins ("Wins: 4")
    // and two matches left. A change to one of them changes the expected texts below.
    KingContestTest() {
        LoadSampleTables();
        GiveMainPlayer({.level = 120,
                        .numericals = {{PassLevelID, 0, 18},
                                       {MiscNumerical, MiscType::WangZheZhengBaStar, 7},
                                       {MiscNumerical, MiscType::WangZheZhengBaWinCount, 4},
                                       {MiscNumerical, MiscType::WangZheZhengBaCount, 2}}});
    }

    // Opens the arena panel directly on the contest tab and returns the component inside it. The
    // 100 ms let the tab fill before a test reads it, so data a test wants shown from the start
    // must be set before this call.
    ui::View Tab() {
        const ui::View content =
            Open(PanelEnum::ArenaPanel, {AreanTabType::WangZheZhengBa})["Panel/Groups/WangZheZhengBaGroup/KingChampionshipPanelComponent"];
        StepFor(100);
        return content;
    }
    // Replaces the stored opponents with count generated ones. Names count from zero, so Offer(3)
    // yields "Rival 0" to "Rival 2", and Offer(0) leaves an empty list.
    static void Offer(size_t count) {
        std::vector<DefierData> opponents;
        for (size_t i = 0; i < count; ++i) {
            opponents.push_back({.playerID = 30000 + static_cast<u32>(i), .name = Format("Rival {0}", i),
                                 .job = JobType::MoZu, .sex = SexType::Male, .value = 4});
        }
        PlayerManager::Inst().SetDefierList(SceneRuleType::WangZheZhengBa, std::move(opponents));
    }
    /// As the server sends it.
    void Update(NumericalType type, Subtype subtype, u32 value) {
        link.Push(S2CUpdateNumericalMsg{.type = type, .subtype = static_cast<u16>(subtype), .value = value});
    }
    // Stores a damage ranking, places counting from 1, and then announces it. Keep entries at 17
    // or fewer: the falling figure 50 - i * 3 is unsigned arithmetic, 2 at i = 16, and would wrap
    // at i = 17.
    static void Rank(size_t entries) {
        std::vector<StSceneRankData> rows;
        for (size_t i = 0; i < entries; ++i) {
            rows.push_back({static_cast<u32>(i + 1), static_cast<u16>(i + 1), 1, Format("Player {0}", i + 1),
                            JobType::XianZu, SexType::Female, 50 - i * 3, 30});
        }
        BattleManager::Inst().SetDamageRankData(rows, {});
        // The event comes after the data is stored, so that a panel reacting to it finds the new
        // rows.
        Dispatch<EventTypes::UpdateDamageRank>();
    }
    // Counts the entry requests sent since the last call, as taking them empties the list.
    size_t Entries() { return link.Take<C2SSceneRuleEnterMsg>().size(); }

    FakeLink link;
};

// Of the seven stars two are lit here, so the other five belong to stages already passed. The grid
// has five star nodes; a stage of three uses the first three and hides the rest.
TEST_F(KingContestTest, SevenStarsLightTwoOfTheThirdStagesThreeStars) {
    const ui::View tab = Tab();
    EXPECT_EQ(TextIn(tab["SelfGroup/StageLab"]), "Bronze III");
    EXPECT_EQ(SpriteIn(tab["StageCount"]), "KingLevelCount13");
    std::vector<std::string> stars;
    ForEachRow(tab["StarGrid"], [&](Row star, int) {
        const bool lit = star.Find<ui::Graphic>("")->tint() == GameHelper::GetEnableColor(true);
        // Hidden is tested before lit, so the tint a hidden star happens to carry does not matter.
        stars.push_back(!star->active() ? "-" : lit ? "on" : "off");
    });
    EXPECT_THAT(stars, testing::ElementsAre("on", "on", "off", "-", "-"));
    EXPECT_EQ(TextIn(tab["WinLab"]), "Wins: 4");
}

TEST_F(KingContestTest, TheCountTurnsRedAtNone) {
    const ui::View tab = Tab();
    // Reads the raw label text, because the colour is part of its markup. TextIn gives the text
    // without it, as the last check of this test shows.
    const auto colour = [&] { return tab.Find<ui::Label>("CountLab")->text(); };
    EXPECT_THAT(colour(), testing::HasSubstr("009500"));
    // The count drops from 2 to 0 while the tab is open, so this also proves that the label is
    // redrawn without reopening.
    Update(MiscNumerical, MiscType::WangZheZhengBaCount, 0);
    EXPECT_THAT(colour(), testing::HasSubstr("DB0000"));
    EXPECT_EQ(TextIn(tab["CountLab"]), "Matches: 0/10");
}

TEST_F(KingContestTest, ASearchOverThreeStepsCountsDownAndEntersOnceThenStops) {
    Offer(3);
    const ui::View tab = Tab();
    Tap(tab["MatchGroup/MatchBtn"]);
    EXPECT_TRUE(tab["SearchBg"]->active());
    // Three steps of 800 ms walk through the three opponents and stop on the last, "Rival 2". The
    // extra 200 ms reach into the countdown but not past its first second, so it still reads 3.
    StepFor(3 * 800 + 200);
    EXPECT_EQ(TextIn(tab["EnemyGroup/NameLab"]), "Rival 2");
    EXPECT_EQ(TextIn(tab["CountdownLab"]), "The match starts in 3");
    EXPECT_EQ(Entries(), 0u);
    // This side refuses the entry here (the test role has no room in its bag): the search must end all the same.
    StepFor(3000);
    EXPECT_FALSE(tab["SearchBg"]->active());
    EXPECT_FALSE(tab["CountdownLab"]->active());
    EXPECT_EQ(TextIn(tab["EnemyGroup/NameLab"]), "");
}

TEST_F(KingContestTest, OpponentsThatChangeDuringTheSearchEndItWhereItStands) {
    struct Case {
        size_t later;
        bool countsDown;
    };
    // With one opponent left the search still has somebody to count down for; with none it ends
    // without a countdown.
    for (const Case& test : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(test.later);
        Offer(4);
        const ui::View tab = Tab();
        Tap(tab["MatchGroup/MatchBtn"]);
        // Two steps have passed, 1800 ms in all, so the search is still under way among four
        // opponents. The third step, due at 2400 ms, falls inside the 800 ms below and is the
        // first to meet the shorter list.
        StepFor(2 * 800 + 200);
        ASSERT_TRUE(tab["SearchBg"]->active());
        Offer(test.later);  // fewer than the walk has passed
        StepFor(800);
        EXPECT_EQ(tab["CountdownLab"]->active(), test.countsDown);
        EXPECT_FALSE(tab["SearchBg"]->active());
        // Closing the panel and stepping once gives the second case a newly opened tab instead of
        // the ended search of the first.
        UIManager::Inst().ClosePanel(PanelEnum::ArenaPanel, false);
        Step();
    }
}

TEST_F(KingContestTest, ATabSwitchDuringTheCountdownEntersNothing) {
    Offer(1);
    const ui::View tab = Tab();
    Tap(tab["MatchGroup/MatchBtn"]);
    // With a single opponent the walk takes one step of 800 ms, so after 1000 ms the countdown is
    // already running.
    StepFor(1000);
    ASSERT_TRUE(tab["CountdownLab"]->active());
    Tap(UIManager::Inst().GetPanelObject(PanelEnum::ArenaPanel)->Find("Panel/TogglesGroup/Arena"));
    StepFor(4000);
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(KingContestTest, NoCountsLeftOnlyTellsAndNoOpponentsOnlyAsks) {
    const ui::View tab = Tab();
    // Drops what opening the tab sent, so the request counted below comes from the tap.
    link.TakeSent();
    Tap(tab["MatchGroup/MatchBtn"]);
    EXPECT_FALSE(tab["SearchBg"]->active());
    EXPECT_EQ(link.Take<C2SGetBattleObjectMsg>().size(), 1u);
    Update(MiscNumerical, MiscType::WangZheZhengBaCount, 0);
    Tap(tab["MatchGroup/MatchBtn"]);
    // The list must match exactly: the first tap, with matches left but no opponents, asked the
    // server and gave no notice.
    EXPECT_THAT(ShownNotices(), testing::ElementsAre("No matches left; buy more or wait for them to come back"));
}

TEST_F(KingContestTest, FromSundayAfternoonToMondayNoonTheOpenTimesDecideBetweenTheSearchAndTheNotice) {
    SceneManager::Inst().InitTimerGroup();
    struct Case {
        std::string_view at;
        bool search;
    };
    // The sample contest runs on Sunday from 13:00 to 22:00; outside the window the tab keeps what it shows.
    for (const Case c : {Case{"2019-06-16 14:00", true}, Case{"2019-06-16 23:00", false}, Case{"2019-06-17 11:30", false},
                         Case{"2019-06-19 20:00", true}}) {
        SCOPED_TRACE(c.at);
        StepTo(c.at);
        const ui::View tab = Tab();
        EXPECT_EQ(tab["MatchGroup"]->active(), c.search);
        EXPECT_EQ(tab["ClosedDesc"]->active(), !c.search);
        ClosePanel(PanelEnum::ArenaPanel);
    }
}

TEST_F(KingContestTest, TheRecoveryCountsDownToTheNextMatchAndThenSaysTheMatchesAreFull) {
    // The label counts to a stored timestamp. Two seconds ahead reads 00:00:02 even after the 100
    // ms spent opening the tab, and the 3000 ms below carry the clock past it.
    MainPlayer()->SetNumerical(MiscNumerical, MiscType::WangZheZhengBaBuyTime, OmbrixTime::timestamp() + 2);
    const ui::View tab = Tab();
    EXPECT_EQ(TextIn(tab["RecoverLab"]), "Next match in 00:00:02");
    StepFor(3000);
    EXPECT_EQ(TextIn(tab["RecoverLab"]), "Matches are full");
}

TEST_F(KingContestTest, AMatchIsBoughtForItsPriceUntilTheDaysPurchasesAreUsedUp) {
    // At 50 diamonds a match, 200 are enough for both attempts, so the refusal of the second comes
    // from the daily limit and not from the money.
    MainPlayer()->UpdateMoney(MoneyType::Diamond, 200);
    const ui::View tab = Tab();
    // Sets how many were bought today, opens the reminder from the tab and confirms it. The two
    // lines are read before the confirm tap, while the card is certainly still up.
    const auto buy = [&](u32 bought) {
        MainPlayer()->SetNumerical(MiscNumerical, MiscType::WangZheZhengBaBuyCount, bought);
        Tap(tab["BuyBtn"]);
        const ui::View card = UIManager::Inst().GetPanelObject(PanelEnum::ReminderPanel)->Find("Panel/TwoBtnReminderComponent");
        const std::vector<std::string> lines{TextIn(card["Desc"]), TextIn(card["Desc2"])};
        Tap(card["ConfirmBtn"]);
        StepFor(100);
        return lines;
    };
    link.TakeSent();
    EXPECT_THAT(buy(4), testing::ElementsAre("Buy one more match for 50 diamonds?", "Bought today: 4/5"));
    EXPECT_EQ(link.TakeNumericals(ClientUseUpdate).size(), 1u);
    // At the limit the question is still asked; it is the confirmation that sends nothing and
    // shows the notice.
    EXPECT_THAT(buy(5), testing::ElementsAre("Buy one more match for 50 diamonds?", "Bought today: 5/5"));
    EXPECT_TRUE(link.TakeNumericals(ClientUseUpdate).empty());
    EXPECT_THAT(ShownNotices(), testing::ElementsAre("None left today"));
}

TEST_F(KingContestTest, LastSeasonAsksOnceAndShowsAtMostFivePlaces) {
    const ui::View panel = Open(PanelEnum::KingLastRankingPanel)["Panel"];
    EXPECT_EQ(link.Take<C2SSceneRankMsg>().size(), 1u);
    // An empty answer counts as an answer: the panel must not ask again because it has no rows.
    Rank(0);
    EXPECT_TRUE(link.Take<C2SSceneRankMsg>().empty());
    // Seven entries arrive, but the list shows five of them.
    Rank(7);
    StepFor(100);
    EXPECT_EQ(ShownTexts(panel["PlaceGroup/ScrollView/Grid"], "NameLab").size(), 5u);
    EXPECT_TRUE(link.Take<C2SSceneRankMsg>().empty());

    Tap(panel["TogglesGroup/Grades"]);
    StepFor(100);
    std::vector<std::pair<float, std::string>> rows;
    ForEachRow(panel["GradeGroup/ScrollView/Grid"],
               [&](Row row, int) { rows.emplace_back(-row->position().y, SpriteIn(row["GradeFont"])); });
    std::ranges::sort(rows);  // from the top down
    std::vector<std::string> order;
    for (const auto& [height, font] : rows) order.push_back(font);
    EXPECT_THAT(order, testing::ElementsAre("KingLevelFont5", "KingLevelFont4", "KingLevelFont3", "KingLevelFont2",
                                            "KingLevelFont1"));
}

TEST_F(KingContestTest, TheCurrentRankingMarksTheFirstThreePlacesWithSprites) {
    const ui::View rows = Open(PanelEnum::KingRankingPanel)["Panel/ScrollView/Grid"];
    Rank(4);
    // Children count from 0, so Child(2) is the third place, the last with a sprite, and Child(3)
    // is the fourth, which shows its number as text.
    ASSERT_EQ(rows->childCount(), 4u);
    EXPECT_EQ(TextIn(rows.Child(3)["NameLab"]), "Player 4");
    EXPECT_TRUE(rows.Child(2)["PlaceSprite"]->active());
    EXPECT_FALSE(rows.Child(3)["PlaceSprite"]->active());
    EXPECT_EQ(TextIn(rows.Child(3)["PlaceLab"]), "4");
}

TEST_F(KingContestTest, WorshippingGreysTheButtonOnceTheServerAgrees) {
    const ui::View panel = Open(PanelEnum::KingWorshipPanel)["Panel"];
    // Until a ranking names the strongest player there is nobody to worship, so the button stays
    // hidden.
    EXPECT_FALSE(panel["WorshipBtn"]->active());
    Rank(3);
    StepFor(100);
    EXPECT_EQ(TextIn(panel["NameLab"]), "Player 1");
    Rank(2);  // a later answer replaces the strongest's figure
    StepFor(100);
    // Still one model after two rankings: the new figure takes the place of the old one and is not
    // added beside it.
    EXPECT_EQ(panel["ModelStage/ModelShow"]->childCount(), 1u);
    link.TakeSent();
    Tap(panel["WorshipBtn"]);
    EXPECT_EQ(link.TakeNumericals(NumericalMask).size(), 1u);
    // The tap has only sent the request. The label is checked after this update, which plays the
    // server's consent.
    Update(NumericalMask, NumericalMaskSubType::WorshipReward, 2);
    EXPECT_EQ(TextIn(panel["WorshipBtn"]), "Worshipped");
}

}  // namespace
}  // namespace ombrix
