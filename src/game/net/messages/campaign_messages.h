/*
 * Lays out the exchange for tribulation records, expeditions, the cross-server boss and the city
 * war. A city can be sent whole, with holders, attack records and health, or in parts: one message
 * brings a single record, another the holders, and both bring the health along. These three name
 * the city by the same `index`, which the receiver uses to find the state to change.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/common_records.h"
#include "game/net/records/contest_records.h"
#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"

// Main protocol `Player`: expeditions, tribulations, the cross-server boss and the city war.
namespace ombrix {

/// Asks for the clearance records of a tribulation stage.
struct C2SBaShiYiNanRecordMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::BaShiYiNanRecord);

    SceneRuleType ruleType{};
    u16 index = 0;

    void Fields(auto& io) { io(ruleType, index); }
};

/// Chooses the assist units of one kind that go on the expedition.
struct C2SExpeditionAskSetMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::ExpeditionAskSet);

    NumericalType assistType{};
    // One request holds ids of a single `assistType`, so units of another kind need a request of
    // their own.
    std::vector<u16> templateIDs;

    void Fields(auto& io) { io(assistType, Counted<u8>(templateIDs)); }
};

// Carries no success flag: it tells which guild and player the result is about, and the rewards.
struct S2CCrossBossResultMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::CrossBossResult);

    std::string troopsName;
    std::string playerName;
    SexType sex{};
    JobType job{};
    std::vector<StCapitalData> rewards;

    void Fields(auto& io) { io(troopsName, playerName, sex, job, Counted<u8>(rewards)); }
};

// Repeats the rule type and index of the request, so that the single record can be matched to the
// stage it was asked for.
struct S2CBaShiYiNanRecordMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::BaShiYiNanRecord);

    SceneRuleType ruleType{};
    u16 index = 0;
    StBaShiYiNanRecord data;

    void Fields(auto& io) { io(ruleType, index, data); }
};

struct S2CQueryExpeditionMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::QueryExpedition);

    u8 hp = 0;  ///< The role's own, in percent.
    std::vector<StExpeditionAsk> datas;

    void Fields(auto& io) { io(hp, Counted<u8>(datas)); }
};

// The enemy is one player, followed by the assist units as a list of their own.
struct S2CQueryExpeditionEnemyMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::QueryExpeditionEnemy);

    StPlayerHeadData player;
    std::vector<StAssistHeadData> datas;

    void Fields(auto& io) { io(player, Counted<u8>(datas)); }
};

/// The whole state of a city.
struct S2CSyncOccupyInfoMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::SyncOccupyInfo);

    u8 index = 0;
    u8 camp = 0;
    // A list, so a city may have several holders or, with a count of 0, none.
    std::vector<StPlayerHeadData> owerDatas;
    std::vector<StCrossBattleRecord> records;
    u64 curHp = 0;
    u64 maxHp = 0;

    void Fields(auto& io) { io(index, camp, Counted<u8>(owerDatas), Counted<u8>(records), curHp, maxHp); }
};

/// One attack on a city, and the city's health after it.
struct S2CAddOccupyRecordMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::AddOccupyRecord);

    u8 index = 0;
    // The health that is left, not the damage done, so the receiver stores it as it is and needs
    // no sum of its own.
    u64 curHp = 0;
    u64 maxHp = 0;
    StCrossBattleRecord record;

    void Fields(auto& io) { io(index, curHp, maxHp, record); }
};

/// The new holders of a city.
struct S2CUpdateOccupyPlayerMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateOccupyPlayer);

    u8 index = 0;
    u64 curHp = 0;
    u64 maxHp = 0;
    std::vector<StPlayerHeadData> owerDatas;

    // The health comes before the holders here, but after both lists in `S2CSyncOccupyInfoMsg`;
    // the two orders are not interchangeable.
    void Fields(auto& io) { io(index, curHp, maxHp, Counted<u8>(owerDatas)); }
};

// Has no city index, unlike the messages above: it gives the winning camp and a rank.
struct S2CCrossBattleResultMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::CrossBattleResult);

    u8 winCamp = 0;
    u8 rankIdx = 0;

    void Fields(auto& io) { io(winCamp, rankIdx); }
};

struct S2CSyncCrossBattleCityInfoMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::SyncCrossBattleCityInfo);

    std::vector<StCrossBattleCityInfo> datas;

    void Fields(auto& io) { io(Counted<u8>(datas)); }
};

struct S2CSyncCampScoreMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::SyncCampScore);

    std::vector<StCampScore> datas;

    void Fields(auto& io) { io(Counted<u8>(datas)); }
};

}  // namespace ombrix
