/*
 * Passes mall stock and purchases to MallManager, then refreshes the prompts that depend on them.
 */
#include "engine/event/event_manager.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/net/messages/social_messages.h"
#include "game/social/mall_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"

namespace ombrix {

void PlayerMsgRecver::OnSyncMallListMsg(const S2CSyncMallListMsg& msg) {
    // The mall is needed for its tab type, under which the goods are filed below. An unknown mall
    // id drops the list.
    const MallData* mall = MallManager::Inst().GetMallData(msg.mallID);
    if (!mall) return;

    GoodsMap goods;
    for (const StMallGoods& record : msg.goods) {
        // Keyed by goods id, so if an id comes twice the later record wins.
        goods[record.id] = std::make_shared<GoodsData>(record.id);
        goods[record.id]->SetBuyCount(record.buyCount);
    }
    MallManager::Inst().UpdateMallGoodsList(mall->tabType(), std::move(goods));
    if (MallID{msg.mallID} == MallID::VIPGift) UpdatePrompt(PromptType::Vip);
}

void PlayerMsgRecver::OnMallBuyMsg(const S2CMallBuyMsg& msg) {
    MallManager::Inst().UpdateGoodsData(msg.goodsID, msg.count);
    Dispatch<EventTypes::BuyGoods>(msg.goodsID);
    UpdatePrompt(PromptType::Vip);
    UpdatePrompt(PromptType::TroopsMap);
}

}  // namespace ombrix
