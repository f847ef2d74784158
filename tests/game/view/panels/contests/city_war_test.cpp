/*
 * Plays through the cross-server city war as a client sees it: the display during the war, the
 * dialogs for taking and holding a city, and the result. The fixture sets up the player and
 * EnterWar brings the client into the scene, after which tests push server messages or dispatch
 * events and read the widgets. City numbers run from 0 to 4 while the widgets count from City1,
 * and 5 stands for holding no city. SceneManager keeps its city records across tests, so they are
 * emptied before each one. Tests that depend on the time of day set the clock before they enter or
 * open anything.
 */
#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/net/messages.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/team_data.h"
#include "game/social/team_manager.h"
#include "game/types/event_types.h"
#include "host/ui/inspect.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr SceneRuleType kWar = SceneRuleType::CrossZhengBa;
constexpr i32 kTerrain = 1;
// Camps count from 1, because camp 0 marks a city that nobody holds.
constexpr u8 kHeaven = 1;
constexpr u8 kEarth = 2;

PlayerHeadData Holder(std::string name) {
    return {.name = std::move(name), .serverID = 1, .sex = SexType::Female, .job = JobType::XianZu};
}

// Hit points are fixed at 300 of 1000, so an unchanged dialog reads "300/1000". Holders are named
// from 0: three of them are Holder0, Holder1 and Holder2, which fills the dialog's rows.
CrossBattleCityData CityOf(u8 number, u8 camp, size_t holders) {
    CrossBattleCityData city{.index = number, .camp = camp, .curHp = 300, .maxHp = 1000};
    for (size_t holder = 0; holder < holders; ++holder) city.owerDatas.push_back(Holder(Format("Holder{0}", holder)));
    return city;
}

/// The city war for a player of Heaven who holds no city, with the test in the server's place.
class CityWarTest : public PanelTest {
protected:
    CityWarTest() {
        LoadSampleTables();
        // An occupy number of 5 is one past the last city and means that the player holds none.
        // Zero would mean the capital, so the value has to be set here.
        GiveMainPlayer({.level = 80,
                        .numericals = {{NumericalType::BackpackGridCount, 0, 100},
                                       {NumericalType::MiscNumerical, MiscType::CrossBattleCamp, kHeaven},
                                       {NumericalType::MiscNumerical, MiscType::CrossBattleOccupyNumber, 5}}});
        SceneManager::Inst().InitTimerGroup();
        SceneManager::Inst().SetCrossBattleCityInfoList({});  // the run keeps the records of a war before
    }

    // Takes the client through the scene change: the enter message, the camera, then the report
    // that the terrain is loaded, given directly in place of a real load. Returns the display's
    // panel once it stands alone on screen.
    ui::View EnterWar() {
        link.Push(S2CSceneEnterMsg{.battleUnitID = 1, .ruleType = kWar, .index = 1, .pos = {1296, 1296}});
        SceneManager::Inst().InitCamera();
        SceneManager::Inst().OnSceneLoaded(kTerrain, true);
        // The display opens some frames after the scene is loaded. The limit of ten makes a
        // display that fails to open end in a failed expectation instead of an endless loop.
        for (int frame = 0; frame < 10 && !UIManager::Inst().GetPanelObject(PanelEnum::AcrossWarScenePanel); ++frame) {
            host().Step();
        }
        const Ref<Node> hud = UIManager::Inst().GetPanelObject(PanelEnum::AcrossWarScenePanel);
        EXPECT_TRUE(hud);
        // The main screen and the welcome stand over the display.
        UIManager::Inst().CloseAllPanel(false, {PanelEnum::AcrossWarScenePanel});
        host().Step();
        return ui::View(UIManager::Inst().GetPanelObject(PanelEnum::AcrossWarScenePanel))["Panel"];
    }

    /// As the server sends it.
    void SetNumerical(NumericalType type, Subtype subtype, u64 value) {
        // Sends the value through the message path, so the handler and the widgets that follow it
        // are tested too, not just the stored number.
        link.Push(S2CUpdateNumericalMsg{.type = type, .subtype = static_cast<u16>(subtype), .value = value});
    }

    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    // Takes every child in order, hidden ones included, so a marker that is left over shows up as
    // an extra entry.
    static std::vector<std::string> Sprites(ui::View group) {
        std::vector<std::string> sprites;
        for (int child = 0; child < group->childCount(); ++child) sprites.push_back(SpriteIn(group.Child(child)));
        return sprites;
    }

    FakeLink link;
};

