/*
 * Applies what the server reports about a scene: entering and ending it, the units in it, its
 * bosses, damage ranks and teams. The handlers write to the managers first and then, where the
 * interface has to follow, dispatch an event. Units are found by their battleUnitID, bosses by
 * rule type and index. Messages about units that are not known are ignored, since a unit may be
 * missing when its message comes.
 */
#include "game/net/handlers/scene_msg_recver.h"

#include "engine/core/debug.h"
#include "engine/event/event_manager.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/game_constant.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/team_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr TextId kTeamRecruits{785};  // in the guild war; in the cross-server war

/// A player who has asked for it goes for the guild boss again as soon as that is back.
void ResumeGuildBossFight() {
    const Ref<PlayerUnit> player = MainPlayer();
    // The setting is read after the check for a main player. All the conditions have to hold: the
    // player wants it, is not in battle, and still stands in the guild boss scene.
    if (!player || !PlayerManager::Inst().GetClientValues(SaveValuesType::AutoChallengeBoss)) return;
    if (BattleManager::Inst().IsInBattle()) return;
    if (SceneManager::Inst().GetCurSceneType() == SceneRuleType::TroopsBoss) player->StartAI();
}

}  // namespace

void SceneMsgRecver::OnSceneEnterMsg(const S2CSceneEnterMsg& msg) {
    // Logged ahead of the check, so an entry that is dropped for want of a main player still shows
    // in the log.
    OmbrixDebug::Log("Enter：{0}", msg.ruleType);
    if (!MainPlayer()) return;
    SceneManager::Inst().Enter(msg.battleUnitID, msg.ruleType, msg.index, Vec3(msg.pos, 0), msg.dir);
}

void SceneMsgRecver::OnSceneRuleEndMsg(const S2CSceneRuleEndMsg& msg) {
    SceneManager::Inst().SceneRuleEnd(msg.ruleType, msg.index, msg.success);
}

void SceneMsgRecver::OnAddPlayerMsg(const S2CAddPlayerMsg& msg) {
    // Players and monsters go through the same builder; the BattleUnitType tells it which kind of
    // data it gets.
    SceneManager::Inst().BuildSceneBattle(msg.data.battleUnitID, BattleUnitType::Player, msg.data);
}

void SceneMsgRecver::OnAddMonsterMsg(const S2CAddMonsterMsg& msg) {
    SceneManager::Inst().BuildSceneBattle(msg.monster.battleUnitID, BattleUnitType::Monster, msg.monster);
}

void SceneMsgRecver::OnRemoveBattleUnitMsg(const S2CRemoveBattleUnitMsg& msg) {
    BattleManager::Inst().RemoveBattleUnit(msg.battleUnitID);
}

void SceneMsgRecver::OnMoveMsg(const S2CMoveMsg& msg) {
    const Ref<BattleUnit> unit = BattleUnitManager::Inst().GetBattleUnit(msg.battleUnitID);
    // An empty list is ignored, so OnSyncMove can count on at least one step.
    if (unit && !msg.moveList.empty()) unit->OnSyncMove(msg.moveList);
}

void SceneMsgRecver::OnStopMoveMsg(const S2CStopMoveMsg& msg) {
    if (!SceneManager::Inst().GetCurSceneData()) return;
    const Ref<BattleUnit> unit = BattleUnitManager::Inst().GetBattleUnit(msg.battleUnitID);
    // The message gives pixels while units stand in world coordinates, so the place has to be
    // converted before it is compared or set.
    const Vec2 place = SceneData::PixelPosToWorldPos(msg.position);
    // A unit that already stands there is left alone, and so is a dead one.
    if (!unit || unit->dead() || Vec2(unit->position()) == place) return;

    // The movement is stopped before the unit is placed, so that it does not walk on from the
    // corrected position.
    unit->StopMove(true);
    unit->SetPosition(Vec3(place, 0));
}

void SceneMsgRecver::OnBossDataMsg(const S2CBossDataMsg& msg) {
    for (const StBossData& boss : msg.datas) SceneManager::Inst().UpdateBossData(msg.ruleType, boss);
    // Called once after all the bosses are stored, with 0 where OnBossDeadMsg passes the index of
    // its one boss.
    SceneManager::Inst().UpdateBoss(msg.ruleType, 0);
}

