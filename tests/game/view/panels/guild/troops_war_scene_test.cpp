/*
 * Plays the guild war from the first floor to the result window, with the test answering as the
 * server. The fixture makes a guild member, and entering a floor pushes the scene message, reports
 * the map as loaded and steps frames until the war's display is there. From then on boss, ranking,
 * task and numerical updates are pushed, and the display and the outgoing requests are compared
 * with them. What a boss message says and which unit stands on the map are two separate inputs:
 * the first fills bars and holders, the second decides whether there is a target to attack.
 */
#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/mail_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/event_types.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"
#include "host/ui/slider.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr u32 kGuildID = 7;
// Links the cauldron's boss record to its unit on the map; the attack request is expected to name
// this id.
constexpr u32 kCauldronUnit = 5003;
constexpr i32 kTerrain = 1;
constexpr SceneRuleType kWar = SceneRuleType::TroopsBattle;

// A war task with one target. Completion and progress are separate inputs here, so a task can
// carry a high score and still be open.
StTaskData WarTask(u16 id, bool completed, bool claimed, i32 score) {
    return {id, completed, claimed, {{.targetType = TaskTargetType::TroopsBattleScore, .value = score}}};
}

/// The guild war's scene for a member of "Lotus", with the test in the server's place.
class TroopsWarSceneTest : public PanelTest {
protected:
    // `changes` are laid over the sample tables, which lets a derived fixture run its tests with
    // altered rows before any scene is entered.
    explicit TroopsWarSceneTest(const std::vector<InlineTable>& changes = {}) {
        LoadSampleTables(changes);
        GiveMainPlayer({.level = 80, .troopsID = kGuildID, .numericals = {{NumericalType::BackpackGridCount, 0, 100}}});
        link.Push(S2CTroopsInfoMsg{{.id = kGuildID, .name = "Lotus", .level = 3}, {}});
        SceneManager::Inst().InitTimerGroup();
    }

    /// Enters a floor from the field, as a player does; its display opens once the map has loaded.
    ui::View EnterFloor(u16 floor) {
        // The main screen stands before the war: entering the war's scene puts away its field buttons.
        if (!UIManager::Inst().GetPanelObject(PanelEnum::MainPanel)) Open(PanelEnum::MainPanel);
        link.Push(S2CSceneEnterMsg{.battleUnitID = 1, .ruleType = kWar, .index = floor, .pos = {1296, 1296}});
        // No map is loaded in the test, so it reports the loading as done itself, once the scene
        // message and the camera are in place.
        SceneManager::Inst().InitCamera();
        SceneManager::Inst().OnSceneLoaded(kTerrain, true);
        // The display comes up some frames after the map. The limit of ten frames turns a display
        // that never opens into a failed check instead of an endless loop.
        for (int frame = 0; frame < 10 && !UIManager::Inst().GetPanelObject(PanelEnum::TroopsWarScenePanel); ++frame) {
            host().Step();
        }
        const Ref<Node> hud = UIManager::Inst().GetPanelObject(PanelEnum::TroopsWarScenePanel);
        // GoogleTest's fatal assertions need a function that returns void, so a missing display is
        // reported here without ending the test.
        EXPECT_TRUE(hud);
        // The main screen and the welcome stand over the display; closing all keeps it.
        UIManager::Inst().CloseAllPanel();
        host().Step();
        return ui::View(hud)["Panel"];
    }