TEST_F(CityWarTest, TheDisplayShowsTheCampsTheCitiesAndTheOwnCityButtonOnlyWhileOneIsHeld) {
    StepTo("2019-06-10 18:05");
    const ui::View hud = EnterWar();
    // Entering the war must ask for the ranking by itself. The rule type and index in the request
    // have to match those in the enter message.
    const auto ranks = link.Take<C2SSceneRankMsg>();
    ASSERT_FALSE(ranks.empty());
    EXPECT_EQ(ranks[0].ruleType, kWar);
    EXPECT_EQ(ranks[0].ruleIndex, 1);
    // No scores have come yet, so all three camps are listed in their numbered order. Once scores
    // arrive, the order is that of the message.
    EXPECT_THAT(ShownTexts(hud["RankGroup/Grid"], "CampName"), ElementsAre("Heaven", "Earth", "Abyss"));
    EXPECT_THAT(ShownTexts(hud["BottomGroup/CityGrid"], "Score"),
                ElementsAre("+30/min", "+10/min", "+10/min", "+10/min", "+10/min"));

    // A shorter list of camps empties the rows past it.
    link.Push(S2CSyncCampScoreMsg{{{kEarth, 200}, {kHeaven, 90}}});
    EXPECT_THAT(ShownTexts(hud["RankGroup/Grid"], "CampName"), ElementsAre("Earth", "Heaven", ""));
    EXPECT_THAT(ShownTexts(hud["RankGroup/Grid"], "Score"), ElementsAre("200", "90", ""));

    // City 0 is widget City1 and city 3 is City4. Earth's city offers an attack and the player's
    // own camp a defence. City 1 is missing from the message, so its widget, City2, shows no camp.
    link.Push(S2CSyncCrossBattleCityInfoMsg{{{.number = 0, .hp = 50, .camp = kEarth}, {.number = 3, .hp = 100, .camp = kHeaven}}});
    EXPECT_EQ(TextIn(hud["BottomGroup/CityGrid/City1/GoAttack"]), "Attack");
    EXPECT_EQ(TextIn(hud["BottomGroup/CityGrid/City4/GoAttack"]), "Defend");
    EXPECT_TRUE(IsShown(hud["MiniMap/CityGroup/City1/Camp"]));
    EXPECT_FALSE(IsShown(hud["MiniMap/CityGroup/City2/Camp"]));

    // Covers both ends of the valid city numbers, then the first value past them. City 0 must
    // count as held, so the button cannot simply test for a value other than zero.
    for (const u32 held : {0u, 4u, 5u}) {
        SCOPED_TRACE(held);
        SetNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleOccupyNumber, held);
        EXPECT_EQ(IsShown(hud["GuardCityBtn"]), held < 5);
    }
    SetNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleScore, 70);
    EXPECT_EQ(TextIn(hud["RankGroup/OwnScoreLab"]), "My score: 70");
}

TEST_F(CityWarTest, TheMiniMapMarksEachPlayerInTheCampsColourWhereTheyStandAndForgetsThoseWhoLeave) {
    StepTo("2019-06-10 18:05");
    const ui::View hud = EnterWar();
    const ui::View markers = hud["MiniMap/PlayerGroup"];
    // The player's own dot is there from the start, so anyone who joins becomes the second child.
    EXPECT_THAT(Sprites(markers), ElementsAre("CampDot1"));

    // Halfway across the map and a quarter of the way down it.
    link.Push(S2CAddPlayerMsg{{.id = 77, .battleUnitID = 7701, .serverID = 1, .name = "Mo", .job = JobType::XianZu,
                               .sex = SexType::Male, .pos = {1280, 640}, .camp = 3, .curHp = 100}});
    StepFor(200);
    ASSERT_EQ(markers->childCount(), 2);
    EXPECT_THAT(Sprites(markers), ElementsAre("CampDot1", "CampDot3"));
    const Vec3 at = markers.Child(1)->localPosition();
    // Half of the width is 170 and a quarter of the height is 52.5, which fits a map area of 340
    // by 210. The height is compared without its sign, so the test does not depend on which way
    // the axis points.
    EXPECT_FLOAT_EQ(at.x, 170);
    EXPECT_FLOAT_EQ(std::abs(at.y), 52.5f);

    // Removal goes by the battle unit's id, 7701, not by the player's id, 77. Just the newcomer's
    // dot may go.
    link.Push(S2CRemoveBattleUnitMsg{7701});
    StepFor(200);
    EXPECT_THAT(Sprites(markers), ElementsAre("CampDot1"));
}

