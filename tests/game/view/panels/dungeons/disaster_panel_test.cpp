/*
 * These tests cover the disaster panel with its stage cards, kill records and assists, the dialog
 * that opens a stage's box, and the result panel of the server boss. A role is built with its
 * counters in place, the link is drained, and the panel is opened, so requests made by the opening
 * itself can still be examined. Later changes come as stored numbers followed by an event, or as
 * server messages pushed through the link. The views of the panel and its cards are kept in the
 * fixture and replaced on each opening.
 */
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/player_unit.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/rows.h"
#include "host/ui/button.h"
#include "host/ui/panel.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;

// The sample's second chapter holds stages 4 to 9, its sections 1 to 6.
constexpr u16 kChapterTwo = 4;

// The shift binds tighter than the or, so the stage lands in the low eight bits under the rule
// type. Stages must stay below 256.
u32 StageKey(u32 index) {
    return ToNumber(SceneRuleType::BaShiYiNan) << 8 | index;
}

/// A role that has passed `passed` stages and entered each of them on an earlier day.
TestRole Passed(u32 passed, std::vector<TestRole::Numerical> more = {}) {
    TestRole role{.level = 60, .money = {{MoneyType::Diamond, 40}}};
    role.numericals = std::move(more);
    role.numericals.push_back({MiscNumerical, MiscType::BaShiYiNanPassCount, passed});
    // Stages count from 1, so Passed(0) records no entries. These are RuleEntered numbers only; a
    // fight of today has to be passed in through `more` as TodayRuleEntered.
    for (u32 stage = 1; stage <= passed; ++stage) role.numericals.push_back({RuleEntered, StageKey(stage), 1});
    return role;
}

class DisasterPanelTest : public PanelTest {
protected:
    DisasterPanelTest() { LoadSampleTables(); }

    // Hides the Open of PanelTest, which is therefore called by its full name. The link is drained
    // after the player is made but before the panel opens, so what the opening asks for stays in
    // the link for the test.
    ui::View Open(const TestRole& role, Args args) {
        GiveMainPlayer(role);
        link.TakeSent();
        panel = PanelTest::Open(PanelEnum::DisasterPanel, std::move(args))["Panel"];
        cards = panel["PassGroup/Grid"];
        return panel;
    }

    /// The stages whose card shows `path`.
    std::vector<int> Showing(std::string_view path) const {
        std::vector<int> stages;
        ForEachRow(cards, [&](Row card, int index) {
            // Turns the card's position into a stage number, so card 0 is stage 4. This holds only
            // while chapter two is shown without gaps; tests on other chapters look at the cards
            // directly.
            if (card[path]->active()) stages.push_back(kChapterTwo + index);
        });
        return stages;
    }

    // The number is stored before the event, since handlers may read it back from the player.
    void Update(NumericalType type, u32 subType, u32 value) {
        MainPlayer()->SetNumerical(type, subType, value);
        Dispatch<EventTypes::UpdateNumerical>(type, subType);
    }

    FakeLink link;
    ui::View panel;
    ui::View cards;
};

TEST_F(DisasterPanelTest, TheChapterOpensOnTheNextStageToPassAndThePageOfTheFirstStageNotFought) {
    // The argument 5 picks the chapter, not the card: stage 5 lies in chapter two, but with seven
    // stages passed the selection goes to 8, and 9 stays locked.
    Open(Passed(7), {u16{5}});
    EXPECT_EQ(cards->childCount(), 6);
    EXPECT_THAT(Showing("BottomGroup/Opt"), ElementsAre(8));
    EXPECT_EQ(TextIn(panel["PassName"]), "Flame Ridge");
    EXPECT_THAT(Showing("TopGroup/Limit"), ElementsAre(9));
    EXPECT_THAT(Showing("TopGroup/Lab"), ElementsAre(8));
    // Stage 8 is the fifth of its chapter: the second page of three cards.
    EXPECT_EQ(panel["PassGroup"]->localPosition().x, -582);
    EXPECT_EQ(panel.Find<ui::Panel>("PassGroup")->clipOffset().x, 582);
}

TEST_F(DisasterPanelTest, WithEverythingPassedTheOpeningStageStaysChosenAndNothingIsLocked) {
    // There is no stage 13 to go to, so the choice falls back on the stage given, 10, the first
    // card of its chapter.
    Open(Passed(12), {u16{10}});
    EXPECT_EQ(cards->childCount(), 3);
    EXPECT_TRUE(cards.Child(0)["BottomGroup/Opt"]->active());
    EXPECT_EQ(TextIn(panel["PassName"]), "Camel Ridge");
    ForEachRow(cards, [](Row card, int) { EXPECT_FALSE(card["TopGroup/Limit"]->active()); });
}

