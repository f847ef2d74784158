// Wearing, using, selling, smelting and decomposing items, by the columns of the item table; fate stones break down
// by the row of their level.

#include "game/data/data_config_extra_factory.h"
#include "sandbox/game.h"
#include "sandbox/progress.h"
#include "sandbox/purse.h"

namespace ombrix::sandbox {
namespace {

constexpr u8 kSlotCount = ToNumber(EquipType::EquipMax);
constexpr u8 kTopTier = 4;
constexpr u16 kFirstMaterial = 1001;
constexpr u16 kFirstUsable = 1041;
constexpr u16 kLastUsable = 1047;
constexpr u16 kSparePet = 1055;
constexpr u16 kNameCard = 60103;

/// As tables/item/equipment.tsv numbers them.
u16 EquipmentID(u8 tier, u8 quality, u8 slot) {
    return static_cast<u16>(10000 + tier * 1000 + quality * 100 + slot);
}

/// The client looks the item up in its bags, so it must hear of the removal only afterwards; what was worn comes last.
void Wear(Game& game, const C2SEquipItemMsg& request) {
    Role& role = game.role();
    const StItemData* item = role.FindItem(request.sn);
    if (!item || request.targetID != 0) return;

    auto slot = std::ranges::find(role.player.equips, request.type, &StEquipData::gridType);
    if (slot == role.player.equips.end()) slot = role.player.equips.insert(slot, {.gridType = request.type});
    const StItemData takenOff = std::exchange(slot->equipData, *item);
    const ItemContainerType bag = role.BagOf(request.sn);

    game.Send(S2CEquipItemMsg{.type = request.type, .sn = request.sn, .equip = true});
    game.SetItemCount(request.sn, 0, TriggerType::Equip);
    if (takenOff.sn != 0) game.AddItem(bag, takenOff, TriggerType::Equip);
}

/// Turns items into what a column of their row gives. A count of 0 is the whole stack.
bool Convert(Game& game, StUseItem use, OmbrixDataFunc DCItemEx::*column, TriggerType trigger) {
    const StItemData* item = game.role().FindItem(use.sn);
    if (!item || use.count > item->count) return false;
    const u16 count = use.count != 0 ? use.count : item->count;
    const DCItemEx* row = DataConfigExtraFactory::GetItemEx(item->id);
    game.SetItemCount(use.sn, static_cast<u16>(item->count - count), trigger);
    if (row) Grant(game, row->*column, trigger, count);
    return true;
}

/// A choice pack is opened singly, and the request's count is the index of the choice.
void Use(Game& game, const C2SUseItemMsg& request) {
    const StItemData* item = game.role().FindItem(request.sn);
    const DCItem* row = item ? DataConfigFactory::GetItem(item->id) : nullptr;
    if (!row || row->subType != ItemSubType::SelectPackage) {
        Convert(game, {request.sn, request.count}, &DCItemEx::useAffects, TriggerType::UseItem);
        return;
    }
    const ConfigCapital* choice = DataConfigExtraFactory::GetItemEx(row->id)->useAffects.GetCapital(request.count);
    if (!choice) return;
    game.SetItemCount(request.sn, static_cast<u16>(item->count - 1), TriggerType::UseItem);
    GiveAmount(game, AmountOf(*choice), TriggerType::UseItem);
}

void Smelt(Game& game, const C2SSmeltItemMsg& request) {
    for (const u32 sn : request.itemSNs) {
        if (Convert(game, {sn}, &DCItemEx::smeltCapitals, TriggerType::SmeltItem))
            CountDeed(game, TaskTargetType::Smelt);
    }
    game.Send(S2CTriggerNotifyMsg{TriggerType::SmeltItem, true});
}

/// A fate stone gives what the row of its level names, so that one raised high is worth more; false for other items.
bool BreakStone(Game& game, StUseItem use) {
    const StItemData* stone = game.role().FindItem(use.sn);
    const DCItem* row = stone ? DataConfigFactory::GetItem(stone->id) : nullptr;
    if (!row || row->type != ItemType::MingGe || use.count > stone->count) return false;
    const u16 count = use.count != 0 ? use.count : stone->count;
    const DCNumericalEx* level =
        DataConfigExtraFactory::GetNumericalEx(NumericalType::MingGeUpgradeLevel, stone->id, stone->level);
    game.SetItemCount(use.sn, static_cast<u16>(stone->count - count), TriggerType::DecomposeItem);
    if (level) Grant(game, level->needNumerical, TriggerType::DecomposeItem, count);
    return true;
}

void Decompose(Game& game, const C2SDecomposeItemMsg& request) {
    for (const StUseItem& use : request.itemSNs) {
        if (!BreakStone(game, use)) Convert(game, use, &DCItemEx::decomposeCapitals, TriggerType::DecomposeItem);
    }
    game.Send(S2CTriggerNotifyMsg{TriggerType::DecomposeItem, true});
}

/// A purple set worn; in the bag, pieces of every quality, of which two are better.
void EquipVeteran(Game& game) {
    for (u8 slot = 0; slot < kSlotCount; ++slot) {
        const StItemData item{.sn = game.role().NextItemSN(),
                              .id = EquipmentID(kTopTier, ToNumber(EquipQuality::Purple), slot),
                              .level = 100,
                              .count = 1};
        game.role().player.equips.push_back({EquipType{slot}, item});
    }
    GrantItem(game, EquipmentID(kTopTier, ToNumber(EquipQuality::Orange), ToNumber(EquipType::Weapon)), 1);
    GrantItem(game, EquipmentID(kTopTier, ToNumber(EquipQuality::Red), ToNumber(EquipType::Cloth)), 1);
    u8 slot = 0;
    for (u8 tier = 0; tier < kTopTier - 1; ++tier) {
        for (u8 quality = 0; quality < ToNumber(EquipQuality::Max); ++quality) {
            GrantItem(game, EquipmentID(tier, quality, slot++ % kSlotCount), 1);
        }
    }
}

void StockVeteran(Game& game) {
    for (u16 id = kFirstMaterial; id <= kLastUsable; ++id) GrantItem(game, id, id < kFirstUsable ? 200 : 5);
    GrantItem(game, kSparePet, 1);
    GrantItem(game, kNameCard, 5);
}

}  // namespace

void AddItemAnswers(Answers& answers) {
    answers.OnVeteran(EquipVeteran);
    answers.OnVeteran(StockVeteran);
    answers.On<C2SEquipItemMsg>(Wear);
    answers.On<C2SSmeltItemMsg>(Smelt);
    answers.On<C2SDecomposeItemMsg>(Decompose);
    answers.On<C2SUseItemMsg>(Use);
    answers.On<C2SSaleItemMsg>([](Game& game, const C2SSaleItemMsg& request) {
        Convert(game, {request.itemSN, request.count}, &DCItemEx::saleCapitals, TriggerType::SaleItem);
    });
}

}  // namespace ombrix::sandbox
