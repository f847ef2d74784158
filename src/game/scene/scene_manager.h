#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/time/timer_manager.h"
#include "game/scene/camera_component.h"
#include "game/scene/scene_battle_data.h"
#include "game/scene/scene_data.h"
#include "game/types/battle_records.h"
#include "game/types/contest_records.h"
#include "game/types/task_enums.h"

namespace ombrix {

class BattleUnit;
class PlayerUnit;
struct DCSceneRule;

using BossPtr = std::shared_ptr<BossData>;

/// Knows where the player is: the scene rule, its map, its camera, the units on it, and the bosses of the boss rules.
///
/// An entry goes: `RequestSceneRule` asks, the server answers with `Enter`, and `OnSceneLoaded` finishes, at once on
/// the same map and after the loading screen on another. The HUD opens a frame later.
class SceneManager : public OmbrixSingleton<SceneManager> {
public:
    /// The bosses of one rule type, by rule index.
    using BossMap = OrderedMap<u32, BossPtr>;

    void Update() {}
    void LateUpdate() {}

    // Entering and leaving

    /// Asks the server, or tells the player why not. `checkConfig` tests the rule's own conditions too.
    void RequestSceneRule(SceneRuleType ruleType, u32 sceneIdx, bool checkConfig);
    /// The server's placement; `pos` is in map pixels.
    void Enter(u32 battleUnitID, SceneRuleType ruleType, i32 sceneIdx, Vec3 pos, DirectionType dir);
    /// `sceneID` is the terrain.
    void OnSceneLoaded(i32 sceneID, bool loadTerrian);
    void ShowCurScenePanel();
    void SceneRuleEnd(SceneRuleType ruleType, u32 index, bool success);
    /// Asks to leave any rule but the field.
    void SceneQuit();
    void OnAcrossDay(u32 id);

    /// Removes every unit but the main player, and the map's drawing when asked.
    void ClearSceneData(bool clearTerrian);
    /// For a re-login: forgets the rule and its map. The next entry is a first one again.
    void ClearSceneInfo();
    void ReturnLogin();

    /// On a field stage, a local battle starts every `waveInterval`.
    void StartRefreshMonsterTimer();
    /// Also ends a local battle that is running.
    void StopRefreshMonsterTimer();
    void RequestRefreshMonster();

    // Requests

    void RequestRapid(SceneRuleType ruleType, u32 ruleIdx);
    void RequestDamageRank(SceneRuleType ruleType, u16 ruleIndex);
    /// Map pixels. An empty list is not sent.
    void SendMove(u32 battleUnitID, const std::vector<Vec2>& moveList);
    void SendStopMove(u32 battleUnitID, Vec2 pos);

    // The current scene

    /// Null without a map. Ask each time: a load replaces it.
    SceneData* GetCurSceneData() const { return _curSceneData.get(); }
    SceneRuleType GetCurSceneType() const { return _curSceneType; }
    i32 GetCurSceneIndex() const { return _curSceneIdx; }
    /// The table row of the current rule, or null.
    const DCSceneRule* GetCurSceneRule() const;
    const std::string& GetCurSceneName() const { return _sceneName; }
    /// The terrain id as text.
    const std::string& GetCurSceneSpriteName() const { return _sceneSpriteName; }
    /// In world units.
    Vec2 GetSceneSize() const { return _sceneSize; }
    Ref<Node> GetTerrainObject() const;
    bool IsLoading() const { return _loading; }
    bool GetIsInEnd() const { return _isInEnd; }
    bool GetIsSucces() const { return _isSuccess; }
    /// In map pixels.
    Vec3 GetEnterScenePos() const { return _enterPos; }
    void SetEnterScenePos(Vec3 pos) { _enterPos = pos; }
    DirectionType GetEnterSceneDir() const { return _enterDir; }
    void SetEnterSceneDir(DirectionType dir) { _enterDir = dir; }

    const std::vector<CrossBattleCityInfo>& GetCrossBattleCityInfoList() const { return _crossBattleCityInfoList; }
    void SetCrossBattleCityInfoList(std::vector<CrossBattleCityInfo> list) {
        _crossBattleCityInfoList = std::move(list);
    }
    /// The limited-time activities that the player has opened in this run.
    const std::vector<LimitActivityType>& GetLimitActiveList() const {
        ForgetGroupsOfOldTables();
        return _limitActiveList;
    }
    void AddLimitActive(LimitActivityType type);