TEST_F(DisasterPanelTest, AGapInTheStagesEndsTheChapterThereRatherThanEmptyingIt) {
    // Stages 14, 16 and 17 share chapter 5, and 15 is missing. Opened at 17, the chapter reaches
    // back to 16 and stops at the gap, so stage 14 is left out although it has the same chapter
    // number.
    LoadSampleTables({{"scene_rule", R"(
        type        index   chapter  section      name
        BaShiYiNan  14      5        1            Far Shore
        BaShiYiNan  16..17  5        {=index-14}  Stage {=index}
    )"}});
    Open(Passed(12), {u16{17}});
    EXPECT_THAT(ShownTexts(cards, "BottomGroup/BossTitleLab"), ElementsAre("Stage 16", "Stage 17"));
}

TEST_F(DisasterPanelTest, AStageFoughtTodayOffersItsBoxUntilItIsOpened) {
    Open(Passed(6, {{TodayRuleEntered, StageKey(5), 1}}), {kChapterTwo});
    EXPECT_THAT(Showing("TopGroup/PassGroup"), ElementsAre(5));
    EXPECT_THAT(Showing("BottomGroup/RewardGroup"), ElementsAre(4, 6, 7, 8, 9));

    // The box is keyed by the bare stage number, unlike the entry counters, which use StageKey.
    Update(BaShiYiNanBox, 5, 1);
    EXPECT_THAT(Showing("TopGroup/PassGroup"), ElementsAre());
    EXPECT_THAT(Showing("BottomGroup/RewardGroup"), ElementsAre(4, 5, 6, 7, 8, 9));

    // A stage fought today gains its box too, and the selection stays where it was.
    Update(TodayRuleEntered, StageKey(6), 1);
    EXPECT_THAT(Showing("TopGroup/PassGroup"), ElementsAre(6));
    // Seven is the stage chosen on opening, with six passed. A redraw that ran the opening choice
    // by fights or boxes must not move it.
    EXPECT_THAT(Showing("BottomGroup/Opt"), ElementsAre(7));
}

TEST_F(DisasterPanelTest, OnlyTheRecordOfTheChosenStageIsDrawnWithEachNameFollowedByTwoBlanks) {
    Open(Passed(6), {kChapterTwo, true});
    const auto asked = link.Take<C2SBaShiYiNanRecordMsg>();
    // Two requests go out: one for the stage given, 4, and one for 7, where the selection then
    // moves. Answers can therefore arrive for a stage no longer chosen.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].index, kChapterTwo);
    EXPECT_EQ(asked[1].index, 7);
    EXPECT_FALSE(panel["TeamComponent"]->active());
    const ui::View first = panel["RecordGroup/FirstKillRecord"];
    EXPECT_EQ(TextIn(first["TeamName"]), "Team: none yet");

    const StBaShiYiNanRecord record{{"Lian", "Bao"}, 9, 0, {"Yue"}, 5, 0};
    // The answer for stage 4 must be ignored. The same record is then sent for 7, so only the
    // stage number can make the difference.
    link.Push(S2CBaShiYiNanRecordMsg{SceneRuleType::BaShiYiNan, kChapterTwo, record});
    EXPECT_EQ(TextIn(first["TeamName"]), "Team: none yet");
    link.Push(S2CBaShiYiNanRecordMsg{SceneRuleType::BaShiYiNan, 7, record});
    EXPECT_EQ(TextIn(first["TeamName"]), "Team: Lian  Bao  ");
    EXPECT_EQ(TextIn(first["RoundCount"]), "Rounds: 9");
    EXPECT_EQ(TextIn(panel["RecordGroup/MinRound/TeamName"]), "Team: Yue  ");

    // Back to the team rooms: no record is asked for.
    Tap(panel["ViewRecordBtn"]);
    EXPECT_TRUE(panel["TeamComponent"]->active());
    EXPECT_FALSE(panel["RecordGroup"]->active());
    // The two requests of the opening were taken earlier, so an empty list here means that going
    // back sent none.
    EXPECT_TRUE(link.Take<C2SBaShiYiNanRecordMsg>().empty());
}

TEST_F(DisasterPanelTest, AssistsBeyondTheDailyLimitLeaveNoneRatherThanWrapping) {
    struct Case {
        u32 given;
        std::string shown;
    };
    // Five minus the assists given, held at zero. In unsigned arithmetic 5 - 7 would wrap to
    // 4294967294.
    const Case kCases[]{{0, "Rewarded assists: 5/5"}, {5, "Rewarded assists: 0/5"}, {7, "Rewarded assists: 0/5"}};
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.given);
        Open(Passed(5, {{MiscNumerical, MiscType::BaShiYiNanAssistCount, test.given}}), {kChapterTwo});
        EXPECT_EQ(TextIn(panel["AssistCount"]), test.shown);
        // Closed, with a frame run after it, before the next case makes a new player, so each
        // count is read from a panel opened for it.
        UIManager::Inst().ClosePanel(PanelEnum::DisasterPanel, false);
        host().Step();
    }
}

