/*
 * Carries a queue request for one match type, its withdrawal, the server's status and the
 * completed match. `Fields` alone sets the wire order; a message without it has no payload.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/common_records.h"
#include "game/types/battle_enums.h"

// Main protocol `Match`: the queue for cross-server matches.
namespace ombrix {

struct C2SStartMatchMsg {
    static constexpr u16 kKey = KeyOf(C2SMatchMsg::Start);

    CrossMatchType ruleType{};

    void Fields(auto& io) { io(ruleType); }
};

struct C2SQuitMatchMsg {
    static constexpr u16 kKey = KeyOf(C2SMatchMsg::Quit);
};

struct S2CMatchStausMsg {
    static constexpr u16 kKey = KeyOf(S2CMatchMsg::MatchStaus);

    MatchStatus staus{};

    void Fields(auto& io) { io(staus); }
};

struct S2CMatchCompletedMsg {
    static constexpr u16 kKey = KeyOf(S2CMatchMsg::MatchCompleted);

    CrossMatchType ruleType{};
    std::vector<StDefier> datas;

    // The count is a `u8`, so at most 255 entries fit.
    void Fields(auto& io) { io(ruleType, Counted<u8>(datas)); }
};

}  // namespace ombrix
