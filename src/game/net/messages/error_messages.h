/*
 * Carries the server's refusals, each family with its own key and its own result enum. A code
 * therefore has meaning only together with its message: the same number in two families stands for
 * two different things. Some families add `subProtocol`, and the others send the code alone, which
 * leaves the receiver unable to tell from the message which request was refused.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/result_codes.h"

// Main protocol `Error`: one message per family of refusals. `subProtocol` names the refused request.
namespace ombrix {

struct S2CLoginErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Login);

    LoginResult errorCode{};
    u8 subProtocol = 0;
    // Extra numbers beside the code, counted by a u16 rather than a u8. The record does not fix
    // what they mean, and the list may be empty.
    std::vector<u32> buffer;

    void Fields(auto& io) { io(errorCode, subProtocol, Counted<u16>(buffer)); }
};

struct S2CMallErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Mall);

    MallResult errorCode{};

    void Fields(auto& io) { io(errorCode); }
};

// One code can answer several requests, such as adding or deleting a friend; `subProtocol` tells
// them apart.
struct S2CFriendErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Friend);

    FriendResult errorCode{};
    u8 subProtocol = 0;

    void Fields(auto& io) { io(errorCode, subProtocol); }
};

struct S2CBattleErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Battle);

    BattleResult errorCode{};
    u8 subProtocol = 0;
    // Goes beyond the request and names the object concerned, in the same width as the ids in the
    // battle requests.
    u32 objectID = 0;

    void Fields(auto& io) { io(errorCode, subProtocol, objectID); }
};

// Shares its layout with the friend, guild, mail and item refusals, but not its enum, so their
// codes must not be mixed.
struct S2CTaskErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Task);

    TaskResult errorCode{};
    u8 subProtocol = 0;

    void Fields(auto& io) { io(errorCode, subProtocol); }
};

struct S2CTroopsErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Troops);

    TroopsResult errorCode{};
    u8 subProtocol = 0;

    void Fields(auto& io) { io(errorCode, subProtocol); }
};

struct S2CMailErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Mail);

    MailResult errorCode{};
    u8 subProtocol = 0;

    void Fields(auto& io) { io(errorCode, subProtocol); }
};

struct S2CItemErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Item);

    ItemResult errorCode{};
    u8 subProtocol = 0;

    void Fields(auto& io) { io(errorCode, subProtocol); }
};

struct S2CChatErrorMsg {
    // The enumerator is `ChatInfo`, not `Chat`, so a search for the record's name does not find
    // it.
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::ChatInfo);

    ChatResult errorCode{};

    void Fields(auto& io) { io(errorCode); }
};

struct S2CChangeNameErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::ChangeName);

    ChangeNameResult errorCode{};

    void Fields(auto& io) { io(errorCode); }
};

struct S2CSceneErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Scene);

    // The braces start the code at zero, whether or not the enum has a name for that value.
    SceneResult errorCode{};

    void Fields(auto& io) { io(errorCode); }
};

struct S2CSkillErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Skill);

    SkillResult errorCode{};

    void Fields(auto& io) { io(errorCode); }
};

struct S2CMarriageErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Marriage);

    MarriageResult errorCode{};

    void Fields(auto& io) { io(errorCode); }
};

struct S2CMentorAndPupilErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::MentorAndPupil);

    MentorAndPupilResult errorCode{};

    void Fields(auto& io) { io(errorCode); }
};

// Stands apart from team rooms, whose requests are keyed under the battle protocol.
struct S2CTeamErrorMsg {
    static constexpr u16 kKey = KeyOf(S2CErrorMsg::Team);

    TeamResult errorCode{};

    void Fields(auto& io) { io(errorCode); }
};

}  // namespace ombrix
