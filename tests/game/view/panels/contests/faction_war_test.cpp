/*
 * Tests the faction war's hub panel: camp scores, the automatic match countdown, fight records,
 * top players, the task group, the buff tip and the closing at the war's end. The fixture's
 * helpers stand in for the server by pushing one message and stepping, and the tests then read
 * labels, marks and sent messages. The countdown tests also move time forward, because a search
 * starts from elapsed seconds and not from a message. The player's own score reaches the panel
 * with the top list, which is why the task test needs Top as well as Tasks.
 */
#include "game/view/panels/contests/xianmo_fight_panel.h"

#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "game/battle/battle_manager.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/types/contest_records.h"
#include "game/types/event_types.h"
#include "game/view/ui/rows.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"
#include "host/ui/markup.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

constexpr u16 kFirstTask = 32900;  // the sample's four score tasks

class FactionWarTest : public PanelTest {
protected:
    FactionWarTest() {
        LoadSampleTables();
        BattleManager::Inst().XianMoTopRank({}, 0);  // no top list yet, nor a score of the player's from one
        // Subtype 89 holds the 3 that the fervour test counts on. Subtype 88 is left out on
        // purpose of the lead test: without it the player's own mark starts on the left camp.
        GiveMainPlayer({.level = 120, .numericals = {{NumericalType::MiscNumerical, Subtype{89}, 3}}});
    }

    // The extra step lets the panel settle before it is read. It uses up no second of the
    // countdown, which still reads 5 s afterwards.
    ui::View OpenWar() {
        const ui::View panel = Open(PanelEnum::XianMoFightPanel)["Panel"];
        Step();
        return panel;
    }
    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }
    // An open match panel is what these tests take as a running search.
    static bool Matching() { return UIManager::Inst().HasPanelOpened(PanelEnum::MatchPanel); }
    std::string AutoLabel(ui::View panel) { return TextIn(panel["ButtonGroup/AutoBtn/TimeLab"]); }

    void Camps(u32 immortals, u32 demons) {
        link.Push(S2CXianMoCampScoreMsg{.xScore = immortals, .mScore = demons});
        Step();
    }
    void Record(std::string attacker, std::string target, bool camp, bool isEnd, u8 winCount) {
        link.Push(S2CAddXianMoRecordDataMsg{.attackerName = std::move(attacker), .camp = camp,
                                            .targetName = std::move(target), .isEnd = isEnd, .winCount = winCount,
                                            .score = 30});
        Step();
    }
    void Top(size_t count) {
        // The 70 is the player's own score, apart from the list. Entries score 300, 299 and so on;
        // the rank level counts up from 0, and addition alternates between 0 and 1, which puts
        // neighbouring entries in different camps.
        S2CXianMoTopRankMsg top{.value = 70};
        for (size_t i = 0; i < count; ++i) {
            top.datas.push_back({.playerID = static_cast<u32>(20001 + i), .name = Format("Top {0}", i + 1),
                                 .job = JobType::XianZu, .sex = SexType::Male, .value = static_cast<u32>(300 - i),
                                 .xianweiLevel = static_cast<u8>(i), .addition = static_cast<u32>(i % 2)});
        }
        link.Push(std::move(top));
        Step();
    }
    /// The four tasks, of which the first `claimed` are claimed and the next one completed.
    void Tasks(size_t claimed) {
        std::vector<StTaskData> tasks;
        for (size_t i = 0; i < 4; ++i) {
            // With one claimed, task 0 is completed and claimed, task 1 is completed but
            // unclaimed, and tasks 2 and 3 are open. With four, all are claimed. The target value
            // stays at 30 throughout, so the changing progress in the task test cannot come from
            // here.
            tasks.push_back({static_cast<u16>(kFirstTask + i), i <= claimed, i < claimed,
                             {{TaskTargetType::XianMoDaZhanScore, 0, 0, 30}}});
        }
        // The first list comes at login; later changes come as updates.
        if (std::exchange(_hasTasks, true)) {
            link.Push(S2CUpdateTaskMsg{std::move(tasks)});
        } else {
            link.Push(S2CTaskListMsg{std::move(tasks)});
        }
        Step();
    }

    FakeLink link;
    bool _hasTasks = false;
};