TEST_F(DisasterPanelTest, ClosingReturnsToTheTribulationsOfTheHubEvenWhenOpenedEmpty) {
    GiveMainPlayer({.level = 60});
    // Opened with no arguments, which the fixture's own Open does not allow for, hence the direct
    // call. The grid stays empty, yet the close button must still lead to the hub.
    const ui::View empty = PanelTest::Open(PanelEnum::DisasterPanel)["Panel"];
    EXPECT_EQ(empty["PassGroup/Grid"]->childCount(), 0);
    Tap(empty["CloseBtn"]);
    host().Step();
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::DisasterPanel));
    const ui::View hub = UIManager::Inst().GetPanelObject(PanelEnum::AcrossPanel);
    ASSERT_TRUE(hub);
    EXPECT_EQ(TextIn(hub["Panel/TitleLab"]), "Tribulations");
}

class DisasterOpenRewardTest : public DisasterPanelTest {
protected:
    // Opens the dialog without going through the fixture's Open, so `panel` and `cards` stay unset
    // in these tests.
    ui::View OpenBox(const TestRole& role, u32 stage) {
        GiveMainPlayer(role);
        link.TakeSent();
        return PanelTest::Open(PanelEnum::DisasterOpenRewardPanel, {stage})["Panel"];
    }
    size_t Opened() {
        size_t count = 0;
        for (const auto& request : link.Take<C2SUpdateNumericalMsg>()) {
            // Adds one for each request that matches in all three fields. The value 5 is the
            // stage, so this counts only for boxes opened with stage 5.
            count += request.type == ClientUseUpdate && request.subtype == 12 && request.value == 5;
        }
        return count;
    }
};

TEST_F(DisasterOpenRewardTest, TheBoxOpensForItsPriceAndTheDialogClosesOnceItIsOpen) {
    const ui::View dialog = OpenBox({.money = {{MoneyType::Diamond, 80}}}, 5);
    EXPECT_EQ(TextIn(dialog["NeedCapitalLab"]), "50");
    EXPECT_EQ(dialog["Grid"]->childCount(), 3);
    Tap(dialog["ObtainBtn"]);
    EXPECT_EQ(Opened(), 1u);

    // The tap only sends a request. Storing the flag and announcing it plays the server's answer,
    // and the dialog closes on that.
    Update(BaShiYiNanBox, 5, 1);
    host().Step();
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::DisasterOpenRewardPanel));
}

TEST_F(DisasterOpenRewardTest, NothingIsAskedWithoutTheDiamondsOrForABoxAlreadyOpened) {
    // 40 diamonds fall short of the price of 50, so the tap ends in a notice and no request.
    const ui::View poor = OpenBox({.money = {{MoneyType::Diamond, 40}}}, 5);
    Tap(poor["ObtainBtn"]);
    EXPECT_EQ(Opened(), 0u);
    EXPECT_FALSE(ShownNotices().empty());
    UIManager::Inst().ClosePanel(PanelEnum::DisasterOpenRewardPanel, false);
    host().Step();

    // 80 diamonds would cover the price, so the disabled button is due to the opened flag alone.
    const ui::View opened = OpenBox({.money = {{MoneyType::Diamond, 80}}, .numericals = {{BaShiYiNanBox, 5, 1}}}, 5);
    EXPECT_FALSE(opened.Find<ui::Button>("ObtainBtn")->enabled());
}

TEST_F(DisasterPanelTest, TheServerBossResultNamesTheKillersGuildByItsFirstLetterAndLeavesTheFieldOnClosing) {
    GiveMainPlayer();
    // The role is put into the boss field first, because closing the result is expected to leave
    // it. What entering sends is drained, so the quit request can be counted alone.
    link.Push(S2CSceneEnterMsg{.ruleType = SceneRuleType::CrossBoss, .index = 1});
    ClosePanel(PanelEnum::LoadingPanel);
    link.TakeSent();
    link.Push(S2CCrossBossResultMsg{
        "Lotus", "Mei", SexType::Female, JobType::RenZu, {{.type = CapitalType::Money, .subType = 1, .count = 300}}});
    host().Step();
    const ui::View result = UIManager::Inst().GetPanelObject(PanelEnum::SpanServerBossSettlePanel);
    ASSERT_TRUE(result);
    EXPECT_EQ(TextIn(result["Panel/FlagImgLab"]), "L");
    EXPECT_EQ(TextIn(result["Panel/Name"]), "Mei");
    EXPECT_EQ(result["Panel/AuctionGrid"]->childCount(), 1);
    Audit(PanelEnum::SpanServerBossSettlePanel);

    Tap(result["Panel/CloseBtn"]);
    EXPECT_EQ(link.Take<C2SSceneRuleQuitMsg>().size(), 1u);

    // A result without a guild leaves the flag as it was.
    link.Push(S2CCrossBossResultMsg{"", "Bo", SexType::Male, JobType::RenZu, {}});
    host().Step();
    const ui::View another = UIManager::Inst().GetPanelObject(PanelEnum::SpanServerBossSettlePanel);
    ASSERT_TRUE(another);
    EXPECT_EQ(TextIn(another["Panel/FlagImgLab"]), "-");
}

}  // namespace
}  // namespace ombrix