    // The value is stored before the event is dispatched, so the display's listeners read the new
    // one.
    void SetNumerical(NumericalType type, Subtype subtype, u64 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, subtype);
    }

    // Sends the cauldron's whole record each time, so leaving out `holders` or `owner` clears
    // them. An owner of 0 means that no guild holds it, and each server id makes one holder named
    // "Storm".
    void SendCauldron(u64 hp, u64 maxHp, std::vector<u32> holders = {}, u32 owner = 0) {
        StBossData cauldron{.battleUnitID = kCauldronUnit, .index = 3, .owerID = owner, .hp = hp, .maxHp = maxHp};
        for (const u32 server : holders) cauldron.owerDatas.push_back({.name = "Storm", .serverID = server});
        link.Push(S2CBossDataMsg{kWar, {cauldron}});
    }

    // The fill as a fraction: 1 is a full bar and 0 an empty one.
    static float Bar(ui::View bar) { return bar.Find<ui::ProgressBar>("")->value(); }
    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(TroopsWarSceneTest, TheFirstFloorShowsItsPostsScoreAndTheWayUp) {
    StepTo("2019-06-10 20:40");
    const ui::View hud = EnterFloor(1);
    const auto ranks = link.Take<C2SSceneRankMsg>();
    // Entering asks for the ranking once. The check is fatal because the next line reads the first
    // element.
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].ruleIndex, 1);

    EXPECT_TRUE(IsShown(hud["MonsterGroup"]));
    EXPECT_TRUE(IsShown(hud["Buttons/NextFloorBtn"]));
    EXPECT_FALSE(IsShown(hud["Buttons/ChallengeBtn"]));
    EXPECT_FALSE(IsShown(hud["BossGroup"]));
    EXPECT_TRUE(IsShown(hud["RankGroup1"]));
    EXPECT_EQ(TextIn(hud["MonsterGroup/Monster3/NameLab"]), "Drum Captain (north)");
    EXPECT_EQ(TextIn(hud["MonsterGroup/Monster3/ScoreLab"]), "Score +60");

    // The score turns green at exactly what the hall of clouds asks.
    for (const auto& [score, colour] : {std::pair{99, "DB0000"}, std::pair{100, "009500"}}) {
        SetNumerical(NumericalType::MiscNumerical, MiscType::TroopsBattleScore, score);
        // Reads the label's raw text, since the colour code inside it is what tells 99 from 100.
        EXPECT_EQ(hud["ScoreLab"].Find<ui::Label>("")->text(), Format("Score: [{0}]{1}/100", colour, score));
    }
    Tap(hud["Buttons/NextFloorBtn"]);
    const auto entered = link.Take<C2SSceneRuleEnterMsg>();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].index, 2);

    // The first floor's rows show the guilds with their claims.
    link.Push(S2CSceneRankMsg{kWar, 1, {{.index = 1, .name = "Storm", .rankValue = 480, .attach = 6}}, {.rankValue = 100, .attach = 2}});
    EXPECT_EQ(TextIn(hud["RankGroup1/Rows/Rank1/TroopsName"]), "Storm");
    EXPECT_EQ(TextIn(hud["RankGroup1/Rows/Rank1/Count"]), "6");
    EXPECT_EQ(TextIn(hud["RankGroup1/Rows/Rank2/TroopsName"]), "");
    EXPECT_EQ(TextIn(hud["RankGroup1/OwnCountLab"]), "My claims: 2");
    EXPECT_EQ(TextIn(hud["RankGroup1/OwnScoreLab"]), "My score: 100");
    Audit(PanelEnum::TroopsWarScenePanel, "posts");
}

TEST_F(TroopsWarSceneTest, APostStandsOnceItsTimeHasComeAndOnlyThenCanBeClaimed) {
    StepTo("2019-06-10 20:40");
    const u32 now = LocalTime("2019-06-10 20:40");
    // The numerical holds the moment at which post 2 stands again, here one second ahead; the
    // other posts have none and stand at once.
    SetNumerical(NumericalType::TroopsBattleMonsterTime, 2, now + 1);
    const ui::View hud = EnterFloor(1);
    MonsterManager& monsters = MonsterManager::Inst();
    const ui::View countdown = hud["MonsterGroup/Monster2/TimeLab"];
    EXPECT_TRUE(IsShown(countdown));
    EXPECT_EQ(TextIn(countdown), "Back in 1 s");
    // An id of 0 means that the post has no unit on the map, so there is nothing to walk to and
    // the tap below leaves the player standing.
    EXPECT_EQ(monsters.GetTroopsWarMonsterBattleID(2), 0u);
    EXPECT_NE(monsters.GetTroopsWarMonsterBattleID(1), 0u);
    Tap(hud["MonsterGroup/Monster2/Bg"]);
    EXPECT_FALSE(MainPlayer()->isMoving());

    // A second later it is back: its countdown goes and it takes clicks.
    StepFor(1000);
    EXPECT_FALSE(IsShown(countdown));
    // The clock now stands exactly on the post's time, and that is already enough. The same tap
    // that did nothing before makes the player walk.
    EXPECT_NE(monsters.GetTroopsWarMonsterBattleID(2), 0u);
    Tap(hud["MonsterGroup/Monster2/Bg"]);
    EXPECT_TRUE(MainPlayer()->isMoving());
}

