#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/singleton.h"
#include "engine/time/timer_node.h"
#include "game/battle/battle_rounds.h"
#include "game/types/battle_records.h"
#include "game/types/contest_records.h"
#include "game/types/numerical_enums.h"
#include "host/scene/node.h"

namespace ombrix {

class BattleUnit;
struct StBattleData;
struct StDefier;
struct StSceneRankData;
struct StTeamRoomData;
struct StTeamRoomPlayerData;

/// Shows turn battles, and serves the fights on the map with their rankings and team rooms.
///
/// A turn battle is decided before it is shown. `EnterBattle` puts the teams on a stage, `UpdateBattleRoundData` starts
/// a chain of timers and tweens that acts out the records, and `EndBattle` clears the stage and opens the result. A
/// watchdog ends a chain that has stalled. The replay computes nothing: every HP value comes from the records.
class BattleManager : public OmbrixSingleton<BattleManager> {
public:
    // ---- Entering a turn battle (battle_manager_entry.cpp). ----

    /// The battle tracking panel must be open. While a battle is shown this adds reserves, but builds no teams.
    void EnterBattle(SceneRuleType ruleType, u16 ruleIndex, const std::vector<StBattleData>& attackerDatas,
                     const std::vector<StBattleData>& defenderDatas, const std::vector<StBattleData>& attackSubbeds,
                     const std::vector<StBattleData>& defendSubbeds);

    bool IsInBattle() const { return _isInBattle; }
    /// `Max` and 0 outside a battle.
    SceneRuleType GetCurBattleRuleType() const { return _battleRuleType; }
    u16 GetCurBattleRuleIndex() const { return _battleRuleIdx; }
    /// Of the current battle as far as it is known, or else of the last one.
    BattleResultType GetBattleResultType() const { return _battleResultType; }
    /// The limit that the round counter shows. It does not limit the replay.
    i32 GetMaxRoundCount() const { return _maxRounds; }

    void AddSubbedData(const StBattleData& data);
    const SubbedData* GetSubbedData(u32 battleID) const { return _subbedDic.Find(battleID); }
    Ref<BattleUnit> GetBattleGroupUnit(u8 battleID) const { return _battleUnits.Get(battleID); }

    // The main player is asked for whenever it is needed, and no selection markers are drawn: nothing to refresh.
    void UpdateMainPlayer() {}
    void ClearBattleSelectEffect() {}

    // ---- The replay (battle_manager_replay.cpp, battle_manager_strikes.cpp). ----

    /// With the result `None`, the battle waits for the server's verdict after its last round.
    void UpdateBattleRoundData(const std::vector<StBattleRoundsData>& datas, BattleResultType resultType);
    /// From 0.
    i32 GetCurRounds() const { return _curRounds; }
    bool CheckBattleEnd() const { return _curRounds >= _totalRounds; }
    void ExecNextRound();

    /// Takes a speed above 0 and up to 2, and saves it with the role.
    void SetBattleSpeed(float value);
    /// The saved speed, from 1 to 2.
    float GetBattleSpeed() const;
    /// Milliseconds that a strike takes at the current speed.
    u32 GetSkillTime(u16 skillID) const;

    /// Sends the hero to catch the opposing pet, then tells the server.
    void ExecCatchPet();

    // ---- Hits, deaths and reserves (battle_manager_hits.cpp). ----

    /// Lands a hit and all that comes with it, or, given an `effectData`, only that extra hit.
    void OnUpdateHP(const AttackData& data, const AttachEffectData* effectData = nullptr);
    void ClearBattleEffects();

    // ---- Leaving it (battle_manager_end.cpp). ----

    /// Cuts the replay short wherever it is. `None` keeps a result that is known already.
    void EndBattle(BattleResultType resultType, bool startRefreshMonster);
    /// Opens the panel that was saved for after the battle, if any, and forgets it.
    static void OpenBattleEndNeedPanel();

    // ---- Fights on the map (battle_manager_scene.cpp). Units are named by `battleUnitID`. ----

    void BattleAttack(u32 attackerUintID);
    void SelectBattleObject(SceneRuleType ruleType, u32 objectID);
    void RequestArenaObject(SceneRuleType ruleType);

    void OnSyncBattleUnitHP(u32 battleUnitID, u64 hp, u64 maxHp);
    /// With `realRemove` a monster only dies, and stays.
    void RemoveBattleUnit(u32 battleUnitID, bool realRemove = false);
    /// A negative `damage` hurts and a positive one heals.
    void OnSynDamage(u32 attackerUnitID, u32 targetUnitID, i32 damage, bool isCrit);
    void OnSynBuffDamage(AttributeType attrType, u32 targetUnitID, i32 damage);
    u32 GetKillMainPlayerBattleID() const { return _battleUnitID; }

