/*
 * Takes incoming rank messages, stores their rows in RankListManager and then dispatches an event
 * with the area and type. One handler takes a list of rows, the other a single row with an index
 * for the player's own place. Both put a row through SetRankData first and pass on the RankPtr it
 * returns.
 */
#include "engine/event/event_manager.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/net/messages/social_messages.h"
#include "game/player/player_unit.h"
#include "game/social/rank_list_manager.h"
#include "game/types/event_types.h"

namespace ombrix {

void PlayerMsgRecver::OnRankListMsg(const S2CRankListMsg& msg) {
    RankListManager& rankings = RankListManager::Inst();
    const bool isFactionWar = msg.area == kFactionWarArea;
    // Cleared ahead of the loop, since a clear after it would drop the rows just added.
    if (isFactionWar) rankings.ClearXianMoDaZhanRankData();

    for (const StRankListData& record : msg.rankList) {
        // A row with objectID 0 is passed over and adds no entry.
        if (record.objectID == 0) continue;
        const RankPtr row = rankings.SetRankData(msg.area, msg.type, record);
        if (isFactionWar) {
            rankings.UpdateXianMoDaZhanRankData(row);
        } else {
            rankings.AddPlayer(msg.area, msg.type, row);
        }
    }
    Dispatch<EventTypes::UpdateRankList>(msg.area, msg.type);
}

void PlayerMsgRecver::OnRankListIndexMsg(const S2CRankListIndexMsg& msg) {
    RankListManager& rankings = RankListManager::Inst();
    if (msg.rankData.objectID != 0) {
        const RankPtr row = rankings.SetRankData(msg.area, msg.type, msg.rankData);
        // Ids repeat from server to server, so the name has to match too.
        const Ref<PlayerUnit> player = MainPlayer();
        if (player && row->id == player->id() && row->name == player->name()) {
            rankings.SetSelfRankData(msg.area, msg.type, row);
        }
        rankings.SetUpdateRankData(msg.area, msg.type, row);
    }
    // Index 0 becomes rank 1 and index 9 rank 10. The rank is updated even if the message has no
    // usable row.
    rankings.UpdateSelfRank(msg.area, msg.type, static_cast<u32>(msg.index) + 1);
    Dispatch<EventTypes::UpdateSelfRankData>(msg.area, msg.type);
}

}  // namespace ombrix
