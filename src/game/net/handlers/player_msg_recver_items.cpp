// The role's bags and money.
#include "engine/event/event_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/gains.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/player/player_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {
namespace {

constexpr TextId kDonated{316};
constexpr TextId kCloudNinePrize{597};  // for time spent there; for holding the title
constexpr TextId kIntimacyGained{837};

// The count is passed in and not read from the item, because an update of a stack gains only the
// difference: a stack going from 3 to 5 is a gain of 2.
Gain GainOf(const ItemData& item, u32 count, TriggerType trigger) {
    return {item.id(), 0, CapitalType::Item, count, item.quality(), trigger};
}

// Three of an item named Pill give "Pill*3", shown in the style of the item's quality. The trigger
// then picks which part of the text the prize goes into.
void PostCloudNinePrize(const ItemData& item, i64 count, TriggerType trigger) {
    const DCItem& row = *item.itemCfg();
    const std::string prize = GameHelper::GetQualityText(Format("{0}*{1}", row.name, count), row.quality);
    const bool isForTitle = trigger == TriggerType::XianDaoZhiZunReward;
    ChatManager::Inst().AddSystemNotice(TextPart(kCloudNinePrize, isForTitle, prize), true);
}

/// For the causes that show an item in a panel or a chat line of their own.
void PresentItem(const ItemPtr& item, i64 gained, TriggerType trigger) {
    // Called for new items and for changed stacks alike, so the gain can be zero or negative. The
    // pet panel therefore opens only on a real gain.
    switch (trigger) {
        case TriggerType::CaptureThePet:
            if (gained > 0) OpenPanel(PanelEnum::PetCatchPanel, {true, item->id()});
            break;
        case TriggerType::CloudNineTimeReward:
        case TriggerType::XianDaoZhiZunReward: PostCloudNinePrize(*item, gained, trigger); break;
        case TriggerType::ExchangeItem:
            if (item->type() == ItemType::MingGe) OpenPanel(PanelEnum::FateExchangeResultPanel, {item});
            break;
        default: break;
    }
}

/// Says what giving flowers, or donating to the guild, has brought.
void AnnounceSpending(const ItemData& item, i64 spent, TriggerType trigger) {
    // The amount spent is negative when a stack has grown, since OnUpdateItemMsg passes its gain
    // with the sign turned.
    const DCItem& row = *item.itemCfg();
    if (trigger == TriggerType::TroopsDonate && row.subType == ItemSubType::TroopsDonate) {
        AddBroadcast(TextOf(kDonated, row.groupType));
    }
    // Flowers out of a gift box come with the same trigger, and have not been given to anyone.
    if (trigger == TriggerType::UseItem && row.subType == ItemSubType::Flower && spent > 0) {
        // Intimacy is worked out per flower: 3 flowers worth 10 each announce 30. A flower whose
        // use brings no capital announces nothing.
        const ConfigCapital* intimacy = item.itemCfgEx()->useAffects.GetCapital();
        if (intimacy) AddBroadcast(TextOf(kIntimacyGained, intimacy->count.value * spent));
    }
}

// The last step of adding, removing and updating an item. If the item isn't known, the prompt gets
// id 0, while the event still carries the serial.
void ReportChange(ItemUpdateType change, u32 sn, const ItemPtr& item, TriggerType trigger) {
    PromptManager::Inst().ItemUpdatePrompt(item ? item->id() : 0, trigger);
    Dispatch<EventTypes::UpdateItem>(change, sn);
}

// Smelting, exchanging and decomposing end alike except for their event, which is why the event is
// a template argument.
template <EventTypes kCompleted>
void ShowEarnings(PlayerUnit& player) {
    Dispatch<kCompleted>();
    player.itemContainer().BroadcastDecomposeEarning();
}

}  // namespace

void PlayerMsgRecver::OnAddItemMsg(const S2CAddItemMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    ItemContainer& bags = player->itemContainer();
    const ItemPtr item = bags.CreateItem(msg.item);
    // If no item could be made from the record, nothing is stored, counted or announced.
    if (!item) return;

    // The item is new, so its whole count is the gain.
    const Gain gain = GainOf(*item, item->count(), msg.trigger);
    SummarizeGain(gain);
    PresentItem(item, item->count(), msg.trigger);
    // From here on the item is in the bags, so listeners to the events below can look it up by its
    // serial.
    bags.AddItem(msg.type, item);
    AnnounceGain(gain);
    if (item->type() == ItemType::Talisman) Dispatch<EventTypes::TalismanMake>(item);
    CollectGain(gain);
    if (msg.trigger == TriggerType::MingGeTwistedFate) bags.AddTwistedFateItem(item);
    ReportChange(ItemUpdateType::AddType, msg.item.sn, item, msg.trigger);
}