TEST_F(FactionWarTest, TheLeadMarkFollowsTheHigherCampAndATieShowsNone) {
    const ui::View panel = OpenWar();
    EXPECT_EQ(TextIn(panel["CampGroup/Left/ScoreLab"]), "0");
    struct Case {
        u32 immortals, demons;
        bool left, right;
    };
    // The order matters: the lead passes from left to right and then vanishes, so a mark that is
    // switched on but not off again fails the next case.
    for (const Case& scores : {Case{1300, 1200, true, false}, Case{900, 1200, false, true}, Case{800, 800, false, false}}) {
        Camps(scores.immortals, scores.demons);
        EXPECT_EQ(TextIn(panel["CampGroup/Left/ScoreLab"]), std::to_string(scores.immortals));
        EXPECT_EQ(IsShown(panel["CampGroup/Left/LeadMark"]), scores.left) << scores.immortals;
        EXPECT_EQ(IsShown(panel["CampGroup/Right/LeadMark"]), scores.right) << scores.immortals;
    }
    // The player's camp follows its value.
    EXPECT_TRUE(IsShown(panel["CampGroup/Left/OwnMark"]));
    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, Subtype{88}, 1);
    // The event follows the change, so that whoever reads the value on hearing it finds the new
    // one.
    Dispatch<EventTypes::UpdateNumerical>(NumericalType::MiscNumerical, Subtype{88});
    EXPECT_FALSE(IsShown(panel["CampGroup/Left/OwnMark"]));
    EXPECT_TRUE(IsShown(panel["CampGroup/Right/OwnMark"]));
}

TEST_F(FactionWarTest, AutoMatchOnAtOpeningSearchesOnTheFifthTick) {
    // The setting has to be on before the panel opens, because this test is about the count being
    // armed by the opening and not by a tap.
    PlayerManager::Inst().SetClientValues(SaveValuesType::AutoMatchXianMo, true);
    const ui::View panel = OpenWar();
    EXPECT_EQ(AutoLabel(panel), "Match in 5 s");
    StepFor(3000);
    EXPECT_EQ(AutoLabel(panel), "Match in 2 s");
    EXPECT_FALSE(Matching());
    StepFor(2000);
    EXPECT_TRUE(Matching());
    // Taking the message here also clears it, so each round of the loop below counts just its own
    // search.
    EXPECT_EQ(link.Take<C2SStartMatchMsg>().size(), 1u);
    EXPECT_EQ(AutoLabel(panel), "Auto match");

    // A search that ends arms the count again, five whole seconds, whether it found nobody, was cancelled or was
    // refused.
    for (const MatchStatus end : {MatchStatus::OutTime, MatchStatus::CancelMatch, MatchStatus::Failed}) {
        SCOPED_TRACE(static_cast<int>(end));
        link.Push(S2CMatchStausMsg{end});
        Step();
        EXPECT_FALSE(Matching());
        EXPECT_EQ(AutoLabel(panel), "Match in 5 s");
        // Four and a half seconds must not be enough, which catches a count that starts lower than
        // five; the next second carries it past the mark.
        StepFor(4500);
        EXPECT_FALSE(Matching());
        StepFor(1000);
        EXPECT_TRUE(Matching());
        EXPECT_EQ(link.Take<C2SStartMatchMsg>().size(), 1u);
    }
    // Neither starting a search nor its ending in any of the three ways may turn the player's
    // setting off.
    EXPECT_TRUE(PlayerManager::Inst().GetClientValues(SaveValuesType::AutoMatchXianMo));
}

