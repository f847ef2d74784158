/*
 * Lays out the payloads of battles, opponent choice and team rooms. Each record ties a protocol
 * key to a `Fields` method, and the order in which that method hands the members to `io` is the
 * layout, so it has to stay in step with the other end. Room messages repeat the rule type and
 * index of the requests, which lets the receiver tell which room list they touch. A battle opens
 * with the units of both sides, and its outcome is carried both beside the rounds and in a record
 * of its own.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/battle_records.h"
#include "game/net/records/common_records.h"
#include "game/types/battle_enums.h"

// Main protocol `Battle`: turn battles, opponents and team rooms.
namespace ombrix {

struct C2SBattleAttackMsg {
    static constexpr u16 kKey = KeyOf(C2SBattleMsg::Attack);

    u32 targetID = 0;  ///< The unit's `battleUnitID`.

    void Fields(auto& io) { io(targetID); }
};

// Has no `Fields`, since the key alone is the whole request.
struct C2SRebirthMsg {
    static constexpr u16 kKey = KeyOf(C2SBattleMsg::Rebirth);
};

/// Asks for the opponents on offer.
struct C2SGetBattleObjectMsg {
    static constexpr u16 kKey = KeyOf(C2SBattleMsg::GetBattleObject);

    SceneRuleType type{};
    bool isRefresh = false;

    void Fields(auto& io) { io(type, isRefresh); }
};

// Names the chosen opponent together with the scene rule type, because the id alone would not
// carry the rule under which the opponents were asked for.
struct C2SSelectBattleObjectMsg {
    static constexpr u16 kKey = KeyOf(C2SBattleMsg::SelectBattleObject);

    SceneRuleType type{};
    u32 objectID = 0;

    void Fields(auto& io) { io(type, objectID); }
};

// Carries no room id, unlike the join request: the room does not exist yet when this is sent.
struct C2SCreateTeamRoomMsg {
    static constexpr u16 kKey = KeyOf(C2SBattleMsg::CreateTeamRoom);

    SceneRuleType ruleType{};
    u16 ruleIdx = 0;

    void Fields(auto& io) { io(ruleType, ruleIdx); }
};

struct C2SJoinTeamRoomMsg {
    static constexpr u16 kKey = KeyOf(C2SBattleMsg::JoinTeamRoom);

    SceneRuleType ruleType{};
    u16 ruleIdx = 0;
    u32 roomID = 0;

    void Fields(auto& io) { io(ruleType, ruleIdx, roomID); }
};

/// Asks for the rooms of a scene rule.
struct C2SRequestTeamRoomMsg {
    static constexpr u16 kKey = KeyOf(C2SBattleMsg::RequestTeamRoom);

    SceneRuleType ruleType{};
    u16 ruleIdx = 0;

    void Fields(auto& io) { io(ruleType, ruleIdx); }
};

// Names just the rule type, with neither index nor room id, so the request by itself does not tell
// two rooms of one type apart.
struct C2SQuitTeamRoomMsg {
    static constexpr u16 kKey = KeyOf(C2SBattleMsg::QuitTeamRoom);

    SceneRuleType ruleType{};

    void Fields(auto& io) { io(ruleType); }
};

struct C2STeamRoomKickOutMsg {
    static constexpr u16 kKey = KeyOf(C2SBattleMsg::TeamRoomKickOut);

    SceneRuleType ruleType{};
    u32 targetID = 0;

    void Fields(auto& io) { io(ruleType, targetID); }
};

/// Takes the whole room into its scene rule.
struct C2STeamRoomEnterRuleMsg {
    static constexpr u16 kKey = KeyOf(C2SBattleMsg::TeamRoomEnterRule);

    SceneRuleType ruleType{};

    void Fields(auto& io) { io(ruleType); }
};

/// Opens a battle.
struct S2CEnterBattleMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::EnterBattle);

    SceneRuleType ruleType{};
    u16 ruleIndex = 0;
    std::vector<StBattleData> attackerDatas;
    std::vector<StBattleData> defenderDatas;
    std::vector<StBattleData> attackSubbeds;  ///< Substitutes that stand by.
    std::vector<StBattleData> defendSubbeds;

    void Fields(auto& io) {
        // Each list has a count of its own, so the sides may differ in size and an empty list
        // still takes its place with a count of 0. Three attackers, two defenders and no
        // substitutes give the counts 3, 2, 0, 0. A u8 count ends at 255.
        io(ruleType, ruleIndex, Counted<u8>(attackerDatas), Counted<u8>(defenderDatas), Counted<u8>(attackSubbeds),
           Counted<u8>(defendSubbeds));
    }
};

/// A battle's rounds, in order, and its outcome.
struct S2CSyncRoundDataMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::SyncRoundData);

    std::vector<StBattleRoundsData> datas;
    // One outcome for the whole message, placed after the list, not one for each entry of `datas`.
    BattleResultType resultType{};

    void Fields(auto& io) { io(Counted<u8>(datas), resultType); }
};

// Gives the rule type and index that `S2CSyncRoundDataMsg` lacks, and no rounds.
struct S2CBattleResultMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::BattleResult);

    SceneRuleType ruleType{};
    u16 ruleIndex = 0;
    BattleResultType resultType{};

    void Fields(auto& io) { io(ruleType, ruleIndex, resultType); }
};

struct S2CTeamRoomListMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::TeamRoomList);

    SceneRuleType ruleType{};
    u16 ruleIdx = 0;
    std::vector<StTeamRoomData> roomList;

    void Fields(auto& io) { io(ruleType, ruleIdx, Counted<u8>(roomList)); }
};

// Has the same layout as `S2CUpdateTeamRoomMsg`; only the key tells a new room from a changed one.
struct S2CAddTeamRoomMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::AddTeamRoom);

    SceneRuleType ruleType{};
    u16 ruleIdx = 0;
    StTeamRoomData roomData;

    void Fields(auto& io) { io(ruleType, ruleIdx, roomData); }
};

struct S2CUpdateTeamRoomMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::UpdateTeamRoom);

    SceneRuleType ruleType{};
    u16 ruleIdx = 0;
    StTeamRoomData roomData;

    void Fields(auto& io) { io(ruleType, ruleIdx, roomData); }
};

struct S2CRemoveTeamRoomMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::RemoveTeamRoom);

    SceneRuleType ruleType{};
    u16 ruleIdx = 0;
    u32 roomID = 0;

    void Fields(auto& io) { io(ruleType, ruleIdx, roomID); }
};

// The entries are players, not rooms, and no room id comes with them.
struct S2CTeamRoomInfoMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::TeamRoomInfo);

    SceneRuleType ruleType{};
    u16 ruleIdx = 0;
    std::vector<StTeamRoomPlayerData> datas;

    void Fields(auto& io) { io(ruleType, ruleIdx, Counted<u8>(datas)); }
};

// Like the two messages after it, this names no room, so the receiver has to know from its own
// state which room is meant.
struct S2CQuitTeamRoomMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::QuitTeamRoom);

    u32 playerID = 0;
    // Separates a removal by others from leaving of one's own accord, as both arrive in this one
    // message.
    bool isKickOut = false;

    void Fields(auto& io) { io(playerID, isKickOut); }
};

struct S2CAddTeamRoomPlayerMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::AddTeamRoomPlayer);

    StTeamRoomPlayerData data;

    void Fields(auto& io) { io(data); }
};

struct S2CTeamRoomChangeCaptainMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::TeamRoomChangeCaptain);

    u32 playerID = 0;

    void Fields(auto& io) { io(playerID); }
};

/// The top of the faction war's ranking.
struct S2CXianMoTopRankMsg {
    static constexpr u16 kKey = KeyOf(S2CBattleMsg::XianMoTopRank);

    std::vector<StDefier> datas;
    // Stands once for the whole message, outside the ranking entries.
    u16 value = 0;

    void Fields(auto& io) { io(Counted<u8>(datas), value); }
};

}  // namespace ombrix