/// The first post without its group: its entry keeps the template's texts.
class TroopsWarPostlessTest : public TroopsWarSceneTest {
protected:
    // Points the first post at group 64999, which leaves its entry without rows while the other
    // posts keep theirs.
    TroopsWarPostlessTest() : TroopsWarSceneTest({{"dynamic", "type  subtype  dataValue\nTroopsBattleMonsters1  1  64999"}}) {}
};

TEST_F(TroopsWarPostlessTest, APostWithoutItsRowsLeavesTheOthersCountdownsWithTheirOwnPosts) {
    StepTo("2019-06-10 20:40");
    const u32 now = LocalTime("2019-06-10 20:40");
    // The two times differ so that a shift shows. If the missing entry moved the countdowns along
    // by one, post 2 would read 50 s, or post 3 would show the 30 s that belong to post 2.
    SetNumerical(NumericalType::TroopsBattleMonsterTime, 1, now + 50);
    SetNumerical(NumericalType::TroopsBattleMonsterTime, 2, now + 30);
    const ui::View hud = EnterFloor(1);
    EXPECT_EQ(TextIn(hud["MonsterGroup/Monster1/NameLab"]), "");
    EXPECT_EQ(TextIn(hud["MonsterGroup/Monster2/TimeLab"]), "Back in 30 s");
    EXPECT_FALSE(IsShown(hud["MonsterGroup/Monster3/TimeLab"]));

    // The map still follows every post's time.
    MonsterManager& monsters = MonsterManager::Inst();
    EXPECT_EQ(monsters.GetTroopsWarMonsterBattleID(2), 0u);
    EXPECT_NE(monsters.GetTroopsWarMonsterBattleID(3), 0u);
    // Post 3 stood until now and gets its time while the display is open. One second later its
    // unit has to be gone from the map and 30 - 1 = 29 s be left.
    SetNumerical(NumericalType::TroopsBattleMonsterTime, 3, now + 30);
    StepFor(1000);
    EXPECT_EQ(monsters.GetTroopsWarMonsterBattleID(3), 0u);
    EXPECT_EQ(TextIn(hud["MonsterGroup/Monster3/TimeLab"]), "Back in 29 s");
}

