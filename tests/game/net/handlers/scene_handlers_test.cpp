/*
 * Pushes server messages about units, bosses, teams, matches and broadcasts through their handlers
 * and checks what the game's managers hold afterwards. The tests on units and bosses enter the
 * test map first, while the others only call Start, some of them with small tables of their own.
 * State is read back through the singleton managers, through notices, and through a journal that
 * records an event only if Hear was called for it before the push.
 */
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/team_manager.h"
#include "handler_fixture.h"
#include "host/ui/label.h"
#include "support/game/test_map.h"

namespace ombrix {
namespace {

// Each unit that AddMonster creates gets this one id, whatever its template; one test also gives
// it to the player to make the two collide.
constexpr u32 kWolfUnit = 40;

class SceneHandlerTest : public HandlerTest {
protected:
    // Returns whatever the manager holds under the id once the message is handled. That need not
    // be a new monster: if the player already has the id, the player comes back.
    Ref<BattleUnit> AddMonster(u16 templateID) {
        // Four cells away from the start cell, so that a later move to the start cell leaves a
        // distance to walk.
        const Vec2 pixel = TestMap::PixelOf(TestMap::kStartCell + Vec2i(4, 0));
        Push(S2CAddMonsterMsg{{.id = kWolfUnit,
                               .battleUnitID = kWolfUnit,
                               .templateID = templateID,
                               .hp = 50,
                               .x = static_cast<u16>(pixel.x),
                               .y = static_cast<u16>(pixel.y),
                               .maxHp = 50}});
        return BattleUnitManager::Inst().GetBattleUnit(kWolfUnit);
    }

