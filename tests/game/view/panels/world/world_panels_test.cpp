/*
 * Runs several world panels from opening to closing or redrawing: a pairing's bets and replays,
 * the fight power figure, the map, the settings and the newly opened function. Tests prepare a
 * player where one is needed, open the panel, and drive it with taps, pushed messages or
 * dispatched events. They then read the node tree and the requests taken from a fake link. Delays
 * and fades are reached by stepping time by hand, so the order and length of the steps matter.
 */
#include "engine/event/event_manager.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "host/ui/inspect.h"
#include "host/ui/widgets.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

class WorldPanelTest : public PanelTest {
protected:
    WorldPanelTest() { LoadSampleTables(); }

    // The fighters share the final figure of 9000, which is the tie the bet test relies on. Their
    // servers differ, so a name drawn with its server, such as Lin.S2, shows which fighter it came
    // from.
    static std::shared_ptr<MatchPlanData> Pairing() {
        return std::make_shared<MatchPlanData>(
            MatchPlanData{.groupID = 3,
                          .onePlayer = {"Mei", 1, SexType::Female, JobType::RenZu, 60, 9000},
                          .twoPlayer = {"Lin", 2, SexType::Male, JobType::RenZu, 58, 9000}});
    }

    // One panel serves both uses: `type` selects betting or the record of past rounds.
    ui::View OpenPairing(std::shared_ptr<MatchPlanData> plan, RecodBetOnType type) {
        return Open(PanelEnum::FightInfoPanel, {plan, type, SceneRuleType::XianDaoHui})["Panel"];
    }
};

TEST_F(WorldPanelTest, ABetGoesOnTheChosenFighterAndThenLocks) {
    SignIn({.money = {{MoneyType::BindDiamond, 200}}});
    FakeLink link;
    const auto plan = Pairing();
    const ui::View panel = OpenPairing(plan, RecodBetOnType::BetOn);
    const ui::View choices = panel["BetGroup/BetMsgGroup/SelectRoles"];
    EXPECT_TRUE(choices.Find<ui::Toggle>("ToggleOne")->value()) << "a tie picks the first";

    Audit(PanelEnum::FightInfoPanel);

    Tap(panel["BetGroup/SelectBetGroup/Stake2/IconItem"]);
    EXPECT_THAT(TextIn(panel["TipsGroup/WinGroup/WinDesc"]), testing::ContainsRegex("\\*400、.*\\*20000$"));
    Tap(panel["TipsGroup/Mask"]);

    Tap(choices["ToggleTwo"]);
    Tap(panel["BetGroup/ButtonGroup/MiddleLevelBtn"]);
    const auto bets = link.Take<C2SBetOnMsg>();
    ASSERT_EQ(bets.size(), 1u);
    // `left` is false because the second fighter was toggled, and the middle button stands for bet
    // type 2.
    EXPECT_EQ(std::tuple(bets[0].groupID, bets[0].left, bets[0].betType), std::tuple(3, false, 2));

    // The plan is changed in place and then sent with the event, which prompts the open panel to
    // redraw. With a bet on the plan, the button goes and the image takes its place at x 220.
    plan->betType = 3;
    Dispatch<EventTypes::UpdateBet>(plan);
    EXPECT_FALSE(panel["BetGroup/ButtonGroup/MiddleLevelBtn"]->active());
    EXPECT_EQ(panel["BetGroup/ButtonGroup/YazhuImg"]->localPosition().x, 220);
}

