/*
 * Declares the static entry points for guild messages, grouped by guild, members and logs. Each
 * takes one decoded message by const reference and returns nothing; the class has no state, and
 * what lasts is held by `TroopsManager` and the player's unit.
 */
#pragma once

#include "game/net/messages/troops_messages.h"

namespace ombrix {

/// Handlers of the main protocol `Troops`: they hand the guild's news to `TroopsManager`.
class TroopsMsgRecver {
public:
    // The guild.
    static void OnTroopsCreateMsg(const S2CTroopsCreateMsg& msg);
    // Serves the player's own guild and other guilds alike; the id on the player's unit tells them
    // apart. Ignored while there is no main player.
    static void OnTroopsInfoMsg(const S2CTroopsInfoMsg& msg);
    static void OnTroopsListMsg(const S2CTroopsListMsg& msg);
    // Which of the message's member id and values count depends on its event type.
    static void OnTroopsEventMsg(const S2CTroopsEventMsg& msg);
    static void OnTroopsLevelMsg(const S2CTroopsLevelMsg& msg);
    static void OnTroopsModifyConditionMsg(const S2CTroopsModifyConditionMsg& msg);
    static void OnTroopsModifyNoticeMsg(const S2CTroopsModifyNoticeMsg& msg);
    // Does nothing while the player has no guild.
    static void OnChangeTroopsNameMsg(const S2CChangeTroopsNameMsg& msg);

    // Its members.
    static void OnTroopsApplyMsg(const S2CTroopsApplyMsg& msg);
    static void OnTroopsAddMemberMsg(const S2CTroopsAddMemberMsg& msg);
    static void OnTroopsQuitMsg(const S2CTroopsQuitMsg& msg);
    static void OnTroopsKickMemberMsg(const S2CTroopsKickMemberMsg& msg);
    static void OnTroopsChangeJobMsg(const S2CTroopsChangeJobMsg& msg);
    static void OnTroopsMemberStatusMsg(const S2CTroopsMemberStatusMsg& msg);

    // Its logs.
    static void OnTroopsApplyRecordsMsg(const S2CTroopsApplyRecordsMsg& msg);
    static void OnTroopsDynamicRecordsMsg(const S2CTroopsDynamicRecordsMsg& msg);
    // Replaces the log, where the two handlers above add to what is held.
    static void OnTroopsFlatPeachRecordsMsg(const S2CTroopsFlatPeachRecordsMsg& msg);
};

}  // namespace ombrix