    // Points of the map, in world units; zero when there is none.

    std::vector<SceneObjectData> GetExitPos() const;
    std::vector<SceneObjectData> GetTaskJumpPosList() const;
    Vec3 GetBirthPos(bool isBackward) const;
    Vec2 GetCurTaskJumpPos(u32 id) const;
    u32 GetNextTaskJumpPointID(u32 id) const;
    Vec2 GetNextTaskJumpPos(u32 id) const;

    // The camera

    void InitCamera();
    void ClearCamera();
    /// Keeps the camera on the player without showing what lies outside the map.
    void UpdateViewRange(bool tween);
    void OnUpdateCamera() { UpdateViewRange(true); }
    Ref<Node> GetCameraObj() const;
    void ScenePerformance(PerformanceType type);
    void ScenePerformance(float distance, u32 count);

    // The units of the map, by battleUnitID

    /// Stores or updates a unit's record. The unit is made as soon as the map is ready, and only once.
    void BuildSceneBattle(u32 id, BattleUnitType type, const StScenePlayer& stData);
    void BuildSceneBattle(u32 id, BattleUnitType type, const StMonster& stData);
    void BuildSceneBattle(u32 id, BattleUnitType type, const StPetData& stData);
    void BuildSceneBattle(u32 id, BattleUnitType type, const StRobot& stData);
    /// Makes the units whose records arrived during the load.
    void InitSceneBattle();
    /// Makes the unit of a record, stored or not, whose position is in world units. Empty when it exists already.
    Ref<BattleUnit> CreateSceneBattle(const SceneBattleData& data);
    /// Forgets a record; the caller removes the unit.
    void RemoveSceneBattle(u32 id);
    /// Outside copy maps, removes the unit and keeps its record at `pos`.
    void UpdataBattlePos(u32 id, Vec3 pos);
    void UpdataBattleMove(u32 /*id*/, const std::vector<Vec2>& /*points*/) {}

    bool IsRender(u32 id) const;
    /// The units that have been made, oldest first.
    const std::vector<u32>& GetInCameraAllBattles() const { return _renderBattles; }
    /// The members of the player's guild on the map, the player included.
    u32 GetSceneTroopsMemberCount() const { return _troopsMemberCount; }

    /// Among living units of a type (`None` for any). Distances count in whole world units, and the oldest wins a tie.
    Ref<BattleUnit> FindNearestBattle(Vec3 pos, BattleUnitType type) const;
    const SceneBattleData* FindNearestMonster(Vec2 pos, u32 monsterID) const;
    /// Skills reach the whole map: every living unit of the type, and the target. Nothing for an unknown skill.
    std::optional<std::vector<u32>> FindInSkillRangeBattle(Ref<BattleUnit> ower, u32 skillID, u32 attackTargetID,
                                                           BattleUnitType type) const;

    // Bosses. Their records are updated in place.

    void RequestAllBossData(SceneRuleType ruleType, u16 index);
    void UpdateBossData(SceneRuleType type, const StBossData& data);
    void UpdateBossDeadTime(SceneRuleType type, u32 index, u32 deadTime, u32 rebirth);
    /// Tells the panels and the red dots.
    void UpdateBoss(SceneRuleType ruleType, u16 index);
    const BossMap* GetBossDataList(SceneRuleType type) const;
    BossPtr GetBossData(SceneRuleType type, u32 index) const;

    void AddWorldData(BossPtr boss) { _worldBossList.push_back(std::move(boss)); }
    void ClearWorldData() { _worldBossList.clear(); }
    /// Those the player may fight first, then the living.
    const std::vector<BossPtr>& GetWorldList();
    /// The rule indexes of a type: the living first, then those the player may fight.
    std::vector<u32> GetBossList(SceneRuleType type) const;
    /// The rows of a type, those with entries left first.
    std::vector<const DCSceneRule*> GetGeRenBossList(SceneRuleType type, bool isMaterialCopy) const;