TEST_F(TroopsWarSceneTest, TheDragonsFloorShowsItsHealthWhileItLivesAndTheOwnRank) {
    const ui::View hud = EnterFloor(2);
    EXPECT_FALSE(IsShown(hud["MonsterGroup"]));
    EXPECT_TRUE(IsShown(hud["Buttons/DragonPalaceBtn"]));
    // 456 of 1000 is 45.6 percent and reads 45%, cut and not rounded. The shield comes without a
    // maximum of its own: 10000 is a full bar.
    link.Push(S2CBossDataMsg{kWar, {{.index = 2, .hp = 456, .maxHp = 1000, .shield = 10000}}});
    EXPECT_TRUE(IsShown(hud["BossGroup"]));
    EXPECT_EQ(TextIn(hud["BossGroup/HpGroup/Value"]), "45%");
    EXPECT_EQ(TextIn(hud["BossGroup/ShieldGroup/Value"]), "100%");
    EXPECT_FLOAT_EQ(Bar(hud["BossGroup/ShieldGroup/Slider"]), 1.0f);

    // An index of 0 in the player's own row stands for having no rank.
    link.Push(S2CSceneRankMsg{kWar, 2, {{.index = 1, .name = "Storm", .rankValue = 9000}}, {.index = 0, .rankValue = 0}});
    EXPECT_EQ(TextIn(hud["RankGroup2/OwnRankLab"]), "My rank: Unranked   Damage: 0");
    Audit(PanelEnum::TroopsWarScenePanel, "dragon");

    // A dragon whose health is unknown reads 0% on an empty bar.
    link.Push(S2CBossDataMsg{kWar, {{.index = 2, .hp = 456, .maxHp = 0}}});
    EXPECT_EQ(TextIn(hud["BossGroup/HpGroup/Value"]), "0%");
    EXPECT_FLOAT_EQ(Bar(hud["BossGroup/HpGroup/Slider"]), 0.0f);

    // While the dragon stands on the map it is attacked, and the palace stays shut.
    constexpr u32 kDragonUnit = 5002;
    // The boss messages so far filled the bars but put nothing on the map. This adds the unit that
    // the attack button needs as its target.
    link.Push(S2CAddMonsterMsg{{.id = kDragonUnit, .battleUnitID = kDragonUnit, .templateID = 1145, .hp = 456,
                                .x = 1400, .y = 1300, .maxHp = 1000}});
    host().Step();
    link.TakeSent();
    Tap(hud["Buttons/ChallengeBtn"]);
    const auto attacks = link.Take<C2SBattleAttackMsg>();
    ASSERT_EQ(attacks.size(), 1u);
    // The request names the unit on the map and not the boss's index 2.
    EXPECT_EQ(attacks[0].targetID, kDragonUnit);
    Tap(hud["Buttons/DragonPalaceBtn"]);
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::DragonPalaceTipsPanel));
    EXPECT_THAT(ShownNotices(), ElementsAre("Slay the dragon first"));
    // Takes the unit away, so the next tap on the attack button finds no target and gives a
    // notice.
    link.Push(S2CRemoveBattleUnitMsg{kDragonUnit});
    host().Step();

    // With no health left the whole boss group goes, unlike the unknown maximum above, which
    // leaves it up with an empty bar.
    link.Push(S2CUpdateBossDataMsg{kWar, 2, 0, 0});
    EXPECT_FALSE(IsShown(hud["BossGroup"]));
    Tap(hud["Buttons/ChallengeBtn"]);
    EXPECT_THAT(ShownNotices(), ElementsAre("Slay the dragon first", "The dragon is not here"));
}

TEST_F(TroopsWarSceneTest, TheWarsTasksShowTheFirstUnclaimedGoalWithTheLastProgress) {
    const ui::View hud = EnterFloor(1);
    const ui::View tasks = hud["TaskGroup"];
    // The first task is claimed, so the second is shown. Its progress comes from the last task,
    // which has counted further: 120 against the second task's goal of 100.
    link.Push(S2CUpdateTaskMsg{{WarTask(32200, true, true, 40), WarTask(32201, true, false, 100),
                              WarTask(32202, false, false, 120)}});
    EXPECT_EQ(TextIn(tasks["Condition"]), "Post taker");
    EXPECT_EQ(tasks["Completed"].Find<ui::Label>("")->text(), "[4FEC02]120/[4FEC02]100");
    EXPECT_TRUE(IsShown(tasks["AwardIcon"]));
    EXPECT_EQ(TextIn(tasks["AwardNum"]), "200");
    Tap(tasks);
    // The shown task is completed and not yet claimed, so a tap on the group asks for its reward.
    EXPECT_EQ(link.Take<C2STaskRewardMsg>().size(), 1u);

    // With every task claimed there is no goal left, so the progress, the number and the icon have
    // to be cleared and not keep the last task's values.
    link.Push(S2CUpdateTaskMsg{{WarTask(32200, true, true, 200), WarTask(32201, true, true, 200),
                              WarTask(32202, true, true, 200)}});
    EXPECT_EQ(TextIn(tasks["Condition"]), "All of today's tasks are done");
    EXPECT_EQ(TextIn(tasks["LabDesc"]), "Come back tomorrow for new ones");
    EXPECT_EQ(TextIn(tasks["Completed"]), "");
    EXPECT_EQ(TextIn(tasks["AwardNum"]), "");
    EXPECT_FALSE(IsShown(tasks["AwardIcon"]));
}