TEST_F(WorldPanelTest, EachRoundOfAPairingCanBeReplayed) {
    SignIn({.numericals = {{NumericalType::BackpackGridCount, 0, 100}}});
    // The link has to exist before the panel opens, because opening it sends the record request
    // that is counted below.
    FakeLink link;
    const ui::View rounds = OpenPairing(Pairing(), RecodBetOnType::Recod)["FightInfoGroup/ScrollView/Grid"];
    EXPECT_EQ(link.Take<C2SMatchBattleRecordMsg>().size(), 1u);
    // The last field says whether the first fighter won, so the false in the second round gives
    // Lin the victory mark.
    link.Push(S2CMatchBattleRecordMsg{{{"Mei", 1, "Lin", 2, true}, {"Mei", 1, "Lin", 2, false}}});
    StepFor(100);

    EXPECT_EQ(TextIn(rounds.Child(1)["PlayerMsg/Role (1)/Name"]), "Lin.S2");
    EXPECT_EQ(SpriteIn(rounds.Child(1)["PlayerMsg/Role (1)/EndingImg"]), "Victory");
    Audit(PanelEnum::FightInfoPanel, "rounds");
    Tap(rounds.Child(1)["FightRecordBtn"]);
    const auto requests = link.Take<C2SSceneRuleEnterMsg>();
    ASSERT_EQ(requests.size(), 1u);
    // The index holds group 3 in its high byte and the tapped row's place, counted from 0, in its
    // low byte: 3 * 256 + 1.
    EXPECT_EQ(requests[0].index, 0x0301);

    // Rounds of another pairing, or none for one not fought, leave nothing of these.
    link.Push(S2CMatchBattleRecordMsg{{{"Tao", 1, "Hua", 1, true}}});
    StepFor(100);
    EXPECT_EQ(TextIn(rounds.Child(0)["PlayerMsg/Role/Name"]), "Tao.S1");
    // Spare rows are hidden and not removed, so the second can still be looked up after a list of
    // one.
    EXPECT_FALSE(rounds.Child(1)->active());
    link.Push(S2CMatchBattleRecordMsg{});
    StepFor(100);
    EXPECT_FALSE(rounds.Child(0)->active());
}

TEST_F(WorldPanelTest, GainsInQuickSuccessionMakeOneFigure) {
    const ui::View item = Open(PanelEnum::FightPowerJumpPanel, {900, 1000})["Panel/Item"];
    Dispatch<EventTypes::FightPowerJump>(1000, 1050);
    StepFor(400);
    // This gain comes 400 ms after the last, soon enough to join the same figure: 100 + 50 + 25 =
    // 175, or 1075 less the 900 at the start.
    Dispatch<EventTypes::FightPowerJump>(1050, 1075);
    StepFor(600);
    EXPECT_EQ(TextIn(item["AddCount"]), "+175");

    // In the middle of the fade.
    StepFor(700);
    // A loss during the fade starts a figure of its own: 990 - 1075 = -85, with nothing carried
    // over from the 175.
    Dispatch<EventTypes::FightPowerJump>(1075, 990);
    StepFor(600);
    EXPECT_EQ(TextIn(item["SubCount"]), "-85");
    EXPECT_EQ(item["ScrollView/Grid"]->childCount(), 3);
    // Nothing is tapped; the panel closes by itself within this time.
    StepFor(1200);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::FightPowerJumpPanel));
}

TEST_F(WorldPanelTest, ARiseShownOverAWindowLeavesItsBodyClear) {
    GiveMainPlayer({});
    // Screen rectangles let parts of two separate panels be compared directly, whatever their
    // parents.
    const Rect body = ui::ScreenRect(*Open(PanelEnum::BagPanel)["Panel"].node());
    const ui::View item = Open(PanelEnum::FightPowerJumpPanel, {900, 1000})["Panel/Item"];
    StepFor(600);
    for (const char* part : {"Bg", "AddCount"}) {
        EXPECT_TRUE(ui::ScreenRect(*item[part].node()).Intersection(body).empty()) << part;
    }
}