TEST_F(FactionWarTest, TurningAutoOffAtTwoStopsTheCount) {
    const ui::View panel = OpenWar();
    EXPECT_EQ(AutoLabel(panel), "Auto match");
    Tap(panel["ButtonGroup/AutoBtn"]);
    EXPECT_TRUE(PlayerManager::Inst().GetClientValues(SaveValuesType::AutoMatchXianMo));
    EXPECT_TRUE(IsShown(panel["ButtonGroup/AutoBtn/Selected"]));
    StepFor(3000);
    EXPECT_EQ(AutoLabel(panel), "Match in 2 s");
    Tap(panel["ButtonGroup/AutoBtn"]);
    EXPECT_EQ(AutoLabel(panel), "Auto match");
    // Five seconds is well past the two that were left, so a count that was merely hidden would
    // have started a search by now.
    StepFor(5000);
    EXPECT_FALSE(Matching());
    EXPECT_FALSE(PlayerManager::Inst().GetClientValues(SaveValuesType::AutoMatchXianMo));
}

TEST_F(FactionWarTest, ARestartedCountDoesNotRunOutOfTicks) {
    PlayerManager::Inst().SetClientValues(SaveValuesType::AutoMatchXianMo, true);
    const ui::View panel = OpenWar();
    StepFor(3000);
    // A status that leaves the search arms the count while it runs: it must still reach the search.
    link.Push(S2CMatchStausMsg{MatchStatus::CancelMatch});
    Step();
    EXPECT_EQ(AutoLabel(panel), "Match in 5 s");
    // Three ticks are gone before the restart. If the timer kept its first allowance of five, it
    // would have two left and stop at 3 s without searching.
    StepFor(5100);
    EXPECT_TRUE(Matching());
}

TEST_F(FactionWarTest, RecordsTellStreaksAndTheNewestStandsFirst) {
    struct Case {
        bool isEnd;
        u8 winCount;
        std::string text;
    };
    // A run of wins is mentioned from three on, so two wins read like any plain fight. Ending a
    // streak is told already at two, which is why the same count appears in both forms.
    for (const Case& fight : {Case{false, 3, "Ann defeated Bo: 3 wins in a row! +30 score"},
                              Case{false, 2, "Ann defeated Bo, +30 score"},
                              Case{true, 2, "Ann ended the streak of Bo at 2 wins! +30 score"}}) {
        const XianMoFightRecord record{.attackerName = "Ann", .targetName = "Bo", .camp = true, .isEnd = fight.isEnd,
                                       .winCount = fight.winCount, .score = 30};
        EXPECT_EQ(ui::StripMarkup(XianMoFightPanel::RecordText(record)), fight.text);
    }
    // Colour goes with the camp: with camp true the attacker gets the first colour and the target
    // the second. The match stops after the names, leaving the rest of the text to the cases
    // above.
    EXPECT_THAT(XianMoFightPanel::RecordText({.attackerName = "Ann", .targetName = "Bo", .camp = true, .winCount = 1}),
                testing::StartsWith("[db0000]Ann[-] defeated [0806FB]Bo[-]"));

    const ui::View panel = OpenWar();
    Record("Ann", "Bo", true, false, 1);
    Record("Cy", "Di", false, false, 1);
    // Order is judged by where rows stand, not by their order as children. The negated height
    // makes the topmost row sort first: heights 0 and -40 become 0 and 40. Rows at the same height
    // would sort by text, putting Ann before Cy and failing the check.
    std::vector<std::pair<float, std::string>> rows;
    ForEachRow(panel["RecordGroup/ScrollView/Grid"],
               [&](Row row, int) { rows.emplace_back(-row->localPosition().y, TextIn(row["RecordLab"])); });
    std::ranges::sort(rows);  // from the top down
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].second, "Cy defeated Di, +30 score");
    EXPECT_EQ(rows[1].second, "Ann defeated Bo, +30 score");
}

TEST_F(FactionWarTest, TopPlayersFillTheSlotsTheyHave) {
    const ui::View panel = OpenWar();
    // The first entry has rank level 0 and addition 0, the second has 1 for both, so these two
    // cover a missing and a present rank as well as both camps.
    Top(2);
    EXPECT_TRUE(IsShown(panel["TopGroup/Top2"]));
    EXPECT_FALSE(IsShown(panel["TopGroup/Top3"]));
    EXPECT_EQ(TextIn(panel["TopGroup/Top1/ScoreLab"]), "Score: 300");
    EXPECT_FALSE(IsShown(panel["TopGroup/Top1/RankSprite"]));  // no immortal rank
    EXPECT_EQ(SpriteIn(panel["TopGroup/Top2/RankSprite"]), "ImgGrade1");
    EXPECT_EQ(SpriteIn(panel["TopGroup/Top1/CampSprite"]), "ImgImmortal");
    EXPECT_EQ(SpriteIn(panel["TopGroup/Top2/CampSprite"]), "ImgEvil");
    // Five entries meet three slots: the surplus is dropped, and the third slot, hidden a moment
    // ago, has to come back.
    Top(5);
    EXPECT_EQ(ShownTexts(panel["TopGroup"], "NameLab"), (std::vector<std::string>{"Top 1", "Top 2", "Top 3"}));
}

