/*
 * Routes a gain, by its trigger, to the code that reports it. `SummarizeGain` and `CollectGain`
 * each claim a fixed set of triggers and return whether they took the gain; the sets do not
 * overlap. `AnnounceGain` accepts any trigger.
 */
#include "game/net/handlers/gains.h"

#include "engine/datacfg/config_data.h"
#include "game/battle/drop_manager.h"
#include "game/player/player_manager.h"
#include "game/social/broadcast_manager.h"

namespace ombrix {
namespace {

void AddEarning(const Gain& gain) {
    const Ref<PlayerUnit> player = MainPlayer();
    // Without a main player the earning is dropped, yet `CollectGain` still returns true.
    if (!player) return;
    // Items are all booked as `White`, whatever their own quality; other kinds keep theirs.
    const EquipQuality quality = gain.type() == CapitalType::Item ? EquipQuality::White : gain.quality();
    player->itemContainer().AddDecomposeEarning(gain.itemID(), gain.subType(), gain.type(),
                                                static_cast<u32>(gain.count()), quality, TriggerType::None);
}

void AddWinning(const Gain& gain) {
    ConfigCapital winning;
    winning.type = gain.type();
    // The casts keep only the low bits, so a subtype must stay within 255 and an id within 65535:
    // id 65536 would become 0.
    winning.subType = static_cast<u8>(gain.subType());
    winning.id = static_cast<u16>(gain.itemID());
    winning.count.value = static_cast<u32>(gain.count());
    // Only items get a quality here; for other kinds the field keeps its default.
    if (gain.type() == CapitalType::Item) winning.quality.value = ToNumber(gain.quality());
    PlayerManager::Inst().SaveSameBatchItems(winning);
}

}  // namespace

bool SummarizeGain(const Gain& gain) {
    switch (gain.trigger()) {
        case TriggerType::Drop:
        case TriggerType::PassLevel:
        case TriggerType::Rapid:
        case TriggerType::OfflineIncome:
        case TriggerType::XianShanBox:
            DropManager::Inst().AddRewardBroadcasts(gain.itemID(), gain.subType(), gain.type(), gain.count(),
                                                    gain.quality(), gain.trigger());
            return true;
        case TriggerType::FirstPass:
        case TriggerType::PassCopymap:
        case TriggerType::LootReward:
        case TriggerType::RevengeReward:
        case TriggerType::ArenaSeckill:
            DropManager::Inst().AddDropBroadcasts(gain.itemID(), gain.subType(), gain.type(), gain.count(),
                                                  gain.quality(), gain.trigger());
            return true;
        // False means that nothing was done and the gain is still to be reported.
        default: return false;
    }
}

bool CollectGain(const Gain& gain) {
    switch (gain.trigger()) {
        case TriggerType::SmeltItem:
        case TriggerType::ExchangeItem:
        case TriggerType::DecomposeItem: AddEarning(gain); return true;
        case TriggerType::Treasure:
        case TriggerType::TreasureTen: AddWinning(gain); return true;
        default: return false;
    }
}

// This does not filter: the trigger goes along, as the first argument here and not the last, and
// `BroadcastManager` does the check.
void AnnounceGain(const Gain& gain) {
    BroadcastManager::Inst().CheckItemTrigger(gain.trigger(), gain.itemID(), gain.subType(), gain.type(), gain.count(),
                                              gain.quality());
}

}  // namespace ombrix