TEST_F(TroopsWarSceneTest, TheCauldronsDialogShowsItsHoldersAndHealthAndSparesTheOwnGuild) {
    const ui::View hud = EnterFloor(3);
    const auto ranks = link.Take<C2SSceneRankMsg>();
    ASSERT_EQ(ranks.size(), 1u);
    // The third floor asks for ranking 1, the same one as the first floor.
    EXPECT_EQ(ranks[0].ruleIndex, 1);
    // The unit has to stand on the map before the tap, as the attack that the dialog leads to
    // needs a target.
    link.Push(S2CAddMonsterMsg{{.id = kCauldronUnit, .battleUnitID = kCauldronUnit, .templateID = 1146, .hp = 640,
                                .x = 1400, .y = 1300, .maxHp = 1000}});
    host().Step();
    SendCauldron(640, 1000, {1, 2});
    Tap(hud["Buttons/ChallengeBtn"]);
    const ui::View dialog = ui::View(UIManager::Inst().GetPanelObject(PanelEnum::DragonPalaceTipsPanel))["Panel"];
    ASSERT_TRUE(dialog);
    const ui::View cauldron = dialog["CauldronGroup"];
    EXPECT_EQ(TextIn(dialog["TitleLab"]), "Divine Cauldron");
    // The server's number is added to the name, because holders from different servers can share
    // one. Heads beyond the two holders sent stay hidden.
    EXPECT_EQ(TextIn(cauldron["HeadGrid/Head1/Name"]), "Storm.s1");
    EXPECT_TRUE(IsShown(cauldron["HeadGrid/Head1/TeamIcon"]));
    EXPECT_FALSE(IsShown(cauldron["HeadGrid/Head3"]));
    EXPECT_EQ(TextIn(cauldron["HpGroup/Value"]), "64%");
    Audit(PanelEnum::DragonPalaceTipsPanel, "cauldron");

    // A cauldron whose health is unknown reads 0% on an empty bar, in the label and in the bar alike.
    SendCauldron(640, 0, {1});
    EXPECT_EQ(TextIn(cauldron["HpGroup/Value"]), "0%");
    EXPECT_FLOAT_EQ(Bar(cauldron["HpGroup/Slider"]), 0.0f);

    Tap(dialog["EnterBtn"]);
    // Unknown health does not stop the attack; what stops it further down is the owner.
    EXPECT_EQ(link.Take<C2SBattleAttackMsg>().size(), 1u);
    // The owner is now the player's own guild, and the same button sends no attack.
    SendCauldron(640, 1000, {1}, kGuildID);
    Tap(dialog["EnterBtn"]);
    EXPECT_THAT(link.Take<C2SBattleAttackMsg>(), IsEmpty());

    // A cauldron that nobody holds is attacked at once, without the dialog.
    UIManager::Inst().ClosePanel(PanelEnum::DragonPalaceTipsPanel, false);
    host().Step();
    // Without holders and without an owner there is nothing to ask about, so the button attacks
    // right away.
    SendCauldron(640, 1000);
    Tap(hud["Buttons/ChallengeBtn"]);
    const auto attacks = link.Take<C2SBattleAttackMsg>();
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].targetID, kCauldronUnit);
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::DragonPalaceTipsPanel));
}

}  // namespace
}  // namespace ombrix