    // Attacks are acted out on the stage only, so on the map there is nothing to show or to aim at.
    void OnSynAttack(u32 /*attackUnitID*/, u32 /*targetUintID*/, u32 /*skillID*/) {}
    void UpdateMainPlayerTarget() {}
    std::vector<u32> GetAttackTargets(u32 /*attackUnitID*/, u32 /*skillID*/, Vec2 /*pos*/, u32 /*targetUnitID*/) const {
        return {};
    }

    /// When the main player may revive for free, in Unix seconds; 0 while it lives.
    u32 GetRebirthTime() const { return _rebirthTime; }
    void SetRebirthTime(u32 time) { _rebirthTime = time; }
    /// Asks to revive at once, if the player can pay for it.
    void RequestRebirth();

    /// Whether the stage's boss is challenged as soon as its waves are cleared.
    bool GetIsAutoChallenge() const { return _isAutoChallenge; }
    void SetIsAutoChallenge(bool value);
    void UpdateAutoChallenge();

    void AddBuff(u32 battleUnitID, u32 buffID);
    void UpdateBuff(u32 battleUnitID, u32 buffID);
    void RemoveBuff(u32 battleUnitID, u32 buffID);
    void ClearBuff(u32 battleUnitID);

    // ---- Rankings (battle_manager_ranks.cpp). Each answer replaces the one before. ----

    void RequestDamageRank(SceneRuleType type, u8 index);
    /// `type` and `index` name the ranking that the answer holds, as the request named it.
    void SetDamageRankData(const std::vector<StSceneRankData>& list, const StSceneRankData& selfData,
                           SceneRuleType type = {}, u16 index = 0);
    void CleanDamageRankList();
    /// Whether the ranking held is the answer for this one. A window of several rankings draws only the answer for
    /// the one it shows: the answer for the one shown before may arrive after it has been left.
    bool IsDamageRankOf(SceneRuleType type, u16 index) const { return _damageRankOf == std::pair{type, index}; }
    /// Sorts the ranking by place.
    const std::vector<DamageRankData>& GetDamageRankList();
    /// In the order of arrival, until `GetDamageRankList` has sorted it; null past the end.
    const DamageRankData* GetDamageRankData(i32 idx) const;
    const DamageRankData& GetSelfDamageRankData() const { return _selfDamageRank; }

    void XianMoTopRank(const std::vector<StDefier>& stDatas, u16 score);
    const std::vector<DefierData>& GetXianMoTopRank() const { return _xianMoFightTopList; }
    u32 GetXianMoPlayerScore() const { return _xianMoFightPlayerScore; }

    // ---- Team rooms (battle_manager_rooms.cpp). ----

    void RequestTeamRoom(SceneRuleType ruleType, u16 ruleIdx);
    void CreateTeamRoom(SceneRuleType ruleType, u16 ruleIdx);
    /// True when the request was sent. A refusal shows its reason.
    bool JoinTeamRoom(SceneRuleType ruleType, u16 ruleIdx, u32 roomID, u32 serverID);
    void QuitTeamRoom(SceneRuleType ruleType);
    void KickTeamRoom(SceneRuleType ruleType, u32 playerID);
    void EnterTeamRoomRule(SceneRuleType ruleType);
    void SendEnterTeamRoomRule(SceneRuleType ruleType) { EnterTeamRoomRule(ruleType); }

    /// Indexes that agree in their low byte share a list.
    const std::vector<TeamRoomData>& GetTeamRoomList(SceneRuleType ruleType, u16 ruleIdx);
    void UpdateTeamRoomList(SceneRuleType ruleType, u16 ruleIdx, const std::vector<StTeamRoomData>& rooms);
    void AddTeamRoom(SceneRuleType ruleType, u16 ruleIdx, const StTeamRoomData& room, bool isUpdate);
    void RemoveTeamRoom(SceneRuleType ruleType, u16 ruleIdx, u32 roomID);

    /// The room that the player is in, or null.
    std::shared_ptr<const TeamRoomInfoData> GetMainTeamRoomInfoData() const { return _roomInfoData; }
    void UpdateTeamRoomInfoData(SceneRuleType ruleType, u16 ruleIdx, const std::vector<StTeamRoomPlayerData>& members);
    void AddTeamRoomMember(const StTeamRoomPlayerData& member);
    void RemoveTeamRoomMember(u32 playerID, bool isKick);
    void TeamRoomChangeCaptain(u32 playerID);
    void ClearTeamRoomInfoData();

private:
    /// What follows a step of the replay at once. With `Wait`, a timer or a tween goes on from there.
    enum class Step : u8 { Wait, Round, Attack };