    // Needs at least one line in the chat list, since back() of an empty list is undefined.
    static const ChatData& lastLine() { return *ChatManager::Inst().GetChatList().back(); }
};

TEST_F(SceneHandlerTest, UnitsComeWalkStopAndGo) {
    TestMap::Enter();
    const Ref<BattleUnit> wolf = AddMonster(TestMap::kWolf);
    ASSERT_TRUE(wolf);
    // Both entries lie above the 50 the unit came with; the maximum ends at 90, the later and
    // larger of the two.
    Push(S2CSyncAttributeMsg{kWolfUnit, {{AttributeType::HP, 70}, {AttributeType::HP, 90}}});
    EXPECT_EQ(wolf->maxHP(), 90u);

    Push(S2CMoveMsg{kWolfUnit, {TestMap::PixelOf(TestMap::kStartCell)}});
    EXPECT_TRUE(wolf->isMoving());
    Push(S2CStopMoveMsg{kWolfUnit, {1300, 1250}});
    EXPECT_FALSE(wolf->isMoving());
    // Pixels turn into world units at a hundred to one, with y turned over: 1300 becomes 13 and
    // 1250 becomes -12.5.
    EXPECT_EQ(wolf->position(), Vec3(13, -12.5f, 0));

    // The unit still stands at 1300, 1250 when the stop for that very spot arrives, and such a
    // stop does not end the walk just begun.
    Push(S2CMoveMsg{kWolfUnit, {TestMap::PixelOf(TestMap::kStartCell)}});
    Push(S2CStopMoveMsg{kWolfUnit, {1300, 1250}});
    EXPECT_TRUE(wolf->isMoving()) << "it stands there already";

    Push(S2CRemoveBattleUnitMsg{kWolfUnit});
    // A Ref turns false once its unit is gone, so the handle taken at the start shows the removal
    // without another lookup.
    EXPECT_FALSE(wolf);
}

TEST_F(SceneHandlerTest, ThePlayerMayTakeTheIdOfAUnitOfTheLastScene) {
    const Ref<PlayerUnit> player = TestMap::Enter();
    const Ref<BattleUnit> wolf = AddMonster(TestMap::kWolf);
    const auto index = static_cast<u16>(SceneManager::Inst().GetCurSceneIndex());
    // Enters the current scene again, this time giving the player the id that the wolf still
    // holds. The wolf has to go, while the player's object must survive and take over the id.
    Push(S2CSceneEnterMsg{kWolfUnit, JobType::RenZu, SceneRuleType::Normal, index, {1300, 1250}, DirectionType::Up});
    ASSERT_TRUE(player);
    EXPECT_FALSE(wolf);
    EXPECT_EQ(player->battleUnitID(), kWolfUnit);

    // A monster announced under the player's id does not replace the player: the lookup still
    // finds the main player.
    EXPECT_TRUE(AddMonster(TestMap::kWolf)->isMainPlayer());
    SceneManager::Inst().ClearSceneData(false);
    EXPECT_TRUE(player);
}

// With AutoChallengeBoss on, only the step from 0 hp back to 10 sends the player walking. Losing
// hp, dying, and an update for boss 2, which the boss list did not contain, leave the player
// standing.
TEST_F(SceneHandlerTest, ThePlayerGoesForAGuildBossThatHasComeBack) {
    constexpr auto kRule = SceneRuleType::TroopsBoss;
    const Ref<PlayerUnit> player = TestMap::Enter({.rule = kRule, .copymap = true, .troopsID = 5});
    AddMonster(TestMap::kBoss);
    StBossData boss;
    boss.index = 1;
    boss.hp = 10;
    Push(S2CBossDataMsg{kRule, {boss}});
    PlayerManager::Inst().SetClientValues(SaveValuesType::AutoChallengeBoss, true);
    // Hear follows the boss list, so the journal covers the later updates alone.
    Hear<EventTypes::UpdateSingleBoss>("boss");

    const auto setHP = [&](u16 index, u64 hp) { Push(S2CUpdateBossDataMsg{kRule, index, 9, hp, 0, hp != 0, 0}); };
    setHP(1, 5);
    setHP(1, 0);
    setHP(2, 8);
    Push(S2CBossDeadMsg{kRule, 1, 100, 160});
    EXPECT_FALSE(player->isMoving());

    setHP(1, 10);
    EXPECT_TRUE(player->isMoving());
    // The return to life has to leave no time of death behind.
    EXPECT_EQ(SceneManager::Inst().GetBossData(kRule, 1)->deadTime, 0u);
    // Four lines for four calls of setHP: the death message in between adds none.
    EXPECT_THAT(TakeJournal(), ElementsAre("boss TroopsBoss 1 5 9", "boss TroopsBoss 1 0 9", "boss TroopsBoss 2 8 9",
                                           "boss TroopsBoss 1 10 9"));
}

TEST_F(SceneHandlerTest, TeamsAreKeptAndRecruitInTheChat) {
    Start();
    const auto member = [](u32 id) { return StTeamMemberData{.playerID = id, .name = "Mo"}; };
    Push(S2CUpdateTeamDataMsg{8, {member(1), member(2)}, 500});
    Push(S2CAddTeamMemberMsg{member(3)});
    Push(S2CRemoveTeamMemberMsg{1, false});
    const TeamPtr team = TeamManager::Inst().GetSceneMainTeamData();
    // Members 1 and 2, plus 3, less 1, leave 2 and 3, and the captain is then 2.
    EXPECT_THAT(std::tuple(team->teamID, team->limitPower, team->GetCaptain()->playerID), FieldsAre(8, 500, 2));
    EXPECT_THAT(team->GetTeamMemberDatas(), SizeIs(2));

    // The Arena call comes second, yet the last line is still the one for team 8, so recruiting
    // for that rule adds no line after it.
    Push(S2CRecruitMemberMsg{SceneRuleType::CrossZhengBa, 8, "Mo"});
    Push(S2CRecruitMemberMsg{SceneRuleType::Arena, 9, "Mo"});
    EXPECT_THAT(lastLine().message, HasSubstr("Mo is gathering a team for the cross-server war"));
    EXPECT_EQ(std::pair(lastLine().ruleType, lastLine().value), std::pair(20u, 8u));
    // Compares addresses, not contents: both lists must point to one and the same line.
    EXPECT_EQ(&lastLine(), ChatManager::Inst().GetChatList(ChatChannelEnum::SystemChat).back().get())
        << "the link, filled in after the line was stored, is the same in every list";
}

TEST_F(SceneHandlerTest, AMatchThatEndsSaysSo) {
    Start();
    Hear<EventTypes::UpdateMatchStatus>("match");
    Push(S2CMatchStausMsg{MatchStatus::MatchStart});
    EXPECT_THAT(ShownNotices(), IsEmpty());
    // Both statuses raise the event, but only running out of time shows a notice as well.
    Push(S2CMatchStausMsg{MatchStatus::OutTime});
    EXPECT_THAT(ShownNotices(), SizeIs(1));
    EXPECT_THAT(TakeJournal(), ElementsAre("match MatchStart", "match OutTime"));
}

TEST_F(SceneHandlerTest, BroadcastsBecomeChatLinesHornsOrNotices) {
    // All three types share one text, which needs an argument for {0}; type 999 is left out of the
    // table on purpose.
    Start({{"broadcast", "type  languageId\n1001  64001\n1031  64001\n3001  64001"},
           {"language", "id  textCn\n64001  News of {0}"}});
    // Recognises a horn by the start of its text, and counts 0 as long as the broadcast panel does
    // not exist.
    const auto hornCount = [] {
        const Ref<Node> panel = UIManager::Inst().GetBroadcastPanel();
        const auto isHorn = [](const auto& label) { return label->text().starts_with("News"); };
        return panel ? std::ranges::count_if(panel->GetAllInChildren<ui::Label>(), isHorn) : 0;
    };
    Push(S2CSyncSysBroadcastMsg{999, 0, 0, {"Mo"}, {}});
    Push(S2CSyncSysBroadcastMsg{3001, 0, 0, {}, {}});
    // The two numbers at the end travel into the chat line: 3 as its value and 55 as its id.
    Push(S2CSyncSysBroadcastMsg{1031, 0, 0, {"Mo"}, {3, 55}});
    EXPECT_EQ(std::pair(lastLine().value, lastLine().id), std::pair(3u, 55u));
    EXPECT_EQ(hornCount(), 0);

    Push(S2CSyncSysBroadcastMsg{1001, 0, 0x10000, {"Mo"}, {}});
    EXPECT_EQ(hornCount(), 1);
    Push(S2CSyncSysBroadcastMsg{3001, 0, 0, {"Mo"}, {}});
    EXPECT_THAT(ShownNotices(), ElementsAre(HasSubstr("Mo")));
    // The five broadcasts together leave two chat lines.
    EXPECT_THAT(ChatManager::Inst().GetChatList(), SizeIs(2));
}

TEST_F(SceneHandlerTest, AnInvitationToAGuildDungeonGoesToTheGuild) {
    Start({{"scene_rule", "type  index  name\nTroopsCopymap  900  Crypt"}});
    // The three numbers are the rule, its index and a value: 900 ends up in ruleIdx and 6 in
    // value.
    Push(S2CSyncSysBroadcastMsg{1012, 0, 0, {"Mo"}, {ToNumber(SceneRuleType::TroopsCopymap), 900, 6}});
    const ChatList& lines = ChatManager::Inst().GetChatList(ChatChannelEnum::TroopChat);
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(std::tuple(lines[0]->infoType, lines[0]->systemType, lines[0]->ruleIdx, lines[0]->value),
                FieldsAre(ChatInfoType::JoinRoom, ChannelSystemType::Troops, 900, 6));
}

}  // namespace
}  // namespace ombrix
