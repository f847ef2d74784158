/*
 * Describes the payloads that move units, run scene rules, report bosses and manage teams: client
 * requests first, server messages after them. The structs are plain aggregates, and `kKey` comes
 * from the enum of the message's direction, so a request and an answer of the same name draw on
 * different enums. `Fields` hands the members to `io` in wire order: reordering that call changes
 * the format, and a member left out of it is not transferred. A rule type with an index picks one
 * scene rule, while `battleUnitID` picks one unit inside it.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/scene_records.h"
#include "game/types/battle_enums.h"
#include "game/types/player_enums.h"

// Main protocol `Scene`: scene rules, units, movement, bosses and teams. Positions are map pixels.
namespace ombrix {

struct C2SSceneRuleEnterMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::Enter);

    SceneRuleType ruleType{};
    u16 index = 0;

    void Fields(auto& io) { io(ruleType, index); }
};

struct C2SSceneRuleQuitMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::Quit);

    bool continueRule = false;

    void Fields(auto& io) { io(continueRule); }
};

// The unit is part of the payload, so the message itself is not tied to the main player's unit.
struct C2SMoveMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::Move);

    u32 battleUnitID = 0;
    // Counted by a `u8`, so a path holds at most 255 points; one of 300 must be split or thinned
    // before it is sent.
    std::vector<Vec2> moveList;

    void Fields(auto& io) { io(battleUnitID, Counted<u8>(moveList)); }
};

struct C2SStopMoveMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::StopMove);

    u32 battleUnitID = 0;
    Vec2 position;

    void Fields(auto& io) { io(battleUnitID, position); }
};

/// Sweeps a scene rule: finishes it at once.
struct C2SRapidMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::Rapid);

    SceneRuleType ruleType{};
    // Since 0 means the whole type, the default is not neutral: a message sent with this field
    // unset sweeps every rule.
    u16 ruleIndex = 0;  ///< 0 sweeps every rule of the type.

    void Fields(auto& io) { io(ruleType, ruleIndex); }
};

struct C2SBossDataMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::BossData);

    SceneRuleType ruleType{};
    u16 index = 0;

    void Fields(auto& io) { io(ruleType, index); }
};

struct C2SSceneRankMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::SceneRank);

    SceneRuleType ruleType{};
    // The answer `S2CSceneRankMsg` calls the same number `index`; both are `u16`.
    u16 ruleIndex = 0;

    void Fields(auto& io) { io(ruleType, ruleIndex); }
};

struct C2SCreateTeamMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::CreateTeam);

    SceneRuleType ruleType{};

    void Fields(auto& io) { io(ruleType); }
};

struct C2SJoinTeamMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::JoinTeam);

    SceneRuleType ruleType{};
    u32 teamID = 0;

    void Fields(auto& io) { io(ruleType, teamID); }
};

/// Takes a member out of its team.
struct C2SQuitTeamMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::QuitTeam);

    // The request does not say whether the member leaves or is thrown out; `isKickOut` in
    // `S2CRemoveTeamMemberMsg` carries that difference.
    u32 targetID = 0;

    void Fields(auto& io) { io(targetID); }
};

struct C2SRequestTeamListMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::RequestTeamList);

    SceneRuleType ruleType{};

    void Fields(auto& io) { io(ruleType); }
};

/// Sets the fight power needed to join the role's team.
struct C2SChangeTeamLimitMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::ChangeTeamLimit);

    // No team id goes with it, because the limit applies to the role's own team. The value in
    // force is `limitPower` in `S2CUpdateTeamDataMsg`.
    u32 value = 0;

    void Fields(auto& io) { io(value); }
};

/// Asks the server to announce the role's team.
struct C2SRecruitMemberMsg {
    static constexpr u16 kKey = KeyOf(C2SSceneMsg::RecruitMember);

    SceneRuleType ruleType{};

    void Fields(auto& io) { io(ruleType); }
};

/// Places the main player in a scene rule, under a new `battleUnitID`.
struct S2CSceneEnterMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::Enter);

    // An id kept from the previous scene rule no longer names the player once this message
    // arrives, so replace it before handling later unit messages.
    u32 battleUnitID = 0;
    JobType job{};
    SceneRuleType ruleType{};
    u16 index = 0;
    Vec2 pos;
    DirectionType dir{};

    void Fields(auto& io) { io(battleUnitID, job, ruleType, index, pos, dir); }
};

struct S2CRemoveBattleUnitMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::RemoveBattleUnit);

    u32 battleUnitID = 0;

    void Fields(auto& io) { io(battleUnitID); }
};

struct S2CAddPlayerMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::AddPlayer);

    StScenePlayer data;

    void Fields(auto& io) { io(data); }
};

struct S2CAddMonsterMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::AddMonster);

    StMonster monster;

    void Fields(auto& io) { io(monster); }
};

struct S2CSceneRuleEndMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::RuleEnd);

    SceneRuleType ruleType{};
    u16 index = 0;
    bool success = false;

    void Fields(auto& io) { io(ruleType, index, success); }
};

// Same layout as `C2SMoveMsg`, so a change to the path format has to be made in both.
struct S2CMoveMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::Move);

    u32 battleUnitID = 0;
    std::vector<Vec2> moveList;

    void Fields(auto& io) { io(battleUnitID, Counted<u8>(moveList)); }
};

struct S2CStopMoveMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::StopMove);

    u32 battleUnitID = 0;
    Vec2 position;

    void Fields(auto& io) { io(battleUnitID, position); }
};

struct S2CBossDataMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::BossData);

    SceneRuleType ruleType{};
    // Brings many bosses of one rule type at once; `S2CUpdateBossDataMsg` and `S2CBossDeadMsg`
    // then speak of a single one, picked by type and index.
    std::vector<StBossData> datas;

    void Fields(auto& io) { io(ruleType, Counted<u8>(datas)); }
};

struct S2CBossDeadMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::BossDead);

    SceneRuleType ruleType{};
    u16 index = 0;
    u32 deadTime = 0;
    // A moment, not a length: with a clock at 1240, a value of 1300 leaves 60 to wait. Compare
    // before subtracting, as the unsigned difference wraps once the moment has passed.
    u32 rebirth = 0;  ///< When it comes back.

    void Fields(auto& io) { io(ruleType, index, deadTime, rebirth); }
};

struct S2CMonsterAffectMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::MonsterAffect);

    u32 battleUnitID = 0;
    u32 protect = 0;
    // Sent with the current value so that a share can be worked out: 30 of 120 is a quarter. It
    // defaults to 0, so check it before dividing.
    u32 maxProtect = 0;

    void Fields(auto& io) { io(battleUnitID, protect, maxProtect); }
};

struct S2CUpdateBossDataMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::UpdateBossData);

    SceneRuleType ruleType{};
    u16 index = 0;
    u16 monsterID = 0;
    // Needs 64-bit handling throughout; storing it in a `u32` would cut off anything above
    // 4294967295. The shield beside it has only 16 bits.
    u64 hp = 0;
    u16 shield = 0;
    bool relive = false;  ///< It came back to life.
    u32 recoverTime = 0;  ///< When its shield recovers.

    void Fields(auto& io) { io(ruleType, index, monsterID, hp, shield, relive, recoverTime); }
};

struct S2CAddPetMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::AddPet);

    StPetData pet;

    void Fields(auto& io) { io(pet); }
};

struct S2CSceneRankMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::SceneRank);

    SceneRuleType ruleType{};
    u16 index = 0;
    std::vector<StSceneRankData> datas;
    // Stands outside the counted list, so it is transferred even when `datas` is empty.
    StSceneRankData selfData;

    void Fields(auto& io) { io(ruleType, index, Counted<u8>(datas), selfData); }
};

struct S2CTeamListMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::TeamList);

    SceneRuleType ruleType{};
    std::vector<StTeamData> teamList;

    void Fields(auto& io) { io(ruleType, Counted<u8>(teamList)); }
};

struct S2CAddTeamMemberMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::AddTeamMember);

    StTeamMemberData data;

    void Fields(auto& io) { io(data); }
};

struct S2CRemoveTeamMemberMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::RemoveTeamMember);

    u32 playerID = 0;
    bool isKickOut = false;

    void Fields(auto& io) { io(playerID, isKickOut); }
};

/// The role's own team.
struct S2CUpdateTeamDataMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::UpdateTeamData);

    u32 teamID = 0;
    // The full member list, where `S2CAddTeamMemberMsg` and `S2CRemoveTeamMemberMsg` each concern
    // one member.
    std::vector<StTeamMemberData> members;
    u32 limitPower = 0;

    void Fields(auto& io) { io(teamID, Counted<u8>(members), limitPower); }
};

/// A player announces a team.
struct S2CRecruitMemberMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::RecruitMember);

    SceneRuleType ruleType{};
    // Together with `ruleType` this is all that `C2SJoinTeamMsg` needs, so the announcement is
    // enough to join from.
    u32 teamID = 0;
    std::string name;

    void Fields(auto& io) { io(ruleType, teamID, name); }
};

/// Names the holder of the tournament's title.
struct S2CXianDaoZhiZunMsg {
    static constexpr u16 kKey = KeyOf(S2CSceneMsg::XianDaoZhiZun);

    u32 playerID = 0;

    void Fields(auto& io) { io(playerID); }
};

}  // namespace ombrix
