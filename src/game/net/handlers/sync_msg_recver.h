#pragma once

#include "game/net/messages/sync_messages.h"

namespace ombrix {

/// Handlers of the main protocol `Sync`: what the server keeps in step unasked, and its broadcasts.
class SyncMsgRecver {
public:
    static void OnSyncServerTimeMsg(const S2CSyncServerTimeMsg& msg);
    static void OnSyncServerTimesMsg(const S2CSyncServerTimesMsg& msg);
    static void OnSyncWorldLevelMsg(const S2CSyncWorldLevelMsg& msg);
    static void OnSyncAttributeMsg(const S2CSyncAttributeMsg& msg);
    static void OnSyncHPMsg(const S2CSyncHPMsg& msg);
    static void OnSyncClearDynTaskMsg(const S2CSyncClearDynTaskMsg& msg);
    static void OnSyncSysBroadcastMsg(const S2CSyncSysBroadcastMsg& msg);

    // The client has no use for these.
    static void OnSyncNumericalMsg(const S2CSyncNumericalMsg&) {}
    static void OnSyncKingIDMsg(const S2CSyncKingIDMsg&) {}
};

}  // namespace ombrix