namespace ombrix {
namespace {

TEST_F(TroopsWarSceneTest, ThePalaceDialogListsTheLeadingGuildsAndGivesTheDragonsRankingBackOnClosing) {
    EnterFloor(2);
    // Entering the floor asked for the dragon's ranking. That request is dropped, so the next one
    // found belongs to the dialog.
    link.TakeSent();
    // The argument `true` makes the window speak of the palace; on the third floor the same window
    // opens for the cauldron.
    const ui::View dialog = Open(PanelEnum::DragonPalaceTipsPanel, {true})["Panel"];
    const auto asked = link.Take<C2SSceneRankMsg>();
    ASSERT_EQ(asked.size(), 1u);
    // The dialog needs the leaders of ranking 1, although the player stands on the floor whose
    // display shows ranking 2.
    EXPECT_EQ(asked[0].ruleIndex, 1);
    link.Push(S2CSceneRankMsg{kWar, 1, {{.index = 1, .serverID = 3, .name = "Storm"}, {.index = 2, .serverID = 1, .name = "Ember"}}, {}});
    EXPECT_EQ(TextIn(dialog["TitleLab"]), "Dragon Palace");
    EXPECT_EQ(TextIn(dialog["PalaceGroup/Names/Name2"]), "Ember.s1");
    EXPECT_EQ(TextIn(dialog["PalaceGroup/Names/Name3"]), "");
    Audit(PanelEnum::DragonPalaceTipsPanel, "palace");

    Tap(dialog["EnterBtn"]);
    const auto entered = link.Take<C2SSceneRuleEnterMsg>();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].index, 3);
    // The dialog's answer was for another ranking than the floor's. Closing therefore asks for
    // ranking 2 again, or the display would be left without the dragon's own.
    Tap(dialog["CloseBtn"]);
    const auto again = link.Take<C2SSceneRankMsg>();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].ruleIndex, 2);
}

TEST_F(TroopsWarSceneTest, TheResultNamesTheWinnerAndMergesOnlyTheDaysTwoWarMails) {
    StepTo("2019-06-10 21:00");
    const u32 now = LocalTime("2019-06-10 21:00");
    // Builds a mail with one attached item, so that trigger, time and count are what sets the four
    // apart.
    const auto mail = [](u32 id, TriggerType trigger, u32 time, u16 item, u32 count) {
        return StMailData{.mailID = id, .trigger = trigger, .time = time,
                          .attachList = {{.type = CapitalType::Item, .id = item, .count = count}}};
    };
    // Mail 1 has another trigger and mail 2 is a day old, so both are left out. Mails 3 and 4 are
    // of the same day and carry the same item, which makes one cell with 10 + 5 = 15.
    link.Push(S2CAddMailMsg{{mail(1, TriggerType::CloudNineRankReward, now, 1001, 9),
                             mail(2, TriggerType::DragonDamageRankReward, now - 24 * 3600, 1001, 7),
                             mail(3, TriggerType::DragonDamageRankReward, now - 60, 1003, 10),
                             mail(4, TriggerType::TroopsBattleScore, now - 60, 1003, 5)}});

    // The arguments are the winner's name, its server and the place of the player's own guild. The
    // name is wrapped in `std::string` so that it is not passed as a character pointer.
    ui::View result = Open(PanelEnum::TroopsWarResultPanel, {std::string("Storm"), 3u, 2u})["Panel"];
    EXPECT_EQ(TextIn(result["NameLab"]), "Storm(S3)");
    EXPECT_EQ(TextIn(result["RankLab"]), "Your guild placed 2");
    EXPECT_EQ(TextIn(result["FlagLab"]), "S");
    EXPECT_THAT(ShownTexts(result["RewardsGroup/Grid"], "Count"), ElementsAre("15"));
    Audit(PanelEnum::TroopsWarResultPanel);
    UIManager::Inst().ClosePanel(PanelEnum::TroopsWarResultPanel, false);
    host().Step();

    // Unranked, and a day later without the day's mail; too few arguments close it at once.
    StepTo("2019-06-11 21:00");
    // A place of 0 means not ranked. The mails are the same as before, but a day has passed since
    // the newest, so the grid stays empty.
    result = Open(PanelEnum::TroopsWarResultPanel, {std::string("Storm"), 3u, 0u})["Panel"];
    EXPECT_EQ(TextIn(result["RankLab"]), "Your guild was not ranked");
    EXPECT_THAT(ShownTexts(result["RewardsGroup/Grid"], "Count"), IsEmpty());
    UIManager::Inst().ClosePanel(PanelEnum::TroopsWarResultPanel, false);
    host().Step();
    // The third argument is missing, so the window has to close by itself; the frame after it
    // gives it time to go.
    Open(PanelEnum::TroopsWarResultPanel, {std::string("Storm"), 3u});
    host().Step();
    EXPECT_FALSE(UIManager::Inst().GetPanelObject(PanelEnum::TroopsWarResultPanel));
}

}  // namespace
}  // namespace ombrix