    void ClearSceneForBattle();
    void BuildStage(const std::vector<StBattleData>& attackerDatas, const std::vector<StBattleData>& defenderDatas);
    /// True when the team has a player in it.
    bool CreateBattleUnit(BattleTeamType type, const std::vector<StBattleData>& lists, const Ref<Node>& gameObj,
                          Vec3 angle);
    static Ref<BattleUnit> CreateMonster(u8 battleID, u16 templateID);
    void PutOnStage(BattleUnit& unit, BattleTeamType team, Vec3 position, Quat rotation);
    void ClosePanelsForBattle();

    void Run(Step step);
    Step ExecBattle();
    Step ExecAttack();
    Step NextRound();
    Step NextAttack();
    Step StartAttack(const Ref<BattleUnit>& attacker);
    void PlayAttackCry(const Ref<BattleUnit>& attacker);
    void UpdateCheckAttackTime();
    static void Report(ClientUseUpdateType what, u32 value = 0);
    /// Schedules a step that the end of the battle cancels.
    void After(u32 delay, Callback step);
    u32 AtSpeed(u32 milliseconds) const;

    void OnMove(const Ref<BattleUnit>& unit, const Ref<BattleUnit>& target, Callback callback);
    void OnMoveEnd();
    void Strike(const Ref<BattleUnit>& unit, const AttackData& record, const AttachEffectData* effect, Callback next);
    void CheckAClick();
    void AttackCallback();
    void CheckAddHit(u8 battleID, const Callback& next, const AttackData* record);
    const AttackData* FindAddHit(const AttackData* record);
    void ExecDoubleHit();
    void AttackEnd(u8 battleID, bool isAClick);
    static void CatchPetEnd(const Ref<BattleUnit>& catcher);

    void ShowHitEffect(const BattleUnit& target);
    void ClearEffect(Ref<Node> effect);
    void ReactToHit(const Ref<BattleUnit>& target, const AttackData& data);
    void ApplyAttachEffect(const AttachEffectData& effect, const AttackData& data);
    bool CheckRevive(u8 battleID, const AttackData& data);
    void SubstituteBattleUnit(u8 battleID, const AttackData& data);
    void BringOnReserve(const SubbedData& reserve, const BattleUnit& fallen);
    void RemoveBattleGroupUnit(u8 battleID);

    void ClearStage();
    void ClearBattleUnit();
    void ClearTimer();
    void ResumeScene(BattleResultType resultType);
    void ShowOutcome();

    /// Stage battles go on in the background; any other keeps the player busy.
    bool IsBusy() const { return _isInBattle && _battleRuleType != SceneRuleType::PassLevel; }
    std::vector<TeamRoomData>& RoomsOf(SceneRuleType ruleType, u16 ruleIdx);

    bool _isInBattle = false;
    SceneRuleType _battleRuleType = SceneRuleType::Max;
    u16 _battleRuleIdx = 0;
    BattleResultType _battleResultType = BattleResultType::None;
    i32 _maxRounds = 0;
    Ref<Node> _battleBG;
    OrderedMap<u8, Ref<BattleUnit>> _battleUnits;
    OrderedMap<u32, SubbedData> _subbedDic;
    std::vector<Ref<Node>> _battleEffects;
    std::optional<u8> _soundPlayBattleID;  // the slot that may still give the battle's one cry

    float _battleSpeed = 1;
    std::vector<BattleRoundsData> _battleRoundsDatas;
    i32 _totalRounds = 0;
    i32 _curRounds = 0;
    size_t _attackCount = 0;  // the current attack's index in its round
    std::optional<Attack> _attackData;
    size_t _targetIdx = 0;  // the next target of a skill that strikes them in turn
    i32 _effectIdx = 0;     // where the search for an extra hit starts
    std::vector<TimerHandle> _battleTimerDic;
    TimerHandle _checkAttackTimerObj;
    u32 _attackWaitTime = 0;  // watchdog ticks since the last attack began

    u32 _battleUnitID = 0;  // the main player's last killer
    u32 _rebirthTime = 0;
    bool _isAutoChallenge = false;

    std::vector<DamageRankData> _damageRankList;
    DamageRankData _selfDamageRank;
    std::pair<SceneRuleType, u16> _damageRankOf{};
    std::vector<DefierData> _xianMoFightTopList;
    u32 _xianMoFightPlayerScore = 0;

    std::map<u32, std::vector<TeamRoomData>> _teamRoomDic;
    std::shared_ptr<TeamRoomInfoData> _roomInfoData;
};

}  // namespace ombrix
