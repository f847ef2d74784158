/*
 * Defines plain records whose `Fields` hands the members to whatever `io` object is passed, in a
 * fixed order. That argument order, rather than the order of declaration, sets the layout, so both
 * ends must agree on it.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/records/common_records.h"
#include "game/types/item_enums.h"
#include "game/types/player_enums.h"

// Records of the protocol that no message carries.
namespace ombrix {

// Has the same members in the same order as `StAssistHeadData`.
struct StAssistData {
    u16 templateID = 0;
    u16 level = 0;
    u8 hp = 0;

    void Fields(auto& io) { io(templateID, level, hp); }
};

struct StBaptizeValue {
    u8 type = 0;
    bool flag = false;

    void Fields(auto& io) { io(type, flag); }
};

struct StEndCalcPlayerData {
    u32 playerID = 0;
    u32 serverID = 0;
    std::string name;
    SexType sex{};
    JobType job{};
    u8 rankIndex = 0;
    u32 score = 0;
    u8 quitType = 0;

    void Fields(auto& io) { io(playerID, serverID, name, sex, job, rankIndex, score, quitType); }
};

struct StFlagProgressData {
    u32 flagID = 0;
    u8 teamType = 0;
    u32 progressVal = 0;

    void Fields(auto& io) { io(flagID, teamType, progressVal); }
};

struct StGemstoneData {
    EquipType gridType{};
    std::vector<StItemData> equipData;

    // The list goes with a `u8` count, which can express at most 255 items.
    void Fields(auto& io) { io(gridType, Counted<u8>(equipData)); }
};

struct StMatchPlayerData {
    u32 playerID = 0;
    std::string name;
    SexType sex{};
    JobType job{};
    u16 level = 0;

    // Sex precedes job here, the reverse of `StTeamRoomPlayerData`, so the two layouts are not
    // interchangeable.
    void Fields(auto& io) { io(playerID, name, sex, job, level); }
};

struct StMissData {
    u8 type = 0;
    u32 value = 0;

    void Fields(auto& io) { io(type, value); }
};

}  // namespace ombrix