namespace ombrix {
namespace {

TEST_F(TroopsWarSceneTest, LeavingGoesStraightOutFromTheFirstFloorAndAsksAboveIt) {
    ui::View hud = EnterFloor(1);
    link.TakeSent();
    Tap(hud["ExitBtn"]);
    // The first floor has no floor below it, so the exit sends the request without a question.
    EXPECT_EQ(link.Take<C2SSceneRuleQuitMsg>().size(), 1u);
    EXPECT_FALSE(IsShown(hud["ExitGroup"]));

    // Going down to the hall of clouds asks its score as going up does.
    SetNumerical(NumericalType::MiscNumerical, MiscType::TroopsBattleScore, 100);
    // The view is fetched again, so that the taps below reach the display as it stands on the new
    // floor.
    hud = EnterFloor(3);
    link.TakeSent();
    Tap(hud["ExitBtn"]);
    EXPECT_TRUE(IsShown(hud["ExitGroup"]));
    EXPECT_THAT(link.Take<C2SSceneRuleQuitMsg>(), IsEmpty());
    Audit(PanelEnum::TroopsWarScenePanel, "leaving");
    Tap(hud["ExitGroup/Dialog/ReturnBtn"]);
    // `ReturnBtn` puts the question away and the player stays on the floor.
    EXPECT_FALSE(IsShown(hud["ExitGroup"]));

    Tap(hud["ExitBtn"]);
    Tap(hud["ExitGroup/Dialog/ConfirmBtn"]);
    const auto down = link.Take<C2SSceneRuleEnterMsg>();
    ASSERT_EQ(down.size(), 1u);
    // Confirming goes one floor down, from 3 to 2, and does not leave the war. The question stays
    // up, which lets the next tap use it again.
    EXPECT_EQ(down[0].index, 2);
    // This is the button that leaves the war altogether; despite its name it is not the one that
    // drops the question.
    Tap(hud["ExitGroup/Dialog/CancelBtn"]);
    EXPECT_EQ(link.Take<C2SSceneRuleQuitMsg>().size(), 1u);

    // The palace's rules and the scene's teams.
    Tap(hud["ExitGroup/Mask"]);
    // Tapping beside the dialog closes it too, which also frees the buttons under it for the taps
    // that follow.
    EXPECT_FALSE(IsShown(hud["ExitGroup"]));
    Tap(hud["Buttons/TipsBtn"]);
    EXPECT_TRUE(UIManager::Inst().GetPanelObject(PanelEnum::RuleTipsPanel));
    // The rules are closed, with a frame to finish, before the next button on the display is
    // tapped.
    UIManager::Inst().ClosePanel(PanelEnum::RuleTipsPanel, false);
    host().Step();
    Tap(hud["Buttons/TeamBtn"]);
    EXPECT_TRUE(UIManager::Inst().GetPanelObject(PanelEnum::SceneTeamPanel));
}

}  // namespace
}  // namespace ombrix