void PlayerMsgRecver::OnRemoveItemMsg(const S2CRemoveItemMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // Fetched before the removal, as the serial leads nowhere afterwards. The pointer is kept for
    // the announcement and the report, both of which need the item's data.
    const ItemPtr item = player->itemContainer().GetItem(msg.sn);
    player->itemContainer().RemoveItem(msg.type, msg.sn, msg.trigger);
    // The whole stack goes, so its full count is what was spent.
    if (item) AnnounceSpending(*item, item->count(), msg.trigger);
    if (msg.trigger == TriggerType::DecomposeItem) Dispatch<EventTypes::DecomposeItem>(msg.sn);
    ReportChange(ItemUpdateType::RemoveType, msg.sn, item, msg.trigger);
}

void PlayerMsgRecver::OnUpdateItemMsg(const S2CUpdateItemMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    const ItemPtr item = player->itemContainer().GetItem(msg.sn);
    // Must be worked out before UpdateItem overwrites the count. The arithmetic is signed so that
    // a loss comes out negative: going from 5 to 3 gives -2, where unsigned numbers would wrap
    // round. An unknown item counts as no change.
    const i64 gained = item ? i64{msg.count} - item->count() : 0;
    if (item) PresentItem(item, gained, msg.trigger);
    // A positive gain also means that the item exists, since the line above gives 0 without one.
    // The pointer can therefore be followed here without another test.
    if (gained > 0) {
        const Gain gain = GainOf(*item, static_cast<u32>(gained), msg.trigger);
        SummarizeGain(gain);
        CollectGain(gain);
        AnnounceGain(gain);
    }

    player->itemContainer().UpdateItem(msg.sn, msg.count, msg.type);
    if (msg.trigger == TriggerType::DecomposeItem) Dispatch<EventTypes::DecomposeItem>(msg.sn);
    // A gain of -2 is passed on as 2 spent.
    if (item) AnnounceSpending(*item, -gained, msg.trigger);
    ReportChange(ItemUpdateType::UpdateType, msg.sn, item, msg.trigger);
}

void PlayerMsgRecver::OnUpdateMoneyMsg(const S2CUpdateMoneyMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // The new total is compared with the old one, so this has to come before UpdateMoney. The test
    // also keeps the unsigned subtraction from wrapping: 100 to 130 is a gain of 30, and 130 to
    // 100 makes no gain at all.
    if (const u64 before = player->GetMoney(msg.type); msg.money > before) {
        const Gain gain(0, ToNumber(msg.type), CapitalType::Money, msg.money - before, EquipQuality::Purple,
                        msg.trigger);
        // The first taker ends the chain: if SummarizeGain returns true, CollectGain isn't called,
        // and the gain is announced only if both return false. Items differ, as their handlers
        // call all three.
        if (!SummarizeGain(gain) && !CollectGain(gain)) AnnounceGain(gain);
    }
    player->UpdateMoney(msg.type, msg.money);
    // The purse shows dropped money only once the drop has been announced.
    if (msg.trigger != TriggerType::Drop) Dispatch<EventTypes::UpdateMoney>(msg.type);
    PromptManager::Inst().MoneyUpdatePrompt(msg.type);
}

void PlayerMsgRecver::OnTriggerNotifyMsg(const S2CTriggerNotifyMsg& msg) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    if (msg.trigger == TriggerType::Treasure || msg.trigger == TriggerType::TreasureTen) {
        // Told of both the start and the end of a treasure draw, so it has to stand before the
        // return for messages that aren't a completion.
        PlayerManager::Inst().SetSameBatchTrigger(msg.completed, true);
    }
    if (!msg.completed) return;
    // Triggers not listed need nothing more once they are completed.
    switch (msg.trigger) {
        case TriggerType::Rapid:
        case TriggerType::XianShanBox: OpenPanel(PanelEnum::DropRewardsPanel, {msg.trigger}); break;
        case TriggerType::SmeltItem: ShowEarnings<EventTypes::SmeltComplete>(*player); break;
        case TriggerType::ExchangeItem: ShowEarnings<EventTypes::ExchangeSuccess>(*player); break;
        case TriggerType::DecomposeItem: ShowEarnings<EventTypes::DecomposeComplete>(*player); break;
        case TriggerType::ArenaSeckill: OpenPanel(PanelEnum::BattleResultPanel, {true, SceneRuleType::Arena, 1}); break;
        default: break;
    }
}

}  // namespace ombrix
