#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/common_records.h"
#include "game/types/numerical_enums.h"

// Main protocol `Sync`: state that the server keeps in step unasked.
namespace ombrix {

struct S2CSyncServerTimeMsg {
    static constexpr u16 kKey = KeyOf(S2CSyncMsg::ServerTime);

    u32 serverTime = 0;

    void Fields(auto& io) { io(serverTime); }
};

struct S2CSyncAttributeMsg {
    static constexpr u16 kKey = KeyOf(S2CSyncMsg::Attribute);

    u32 battleUnitID = 0;
    std::vector<StAttributeValue> attrs;

    void Fields(auto& io) { io(battleUnitID, Counted<u8>(attrs)); }
};

struct S2CSyncWorldLevelMsg {
    static constexpr u16 kKey = KeyOf(S2CSyncMsg::SyncWorldLevel);

    u16 worldLevel = 0;

    void Fields(auto& io) { io(worldLevel); }
};

/// Names a row of the broadcast table and the parameters of its text.
struct S2CSyncSysBroadcastMsg {
    static constexpr u16 kKey = KeyOf(S2CSyncMsg::BroadCast);

    u16 type = 0;
    u16 subtype = 0;
    u32 subkey = 0;
    std::vector<std::string> texts;
    std::vector<i32> datas;

    void Fields(auto& io) { io(type, subtype, subkey, Counted<u8>(texts), Counted<u8>(datas)); }
};

/// A numerical value of the unit `id`.
struct S2CSyncNumericalMsg {
    static constexpr u16 kKey = KeyOf(S2CSyncMsg::UpdateNumerical);

    u32 id = 0;
    NumericalType type{};
    u16 subtype = 0;
    u32 value = 0;

    void Fields(auto& io) { io(id, type, subtype, value); }
};

struct S2CSyncServerTimesMsg {
    static constexpr u16 kKey = KeyOf(S2CSyncMsg::SyncServerTimes);

    u32 serverOpenTime = 0;
    u32 serverMergeTime = 0;

    void Fields(auto& io) { io(serverOpenTime, serverMergeTime); }
};

struct S2CSyncKingIDMsg {
    static constexpr u16 kKey = KeyOf(S2CSyncMsg::SyncKingID);

    u32 ownerID = 0;

    void Fields(auto& io) { io(ownerID); }
};

/// The activity states are stale and should be asked for again.
struct S2CSyncClearDynTaskMsg {
    static constexpr u16 kKey = KeyOf(S2CSyncMsg::SyncClearDynTask);
};

struct S2CSyncHPMsg {
    static constexpr u16 kKey = KeyOf(S2CSyncMsg::SyncHP);

    u32 battleUnitID = 0;
    u64 curHp = 0;
    u64 maxHp = 0;

    void Fields(auto& io) { io(battleUnitID, curHp, maxHp); }
};

}  // namespace ombrix