TEST_F(CityWarTest, TheCountdownHidesAtTheEndAndTheBuffShowsItsLevelsShare) {
    StepTo("2019-06-10 18:29:58");
    const ui::View hud = EnterWar();
    EXPECT_EQ(TextIn(hud["RankGroup/TimeLab"]), "Time left: 00:00:02");
    // Two seconds were left, so this reaches the end exactly. The further second lets the
    // countdown notice it, and the label must then hide instead of standing at zero.
    StepTo("2019-06-10 18:30:00");
    Step(1000);
    EXPECT_FALSE(IsShown(hud["RankGroup/TimeLab"]));

    struct Case {
        u32 level;
        std::string_view shown;
    };
    // Each level adds 5 percent, so level 3 gives 15. Level 0 still shows a line, with +0%. The
    // tips are closed after each case, so the next tap opens them again with the new level.
    for (const Case& test : {Case{0, "Damage +0%"}, Case{3, "Damage +15%"}}) {
        SetNumerical(NumericalType::RuleSceneBuff, 20, test.level);
        Tap(hud["BuffBtn"]);
        EXPECT_EQ(TextIn(hud["BuffTips/Dialog/HarmAddition"]), test.shown);
        Tap(hud["BuffTips/CloseMask"]);
        EXPECT_FALSE(IsShown(hud["BuffTips"]));
    }
}

TEST_F(CityWarTest, ATeamMemberWhoDoesNotLeadCannotGoForACity) {
    StepTo("2019-06-10 18:05");
    const ui::View hud = EnterWar();
    // The team lists another player, 999, and not the main player, who therefore cannot be its
    // captain.
    auto team = std::make_shared<TeamData>(StTeamData{.teamID = 1, .datas = {{.playerID = 999, .name = "Lead"}}});
    TeamManager::Inst().UpdateSceneMainTeamData(team);
    link.TakeSent();
    Tap(hud["BottomGroup/CityGrid/City3/Bg"]);
    EXPECT_THAT(ShownNotices(), ElementsAre("Only the team's captain can lead the team to a city."));
    // A claim might go out with a delay instead of at the tap, so five seconds pass before the
    // test concludes that none was sent.
    Step(5000);
    EXPECT_THAT(link.Take<C2SUpdateNumericalMsg>(), IsEmpty());
}

TEST_F(CityWarTest, TheOccupyDialogOffersTheCityUnlessItIsTheOwnCampsAndFull) {
    struct Case {
        u8 number, camp;
        size_t holders;
        std::string_view title, button, desc;
        bool full, offered;
    };
    // City 0 is the capital and earns 30 a minute, the others 10. Three holders make a city full
    // just for its own camp: Earth's full capital can still be attacked, while Heaven's full town
    // hides the button. With two holders Heaven's town can be joined, and a free city is attacked
    // like an enemy's.
    const Case kCases[]{
        {0, kEarth, 3, "Take the capital", "Attack", "Holders gain 30 war score a minute.", false, true},
        {2, kHeaven, 3, "Take the town", "Occupy", "Holders gain 10 war score a minute.", true, false},
        {2, kHeaven, 2, "Take the town", "Occupy", "Holders gain 10 war score a minute.", false, true},
        {4, 0, 0, "Take the town", "Attack", "Holders gain 10 war score a minute.", false, true},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(Format("{0}/{1}/{2}", test.number, test.camp, test.holders));
        const ui::View dialog = Open(PanelEnum::CrossWarOccupyPanel, {Value::Of(CityOf(test.number, test.camp, test.holders))})["Panel"];
        EXPECT_EQ(TextIn(dialog["TitleLab"]), test.title);
        EXPECT_EQ(TextIn(dialog["AttackBtn"]), test.button);
        EXPECT_EQ(TextIn(dialog["DescLab"]), test.desc);
        EXPECT_EQ(IsShown(dialog["FullDesc"]), test.full);
        EXPECT_EQ(IsShown(dialog["AttackBtn"]), test.offered);
        UIManager::Inst().ClosePanel(PanelEnum::CrossWarOccupyPanel, false);
        Step();
    }
}