TEST_F(FactionWarTest, TheTaskGroupClaimsOnlyADoneTaskAndSaysWhenAllAreClaimed) {
    Tasks(0);
    const ui::View panel = OpenWar();
    const ui::View task = panel["TaskGroup"];
    EXPECT_EQ(TextIn(task["ProgressLab"]), "0/30");  // the player's own score, which the top list brings
    Top(1);
    // Clears earlier messages, so that the one claim found below belongs to the tap.
    link.TakeSent();
    Tap(task);
    const auto claims = link.Take<C2STaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].taskID, kFirstTask);

    // With the first task claimed the group moves on to the second, whose need is 90. The 70 still
    // comes from the earlier top list, and as it falls short the number is coloured.
    Tasks(1);
    EXPECT_EQ(TextIn(task["ConditionLab"]), "Camp guard");
    EXPECT_EQ(TextIn(task["ProgressLab"]), "70/90");
    EXPECT_THAT(task.Find<ui::Label>("ProgressLab")->text(), testing::StartsWith("[FF0000]"));
    Tasks(4);
    EXPECT_EQ(TextIn(task["ConditionLab"]), "All of today's tasks are done");
    EXPECT_EQ(TextIn(task["DescLab"]), "Come back tomorrow for new ones");
    // The labels of the last task must be emptied, or its progress and reward would stay beneath
    // the message that all is done.
    EXPECT_EQ(TextIn(task["ProgressLab"]), "");
    EXPECT_EQ(TextIn(task["RewardCount"]), "");
    EXPECT_FALSE(IsShown(task["RewardIcon"]));
    // The group can still be tapped, but with no task left there is nothing to claim and no
    // message may go out.
    Tap(task);
    EXPECT_TRUE(link.Take<C2STaskRewardMsg>().empty());
}

TEST_F(FactionWarTest, FervourIsAHundredthOfTheBuffPerStack) {
    // Three stacks of 250 make 750, and a hundredth of that is 7.5, which whole-number division
    // cuts to 7.
    EXPECT_EQ(XianMoFightPanel::BuffOf(3, 250), 7u);
    EXPECT_EQ(XianMoFightPanel::BuffOf(0, 250), 0u);
    const ui::View panel = OpenWar();
    Tap(panel["ButtonGroup/BuffBtn"]);
    EXPECT_EQ(TextIn(panel["BuffTips/Bg/DescLab"]), "War fervour: damage dealt +7%");
    Tap(panel["BuffTips/Mask"]);
    EXPECT_FALSE(IsShown(panel["BuffTips"]));
}

TEST_F(FactionWarTest, TheEndOfTheWarClosesTheSearchAndTheHubWithANotice) {
    SceneManager::Inst().InitTimerGroup();
    Step();
    // Three seconds before the end leaves time to open the hub and start a search while the war is
    // still on.
    StepTo("2019-06-10 19:29:57");  // the sample war runs from seven to half past
    const ui::View panel = OpenWar();
    Tap(panel["ButtonGroup/MatchBtn"]);
    Step();
    // Stops the test if no search is open, since its closing could not be shown otherwise.
    ASSERT_TRUE(Matching());
    // One second past the end, so that the closing does not hang on the exact moment of half past.
    StepTo("2019-06-10 19:30:01");
    EXPECT_FALSE(Matching());
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::XianMoFightPanel));
    EXPECT_THAT(ShownNotices(), testing::Contains("The War of Immortals and Demons is over"));
}

}  // namespace
}  // namespace ombrix
