/*
 * Guild messages under main protocol `Troops`: first the requests of the client, then what the
 * server sends. Each struct carries the key of its sub protocol, and `Fields` passes the members
 * to `io` in the order in which they travel. Several messages share a layout and differ by key
 * alone, so a handler must be chosen by key and direction, not by shape. Lists here are counted
 * with a u8, which can express at most 255 entries.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/troops_records.h"
#include "game/types/social_enums.h"

// Main protocol `Troops`: the guild.
namespace ombrix {

struct C2STroopsCreateMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::Create);

    std::string name;
    u8 level = 0;

    void Fields(auto& io) { io(name, level); }
};

// Carries no guild id, and neither does `C2STroopsQuitMsg`, so neither request can name a guild.
struct C2STroopsDismissMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::Dismiss);
};

struct C2STroopsQuitMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::Quit);
};

struct C2STroopsApplyMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::Apply);

    u32 troopsID = 0;

    void Fields(auto& io) { io(troopsID); }
};

// Same layout as `C2STroopsApplyMsg`, but the server's side has no separate message for a
// withdrawal: `S2CTroopsApplyMsg` covers both cases with its `cancel` field.
struct C2STroopsCancelApplyMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::CancelApply);

    u32 troopsID = 0;

    void Fields(auto& io) { io(troopsID); }
};

/// Answers an applicant.
struct C2STroopsAddMemberMsg {
    // A refusal travels under this key too; only `agree` tells it from an admission.
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::AddMember);

    u32 memberID = 0;
    u8 agree = 0;  ///< 1 takes them in, 0 refuses.

    void Fields(auto& io) { io(memberID, agree); }
};

struct C2STroopsKickMemberMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::KickMember);

    u32 memberID = 0;

    void Fields(auto& io) { io(memberID); }
};

struct C2STroopsChangeJobMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::ChangeJob);

    u32 memberID = 0;
    TroopsMemberJobEnum job{};

    void Fields(auto& io) { io(memberID, job); }
};

struct C2STroopsModifyNoticeMsg {
    // Sub protocol 8 here, while the server's `ModifyNotice` is 9. Number 8 from the server is
    // `ModifyCondition`, so the two directions must not share constants.
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::ModifyNotice);

    u8 type = 0;  ///< One of the preset notices.

    void Fields(auto& io) { io(type); }
};

struct C2STroopsModifyConditionMsg {
    // Sub protocol 9 here and 8 in the server's message, the reverse of the notice pair.
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::ModifyCondition);

    TroopsJoinCondition condition{};
    u32 limitFightPower = 0;

    void Fields(auto& io) { io(condition, limitFightPower); }
};

struct C2STroopsSearchMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::Search);

    std::string name;

    void Fields(auto& io) { io(name); }
};

struct C2STroopsQueryInfoMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::QueryInfo);
};

// The server's enum has no `QueryRecord`. Records come in three separate messages, for
// applications, dynamic records and flat peach records, each with a record type of its own.
struct C2STroopsQueryRecordMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::QueryRecord);

    TroopsRecordType type{};

    void Fields(auto& io) { io(type); }
};

struct C2STroopsQueryTroopsListMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::QueryTroopsList);
};

struct C2STroopsChangeNameMsg {
    static constexpr u16 kKey = KeyOf(C2STroopsMsg::ChangeName);

    std::string name;

    void Fields(auto& io) { io(name); }
};

struct S2CTroopsCreateMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::Create);

    u32 id = 0;
    std::string name;
    u8 level = 0;
    u32 createTime = 0;

    void Fields(auto& io) { io(id, name, level, createTime); }
};

// The four fields are sent whatever `eventType` is, so an event without a use for `bindValue`
// still has it in the layout.
struct S2CTroopsEventMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::Event);

    TroopsEventType eventType{};
    u32 value = 0;
    u32 memberID = 0;
    u32 bindValue = 0;  ///< A second id or number that goes with the event.

    void Fields(auto& io) { io(eventType, value, memberID, bindValue); }
};

struct S2CTroopsLevelMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::Level);

    u8 level = 0;
    u32 exp = 0;

    void Fields(auto& io) { io(level, exp); }
};

// Same layout as `S2CTroopsKickMemberMsg`; leaving and being removed differ only by key, sub
// protocol 3 against 6.
struct S2CTroopsQuitMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::Quit);

    u32 memberID = 0;

    void Fields(auto& io) { io(memberID); }
};

// One message for both an application and its withdrawal, so `cancel` has to be looked at before
// `playerID` is added to or taken from a list.
struct S2CTroopsApplyMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::Apply);

    u8 cancel = 0;  ///< Non-zero for a withdrawal.
    u32 playerID = 0;

    void Fields(auto& io) { io(cancel, playerID); }
};

struct S2CTroopsAddMemberMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::AddMember);

    // The same record type as in the member list of `S2CTroopsInfoMsg`, so a change to its layout
    // affects both messages.
    StTroopsMemberData member;

    void Fields(auto& io) { io(member); }
};

struct S2CTroopsKickMemberMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::KickMember);

    u32 memberID = 0;

    void Fields(auto& io) { io(memberID); }
};

struct S2CTroopsChangeJobMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::ChangeJob);

    u32 managerID = 0;  ///< Who gave the rank.
    u32 memberID = 0;
    TroopsMemberJobEnum job{};

    void Fields(auto& io) { io(managerID, memberID, job); }
};

struct S2CTroopsModifyConditionMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::ModifyCondition);

    TroopsJoinCondition condition{};
    // The counterpart of `limitFightPower` in the request: same type and same position under
    // another name.
    u32 limitFight = 0;

    void Fields(auto& io) { io(condition, limitFight); }
};

struct S2CTroopsModifyNoticeMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::ModifyNotice);

    u8 type = 0;

    void Fields(auto& io) { io(type); }
};

struct S2CTroopsApplyRecordsMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::ApplyRecords);

    std::vector<StTroopsApplyData> records;

    void Fields(auto& io) { io(Counted<u8>(records)); }
};

struct S2CTroopsDynamicRecordsMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::DynamicRecords);

    std::vector<StTroopsDynamicRecord> records;

    void Fields(auto& io) { io(Counted<u8>(records)); }
};

struct S2CTroopsFlatPeachRecordsMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::FlatPeachRecords);

    std::vector<StFlatPeachRecord> records;

    void Fields(auto& io) { io(Counted<u8>(records)); }
};

struct S2CTroopsInfoMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::TroopsInfo);

    StTroopsData info;
    std::vector<StTroopsMemberData> members;

    // The guild's own record goes first, then the counted members. Swapping them would make a
    // reader take the member count from the middle of `info`.
    void Fields(auto& io) { io(info, Counted<u8>(members)); }
};

struct S2CTroopsListMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::TroopsList);

    std::vector<StTroopsListData> troopsList;

    void Fields(auto& io) { io(Counted<u8>(troopsList)); }
};

struct S2CTroopsMemberStatusMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::MemberStatus);

    u32 memberID = 0;
    GameStatus status{};
    u32 time = 0;

    void Fields(auto& io) { io(memberID, status, time); }
};

// Uses sub protocol 16, whereas the request uses 14, which from the server means `TroopsList`. It
// holds the new name but no guild id.
struct S2CChangeTroopsNameMsg {
    static constexpr u16 kKey = KeyOf(S2CTroopsMsg::ChangeName);

    std::string name;

    void Fields(auto& io) { io(name); }
};

}  // namespace ombrix