TEST_F(CityWarTest, TheOccupyDialogShowsTheHoldersAndFollowsOnlyItsOwnCity) {
    const ui::View dialog = Open(PanelEnum::CrossWarOccupyPanel, {Value::Of(CityOf(1, 0, 0))})["Panel"];
    // Nobody holds a free city: every row says so, with the default head and no camp.
    EXPECT_THAT(ShownTexts(dialog["PlayerGroup"], "Name"), ElementsAre("Nobody holds it", "Nobody holds it", "Nobody holds it"));
    EXPECT_EQ(SpriteIn(dialog["PlayerGroup/Player2/HeadIcon"]), "ImgChongwuTouxiang");
    EXPECT_FALSE(IsShown(dialog["PlayerGroup/Player1/Info"]));
    EXPECT_EQ(TextIn(dialog["HpGroup/HpSlider/Value"]), "300/1000");
    Audit(PanelEnum::CrossWarOccupyPanel);

    Tap(dialog["AttackBtn"]);
    // The claim is sent as a numerical update whose value is the city's number, here 1.
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, NumericalType::MiscNumerical);
    EXPECT_EQ(sent[0].subtype, ToNumber(MiscType::CrossBattleOccupyNumber));
    EXPECT_EQ(sent[0].value, 1u);

    const StPlayerHeadData other{.name = "Other", .serverID = 1, .sex = SexType::Female, .job = JobType::XianZu};
    // Each update carries the number of its city. City 2 is not the one on show, so 1/2 must not
    // appear; the next message is for city 1 and changes the slider to 900/1000.
    link.Push(S2CUpdateOccupyPlayerMsg{.index = 2, .curHp = 1, .maxHp = 2, .owerDatas = {other}});
    EXPECT_EQ(TextIn(dialog["HpGroup/HpSlider/Value"]), "300/1000");
    link.Push(S2CUpdateOccupyPlayerMsg{.index = 1, .curHp = 900, .maxHp = 1000, .owerDatas = {}});
    EXPECT_EQ(TextIn(dialog["HpGroup/HpSlider/Value"]), "900/1000");
}

TEST_F(CityWarTest, AFreeCityJustTakenShowsItsHoldersWhicheverOfTheTwoMessagesComesFirst) {
    for (const bool holdersFirst : {true, false}) {
        SCOPED_TRACE(holdersFirst);
        // The round before leaves city 1 in Heaven's hands in the manager. Without this the second
        // round would not start from a free city.
        SceneManager::Inst().SetCrossBattleCityInfoList({});
        const ui::View dialog = Open(PanelEnum::CrossWarOccupyPanel, {Value::Of(CityOf(1, 0, 0))})["Panel"];
        const auto holders = [] {
            Dispatch<EventTypes::UpdateOccupyPlayer>(std::vector<PlayerHeadData>{Holder("Linwei")}, u8{1}, u64{300},
                                                     u64{1000});
        };
        // Stores the list before dispatching, as the event passes on what the manager holds.
        const auto cities = [] {
            SceneManager::Inst().SetCrossBattleCityInfoList({{.number = 1, .hp = 30, .camp = kHeaven}});
            Dispatch<EventTypes::SyncCrossBattleCityInfo>(SceneManager::Inst().GetCrossBattleCityInfoList());
        };
        // The comma operator finishes its left side before the right, so each branch delivers both
        // messages and only the order differs. Either way the dialog must end with the holder's
        // name, a free second place and "Occupy", since the city is now Heaven's.
        holdersFirst ? (holders(), cities()) : (cities(), holders());
        EXPECT_EQ(TextIn(dialog["PlayerGroup/Player1/Name"]), "Linwei");
        EXPECT_TRUE(IsShown(dialog["PlayerGroup/Player2/AddIcon"]));
        EXPECT_EQ(TextIn(dialog["AttackBtn"]), "Occupy");
        UIManager::Inst().ClosePanel(PanelEnum::CrossWarOccupyPanel, false);
        Step();
    }
}

