/*
 * Messages for fixed tasks and for activities that the server defines, all under main protocol
 * `Player`. Each struct pairs a `kKey`, built from its sub protocol, with a `Fields` that hands
 * its members to `io` in wire order, so reordering the arguments changes the layout. Requests
 * without `Fields` carry nothing but their key.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/task_records.h"
#include "game/types/task_enums.h"

// Main protocol `Player`: fixed tasks and server-defined activities.
namespace ombrix {

struct C2STaskListMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::TaskList);
};

struct C2STaskRewardMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::TaskReward);

    u16 taskID = 0;
    bool multiplicity = false;  ///< Asks for the multiplied reward.

    void Fields(auto& io) { io(taskID, multiplicity); }
};

struct C2SDynTaskDataMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::DynTaskData);
};

struct C2SDynTaskStatusMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::DynTaskStatus);
};

// An activity is named by `type` and `subtype` together, here as in the purchase request and in
// the reward reply.
struct C2SDynTaskRewardMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::DynTaskReward);

    DynTaskType type{};
    u8 subtype = 0;

    void Fields(auto& io) { io(type, subtype); }
};

// `S2CPlayerMsg` has no entry of this name, so a purchase has no reply message of its own.
struct C2SDynTaskBuyMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::DynTaskBuy);

    DynTaskType type{};
    u8 subtype = 0;
    u16 count = 0;

    void Fields(auto& io) { io(type, subtype, count); }
};

struct S2CTaskListMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::TaskList);

    std::vector<StTaskData> tasks;

    void Fields(auto& io) { io(Counted<u16>(tasks)); }
};

// Laid out exactly like `S2CTaskListMsg`. Only the key tells the two apart: sub protocol 9 here, 8
// there.
struct S2CUpdateTaskMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateTask);

    std::vector<StTaskData> tasks;

    void Fields(auto& io) { io(Counted<u16>(tasks)); }
};

struct S2CRemoveTaskMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::RemoveTask);

    // Ids are enough for a removal, and their u16 matches `taskID` in the reward messages.
    std::vector<u16> taskIDs;

    void Fields(auto& io) { io(Counted<u16>(taskIDs)); }
};

struct S2CTaskRewardMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::TaskReward);

    u16 taskID = 0;

    void Fields(auto& io) { io(taskID); }
};

/// Activity definitions.
struct S2CDynTaskDataMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::DynTaskData);

    bool isPersonal = false;
    ByteArray datas;  ///< Compressed `StDynTaskData` records, back to back.

    // The blob is handed over last because it may take up the rest of the message, which leaves no
    // room for a field behind it.
    void Fields(auto& io) { io(isPersonal, BlobOrRest{datas}); }
};

struct S2CDynTaskStatusMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::DynTaskStatus);

    std::vector<StDynTaskStatusData> datas;

    void Fields(auto& io) { io(Counted<u16>(datas)); }
};

struct S2CDynTaskRewardMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::DynTaskReward);

    DynTaskType type{};
    u8 subtype = 0;
    bool rewardStatus = false;

    void Fields(auto& io) { io(type, subtype, rewardStatus); }
};

}  // namespace ombrix
