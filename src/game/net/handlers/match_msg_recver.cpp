/*
 * Turns the queue's messages into interface events, which carry the new status or the converted
 * players.
 */
#include "game/net/handlers/match_msg_recver.h"

#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/net/records/conversions.h"
#include "game/social/broadcast_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr TextId kMatchingEnded{660};

}  // namespace

void MatchMsgRecver::OnMatchStausMsg(const S2CMatchStausMsg& msg) {
    // Every status but MatchStart ends the wait here, so MatchStart is the one that leaves the
    // panel open and adds no notice.
    if (msg.staus != MatchStatus::MatchStart) {
        ClosePanel(PanelEnum::MatchPanel);
        AddBroadcast(TextOf(kMatchingEnded));
    }
    Dispatch<EventTypes::UpdateMatchStatus>(msg.staus);
}

void MatchMsgRecver::OnMatchCompletedMsg(const S2CMatchCompletedMsg& msg) {
    Dispatch<EventTypes::UpdateMatchPlayer>(msg.ruleType, ConvertAll(msg.datas, ToDefier));
}

}  // namespace ombrix
