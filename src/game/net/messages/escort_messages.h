/*
 * Covers a cart's run from its start to its reward, and the looting of other players' carts. A
 * cart goes by its owner's player id, which is what looting and removal name. The road is sent as
 * a full list and then kept up to date one cart at a time, by an update or a removal.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/contest_records.h"

// Main protocol `Player`: escorting carts and looting them.
namespace ombrix {

// Names no cart, so what sets out depends on what the server already holds for the role.
struct C2SStartEscortMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::StartEscort);
};

struct C2SChangeEscortMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::ChangeEscort);

    bool aKey = false;  ///< The one-key change.

    void Fields(auto& io) { io(aKey); }
};

struct C2SQueryEscortMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::QueryEscort);
};

struct C2SLootEscortMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::LootEscort);

    u32 playerID = 0;

    void Fields(auto& io) { io(playerID); }
};

// Sends the player id along with the position, so that a record list which has shifted in the
// meantime can be noticed.
struct C2SEscortRevengeMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::EscortRevenge);

    u8 index = 0;  ///< The position in the role's loot records.
    u32 playerID = 0;

    void Fields(auto& io) { io(index, playerID); }
};

struct C2SQuickCompleteEscortMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::QuickCompleteEscort);
};

struct C2SGetEscortRewardMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::GetEscortReward);

    bool isDouble = false;

    void Fields(auto& io) { io(isDouble); }
};

/// Every cart on the road.
struct S2CSyncEscortDataMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::SyncEscortData);

    // The u8 count allows at most 255 carts in one message.
    std::vector<StEscortData> datas;

    void Fields(auto& io) { io(Counted<u8>(datas)); }
};

// Brings the whole cart, not just what changed, so the receiver can overwrite its copy.
struct S2CUpdateEscortDataMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateEscortData);

    StEscortData data;

    void Fields(auto& io) { io(data); }
};

struct S2CRemoveEscortDataMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::RemoveEscortData);

    u32 playerID = 0;

    void Fields(auto& io) { io(playerID); }
};

/// The role's run has ended.
struct S2CEscortCompletedMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::EscortCompleted);

    std::vector<StEscortInfoData> datas;
    // How often the cart was looted on the way.
    u8 beLootCount = 0;
    bool isDouble = false;

    void Fields(auto& io) { io(Counted<u8>(datas), beLootCount, isDouble); }
};

}  // namespace ombrix