TEST_F(CityWarTest, TheHeldCityCountsWholeMinutesAndAddsRecordsOfItsOwnAttacksOnly) {
    StepTo("2019-06-10 18:10:00");
    const u32 now = OmbrixTime::timestamp();
    // Puts the start 59 seconds back, just short of a full minute. Score counts whole minutes: 59
    // seconds earn 0, and the step of one second below completes the first minute and earns 30.
    SetNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleOccupyTime, now - 59);
    CrossBattleCityData city = CityOf(0, kHeaven, 2);
    city.records.push_back({.camp = kEarth, .attackerName = {"Mo", "Rui"}, .rounds = 4, .time = LocalTime("2019-06-10 18:05:07")});
    const ui::View dialog = Open(PanelEnum::CrossWarCityInfoPanel, {Value::Of(city)})["Panel"];
    EXPECT_EQ(TextIn(dialog["TitleLab"]), "Your capital");
    EXPECT_EQ(TextIn(dialog["TimeLab"]), "Held for 59 s");
    EXPECT_EQ(TextIn(dialog["ScoreLab"]), "Earned 0 (+30 a minute)");
    Step(1000);
    EXPECT_EQ(TextIn(dialog["ScoreLab"]), "Earned 30 (+30 a minute)");
    // A holding that the server dates a moment ahead of this clock has lasted no time yet.
    SetNumerical(NumericalType::MiscNumerical, MiscType::CrossBattleOccupyTime, OmbrixTime::timestamp() + 5);
    Step(1000);
    // The start now lies ahead of the clock, so the elapsed time must stop at zero. A plain
    // unsigned subtraction would wrap to a huge time and score.
    EXPECT_EQ(TextIn(dialog["TimeLab"]), "Held for 0 s");
    EXPECT_EQ(TextIn(dialog["ScoreLab"]), "Earned 0 (+30 a minute)");
    // Two holders leave the third place empty: it has no name or camp but shows the icon for
    // joining.
    EXPECT_THAT(ShownTexts(dialog["PlayerGroup"], "Name"), ElementsAre("Holder0", "Holder1", ""));
    EXPECT_TRUE(IsShown(dialog["PlayerGroup/Player3/AddIcon"]));
    EXPECT_FALSE(IsShown(dialog["PlayerGroup/Player3/Info/CampLab"]));
    EXPECT_EQ(TextIn(dialog["PlayerGroup/Player1/Info/CampLab"]), "Heaven");
    // Attackers are joined with commas, and the date parts are written without leading zeros, so
    // 18:05:07 reads 18:5:7.
    EXPECT_EQ(TextIn(dialog["ScrollView/Grid"].Child(0)), "2019-6-10 18:5:7 Earth: Mo, Rui attacked for 4 rounds");
    Audit(PanelEnum::CrossWarCityInfoPanel);

    const StCrossBattleRecord attack{.camp = kEarth, .attackerName = {"Mo"}, .rounds = 2, .time = now};
    // City 3 is not the one on show, so neither the hit points nor the list of records may change.
    // The same attack sent for city 0 then changes both.
    link.Push(S2CAddOccupyRecordMsg{.index = 3, .curHp = 10, .maxHp = 1000, .record = attack});
    EXPECT_EQ(TextIn(dialog["HpGroup/HpSlider/Value"]), "300/1000");
    EXPECT_EQ(ui::View(dialog["ScrollView/Grid"])->childCount(), 1);
    link.Push(S2CAddOccupyRecordMsg{.index = 0, .curHp = 200, .maxHp = 1000, .record = attack});
    EXPECT_EQ(TextIn(dialog["HpGroup/HpSlider/Value"]), "200/1000");
    EXPECT_EQ(ui::View(dialog["ScrollView/Grid"])->childCount(), 2);

    link.TakeSent();
    Tap(dialog["LeaveBtn"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1u);
    // Leaving uses the same numerical as claiming, with 5 for no city. The dialog then closes by
    // itself, without an update from the server.
    EXPECT_EQ(sent[0].value, 5u);
    Step();
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::CrossWarCityInfoPanel));
}

TEST_F(CityWarTest, TheResultShowsTheWinningCampWithItsFlagAndBothWarMails) {
    const auto mail = [](u32 id, TriggerType trigger, u16 item, u32 count) {
        return StMailData{.mailID = id, .trigger = trigger, .attachList = {{.type = CapitalType::Item, .id = item, .count = count}}};
    };
    // The first two mails, one of each trigger, carry 2 and 3 of the same item, which the result
    // adds up in a single row of 5. The third, a second rank mail with another item, adds nothing
    // to the grid.
    link.Push(S2CAddMailMsg{{mail(1, TriggerType::CrossBossJoin, 1004, 2), mail(2, TriggerType::CrossBossRank, 1004, 3),
                             mail(3, TriggerType::CrossBossRank, 1042, 9)}});
    Step();
    const ui::View result = Open(PanelEnum::CrossBattleResultPanel, {kEarth, u8{2}})["Panel"];
    EXPECT_EQ(TextIn(result["NameLab"]), "Earth");
    EXPECT_EQ(TextIn(result["RankLab"]), "Your camp placed 2");
    EXPECT_EQ(SpriteIn(result["FlagSprite"]), "CampFlag2");
    EXPECT_THAT(ShownTexts(result["RewardsGroup/Grid"], "Count"), ElementsAre("5"));
    UIManager::Inst().ClosePanel(PanelEnum::CrossBattleResultPanel, false);
    Step();

    // With the winning camp but no place given, the dialog has too little to show and must be gone
    // after a step.
    Open(PanelEnum::CrossBattleResultPanel, {kEarth});
    Step();
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::CrossBattleResultPanel));
}

}  // namespace
}  // namespace ombrix