TEST_F(WorldPanelTest, TheNextMapOpensOnceTheLastBossIsBeaten) {
    // The player is at stage 5, and the boss mask filed under that same number marks its boss as
    // beaten.
    GiveMainPlayer({.numericals = {{NumericalType::PassLevelID, 0, 5},
                                   {NumericalType::PassLevelBossMask, 5, 1},
                                   {NumericalType::RuleEntered, 0x0205, 1}}});
    FakeLink link;
    const ui::View maps = Open(PanelEnum::MapPanel)["Panel/ScrollView/MapItemGroup"];
    EXPECT_TRUE(maps["Map1/PlayerImg"]->active());
    EXPECT_TRUE(maps["Map2/NextMap"]->active());
    EXPECT_FALSE(maps["Map3/NextMap"]->active());

    Tap(maps["Map2"]);
    const auto requests = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(requests.size(), 1u);
    // The subtype is widened to u32 so that both tuples compare unsigned values.
    EXPECT_EQ(std::tuple(requests[0].type, u32{requests[0].subtype}), std::tuple(NumericalType::ClientUseUpdate, 9u));
    // No answer was pushed, so the map closes on the tap itself.
    EXPECT_FALSE(HasPanelOpened(PanelEnum::MapPanel));
}

TEST_F(WorldPanelTest, ASettingFlipsToOnOnlyFromZeroAndASpeedIsSentAgainWhenChosenAgain) {
    // A saved 5 is neither on nor zero: the mark stays off, yet the first tap sends 0.
    SignIn({.numericals = {{NumericalType::ClientSaveValues, ClientSaveType::HideTitle, 5}}});
    FakeLink link;
    const ui::View panel = Open(PanelEnum::GameSettingPanel)["Panel"];
    // Empties the link into subtype and value pairs, in the order they were sent.
    const auto sent = [&] {
        std::vector<std::pair<u16, u32>> values;
        for (const auto& request : link.Take<C2SUpdateNumericalMsg>())
            values.emplace_back(request.subtype, request.value);
        return values;
    };
    EXPECT_FALSE(panel["ShowSettingGroup/HideTitle/Select/Mark"]->active()) << "only 1 is on";
    EXPECT_TRUE(panel["BattleSettingGroup/ToggleOne/Select/Mark"]->active()) << "a speed never chosen";

    Tap(panel["ShowSettingGroup/HideTitle"]);
    Tap(panel["ShowSettingGroup/HideWing"]);
    Tap(panel["ShowSettingGroup/HideWing"]);
    Tap(panel["BattleSettingGroup/ToggleOne"]);
    Tap(panel["BattleSettingGroup/ToggleOne"]);
    using P = std::pair<u16, u32>;
    // HideWing goes from 0 to 1 and back although the test pushes no answer in between, so the
    // second tap builds on the first. The speed button has no off state and sends 1000 each time.
    EXPECT_THAT(sent(), testing::ElementsAre(P{8, 0}, P{7, 1}, P{7, 0}, P{15, 1000}, P{15, 1000}));
}

TEST_F(WorldPanelTest, AnOpenedFunctionShowsItsModelOrItsPicture) {
    SignIn();
    // The first pair fixes the list's element type, which lets the others be bare braces.
    for (const auto& [task, hasModel] : {std::pair{21901, true}, {21902, false}, {21904, true}, {21906, true}}) {
        const ui::View panel = Open(PanelEnum::FunctionOpenPanel, {TaskManager::Inst().GetTaskData(task)})["Panel"];
        EXPECT_EQ(panel["ModelShow"]->childCount(), hasModel ? 1 : 0) << task;
        // Exactly one of the two is shown: the model or the picture.
        EXPECT_NE(panel["ShowImg"]->active(), hasModel) << task;
        // Only 21901 and 21902 are audited, one for each of the two layouts, so each audit name is
        // used once.
        if (task < 21904) Audit(PanelEnum::FunctionOpenPanel, hasModel ? "function" : "picture");
        Tap(panel["TopGroup/ConfirmBtn"]);
        EXPECT_FALSE(HasPanelOpened(PanelEnum::FunctionOpenPanel));
    }
}

}  // namespace
}  // namespace ombrix
