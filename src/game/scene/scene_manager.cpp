/*
 * Runs the wave timer of field stages, hands requests to the message sender and looks up points of
 * the current map. A timer tick goes through RequestRefreshMonster to the main player. The map may
 * be absent, so the point queries fall back to empty lists or zeros. Jump points form a chain in
 * which one point holds the id of the next, and the last methods follow it by searching a fresh
 * copy of the list.
 */
#include "game/scene/scene_manager.h"

#include "game/data/data_config_factory.h"
#include "game/net/handlers/scene_msg_sender.h"
#include "game/player/player_unit.h"

// The stage timer, the plain requests and the points of the map.
namespace ombrix {
namespace {

/// A point of zeros when there is none.
SceneObjectData PointOf(const std::vector<SceneObjectData>& points, u32 id) {
    const auto found = std::ranges::find(points, id, &SceneObjectData::id);
    return found != points.end() ? *found : SceneObjectData{};
}

bool IsField(const DCSceneRule* rule) {
    return rule && rule->type == SceneRuleType::PassLevel;
}

}  // namespace

const DCSceneRule* SceneManager::GetCurSceneRule() const {
    return DataConfigFactory::GetSceneRule(_curSceneType, _curSceneIdx);
}

Ref<Node> SceneManager::GetTerrainObject() const {
    return _curSceneData ? _curSceneData->GetTerrainObject() : nullptr;
}

void SceneManager::AddLimitActive(LimitActivityType type) {
    // Goes first because the list belongs to the loaded tables: after a reload, an old entry could
    // hide the new one.
    ForgetGroupsOfOldTables();
    if (std::ranges::count(_limitActiveList, type) == 0) _limitActiveList.push_back(type);
}

void SceneManager::StartRefreshMonsterTimer() {
    const DCSceneRule* rule = GetCurSceneRule();
    // IsField also rejects a null rule, so waveInterval can be read below. A running timer keeps
    // the interval it was started with.
    if (_refreshMonsterTimerObj || !IsField(rule)) return;
    _refreshMonsterTimerObj =
        TimerManager::Inst().AddListener({this, &SceneManager::RequestRefreshMonster}, rule->waveInterval, kForever);
}

void SceneManager::StopRefreshMonsterTimer() {
    // Ending the battle starts the timer again, so the timer goes second.
    if (const Ref<PlayerUnit> player = MainPlayer()) player->EndBattle(BattleResultType::PlayerQuit, false);
    CancelTimer(_refreshMonsterTimerObj);
}

void SceneManager::RequestRefreshMonster() {
    const Ref<PlayerUnit> player = MainPlayer();
    // The rule is checked again on each tick, as the scene can change while the timer runs.
    if (player && IsField(GetCurSceneRule())) player->OnUpdateBattlein();
}

void SceneManager::RequestRapid(SceneRuleType ruleType, u32 ruleIdx) {
    SceneMsgSender::RequestRapid(ruleType, static_cast<u16>(ruleIdx));
}

void SceneManager::RequestDamageRank(SceneRuleType ruleType, u16 ruleIndex) {
    SceneMsgSender::RequestDamageRank(ruleType, ruleIndex);
}

void SceneManager::SendMove(u32 battleUnitID, const std::vector<Vec2>& moveList) {
    if (!moveList.empty()) SceneMsgSender::SendMove(battleUnitID, moveList);
}

void SceneManager::SendStopMove(u32 battleUnitID, Vec2 pos) {
    SceneMsgSender::StopMove(battleUnitID, pos);
}

std::vector<SceneObjectData> SceneManager::GetExitPos() const {
    return _curSceneData ? _curSceneData->GetExitPos() : std::vector<SceneObjectData>();
}

std::vector<SceneObjectData> SceneManager::GetTaskJumpPosList() const {
    return _curSceneData ? _curSceneData->GetTaskJumpPosList() : std::vector<SceneObjectData>();
}

Vec3 SceneManager::GetBirthPos(bool isBackward) const {
    const Vec2i cell = _curSceneData ? _curSceneData->GetBirthPos(isBackward) : Vec2i();
    // A missing map gives the zero cell as well, so the map is not null where it is used.
    return cell == Vec2i() ? Vec3() : Vec3(_curSceneData->GridPosToWorldPos(cell), 0);
}

Vec2 SceneManager::GetCurTaskJumpPos(u32 id) const {
    return PointOf(GetTaskJumpPosList(), id).pos;
}

u32 SceneManager::GetNextTaskJumpPointID(u32 id) const {
    return PointOf(GetTaskJumpPosList(), id).index;
}

Vec2 SceneManager::GetNextTaskJumpPos(u32 id) const {
    const u32 next = GetNextTaskJumpPointID(id);
    // If point 3 has index 5, asking for 3 gives the position of point 5. An unknown id and the
    // end of the chain both yield 0.
    return next != 0 ? GetCurTaskJumpPos(next) : Vec2();
}

}  // namespace ombrix