    /// Seconds left, by boss index.
    u32 GetWorldBossCoolTime(u32 index) const { return _worldBossCoolTimes.Get(index); }
    void SetWorldBossCoolTime(u32 index, u32 seconds) { _worldBossCoolTimes[index] = seconds; }
    /// Counts the cool-downs down until all have ended.
    void SetWorldBossCooling();

    // Opening times and system tips. The two set-ups do their work once a run.

    void InitTimerGroup();
    void ForgetGroupsOfOldTables() const;
    void TimerGroupStart(u32 groupID);
    void TimerGroupTrigger(u32 groupID);
    void TimerGroupEnd(u32 groupID);
    bool CheckSceneOpenTime(SceneRuleType type, u32 index) const;
    /// True also when there is no such group.
    bool CheckTimeGroup(u32 groupID) const;
    /// Whether the server is old enough for the rule.
    bool CheckTime(SceneRuleType type) const;
    u32 GetSceneOpenTimerGroupID(SceneRuleType type) const;
    u32 GetDoubleEscortStartGroupID() const;
    u32 GetAcrossTeamStartGroup();
    u32 GetFiledBossCloseGroupID();
    u32 GetXianDaoHuiApplyGroupID();
    void InitSystemBroadcastTimer();
    void AddSystemBroacastTips();

private:
    bool LoadMap(u16 terrainID);
    void PlacePlayer(PlayerUnit& player);
    void RunFirstEntry(PlayerUnit& player);
    void CreateSpecialMonsters();

    SceneBattleData& RecordOf(u32 id, BattleUnitType type);
    std::vector<u32> RecordIDs() const;
    void PlaceWhenReady(SceneBattleData& record);
    Ref<BattleUnit> CreateUnit(const SceneBattleData& data);
    Ref<BattleUnit> CreateScenePlayer(const StScenePlayer& player);
    std::vector<Ref<BattleUnit>> LivingUnits(BattleUnitType type) const;
    void TickWorldBossCooling();

    SceneRuleType _curSceneType = SceneRuleType::Normal;
    i32 _curSceneIdx = 0;
    std::string _sceneName;
    std::string _sceneSpriteName;
    std::unique_ptr<SceneData> _curSceneData;
    Vec2 _sceneSize{};
    Vec3 _enterPos{};
    DirectionType _enterDir = DirectionType::None;
    bool _loading = false;
    bool _isInCopymap = false;
    bool _isInEnd = false;
    bool _isSuccess = false;
    bool _isFirstEntry = true;
    TimerHandle _refreshMonsterTimerObj;
    std::vector<CrossBattleCityInfo> _crossBattleCityInfoList;

    Ref<Node> _cameraObj;
    std::shared_ptr<OmbrixCamera> _camera;
    Ref<CameraComponent> _cameraComp;

    OrderedMap<u32, SceneBattleData> _sceneBattleDatas;
    std::vector<u32> _renderBattles;
    u32 _troopsMemberCount = 1;

    std::map<SceneRuleType, BossMap> _bossDatas;
    std::vector<BossPtr> _worldBossList;
    OrderedMap<u32, u32> _worldBossCoolTimes;
    TimerHandle _worldBossCoolTimer;

    // Of the tables that loaded last, which a reading forgets when others have loaded since (so mutable).
    mutable bool _hasTimerGroups = false;
    mutable u32 _groupTables = 0;  // the load of the tables that the groups were made of
    mutable u32 _doubleEscortTimerGroupID = 0;
    mutable u32 _filedBossCloseTimerGroupID = 0;
    mutable u32 _xianDaoHuiApplyTimerGroupID = 0;
    mutable OrderedMap<SceneRuleType, u32> _sceneOpenTimerGroupDic;
    mutable u32 _crossBattleNoticeTimerGroupID = 0;
    mutable u32 _crossBossNoticeTimerGroupID = 0;
    mutable u32 _xianMoFightTimerGroupID = 0;
    mutable u32 _acrossTeamTimerGroupID = 0;
    /// The activities presented in the times of these tables, each once.
    mutable std::vector<LimitActivityType> _limitActiveList;
    TimerHandle _systemBroadcastTimerObj;
    TimerHandle _firstTipTimerObj;
    std::map<u32, std::string> _systemBroadcastDic;
    u32 _tipTables = 0;  // the load of the tables that the tips were read from
};

}  // namespace ombrix