void SceneMsgRecver::OnBossDeadMsg(const S2CBossDeadMsg& msg) {
    SceneManager::Inst().UpdateBossDeadTime(msg.ruleType, msg.index, msg.deadTime, msg.rebirth);
    SceneManager::Inst().UpdateBoss(msg.ruleType, msg.index);
}

void SceneMsgRecver::OnUpdateBossDataMsg(const S2CUpdateBossDataMsg& msg) {
    if (const BossPtr boss = SceneManager::Inst().GetBossData(msg.ruleType, msg.index)) {
        // Has to be worked out before hp is overwritten. From 0 to 5000 the boss revives; from 300
        // to 5000 it does not, and from 0 to 0 it stays dead.
        const bool revives = boss->hp == 0 && msg.hp != 0;
        boss->hp = msg.hp;
        boss->shield = msg.shield;
        boss->shieldTime = msg.recoverTime;
        if (msg.relive) boss->deadTime = 0;
        // Called after the boss has its new values, so the fight does not resume on stale data.
        if (revives && msg.ruleType == SceneRuleType::TroopsBoss) ResumeGuildBossFight();
    }
    // Sent even if no boss is stored for the index, with the hp taken from the message.
    Dispatch<EventTypes::UpdateSingleBoss>(msg.ruleType, msg.index, msg.hp, msg.monsterID);
}

void SceneMsgRecver::OnSceneRankMsg(const S2CSceneRankMsg& msg) {
    BattleManager::Inst().SetDamageRankData(msg.datas, msg.selfData, msg.ruleType, msg.index);
    Dispatch<EventTypes::UpdateDamageRank>();
}

void SceneMsgRecver::OnXianDaoZhiZunMsg(const S2CXianDaoZhiZunMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    player->SetCloudNineTitlePlayerID(msg.playerID);
    Dispatch<EventTypes::UpdateCloudNineTitle>();
}

void SceneMsgRecver::OnTeamListMsg(const S2CTeamListMsg& msg) {
    std::vector<TeamPtr> teams;
    for (const StTeamData& team : msg.teamList) teams.push_back(std::make_shared<TeamData>(team));
    // The list is moved into the manager and must not be used afterwards. The event names just the
    // rule type, so it comes after the update.
    TeamManager::Inst().UpdateTeamList(std::move(teams));
    Dispatch<EventTypes::UpdateSceneTeamList>(msg.ruleType);
}

void SceneMsgRecver::OnUpdateTeamDataMsg(const S2CUpdateTeamDataMsg& msg) {
    // The fields are packed into an StTeamData so that TeamData is built in the same way as for
    // the team list.
    const StTeamData team{.teamID = msg.teamID, .datas = msg.members, .limitPower = msg.limitPower};
    TeamManager::Inst().UpdateSceneMainTeamData(std::make_shared<TeamData>(team));
    Dispatch<EventTypes::UpdateSceneTeamData>();
}

void SceneMsgRecver::OnAddTeamMemberMsg(const S2CAddTeamMemberMsg& msg) {
    TeamManager::Inst().AddSceneTeamMemberData(msg.data);
    // Adding, removing and updating end in the same event without arguments, so listeners have to
    // read the team again.
    Dispatch<EventTypes::UpdateSceneTeamData>();
}

void SceneMsgRecver::OnRemoveTeamMemberMsg(const S2CRemoveTeamMemberMsg& msg) {
    TeamManager::Inst().RemoveSceneTeamMember(msg.playerID);
    Dispatch<EventTypes::UpdateSceneTeamData>();
}

void SceneMsgRecver::OnRecruitMemberMsg(const S2CRecruitMemberMsg& msg) {
    const bool isCrossServer = msg.ruleType == SceneRuleType::CrossZhengBa;
    // Other rule types have no text for this notice and are dropped.
    if (!isCrossServer && msg.ruleType != SceneRuleType::TroopsBattle) return;

    // The flag selects the part of the text: false, or 0, gives the guild war and true, or 1, the
    // cross-server war.
    const ChatPtr line = ChatManager::Inst().AddSystemNotice(TextPart(kTeamRecruits, isCrossServer, msg.name), true);
    // The chat line is completed through the returned pointer after it was added. Its value holds
    // the team's id, next to the rule type that the team belongs to.
    line->ruleType = ToNumber(msg.ruleType);
    line->value = msg.teamID;
}

}  // namespace ombrix
