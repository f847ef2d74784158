/*
 * Checks a player's item requests against what the client knows and hands those that pass to
 * `PlayerMsgSender`; nothing here changes the bag itself. Requests that depend on an item look it
 * up by serial number and stop without a message when it isn't there. Costs and conditions go
 * through `CheckItem` and `CheckItemByList`, and a failed check means that nothing is sent.
 * Smelting narrows in steps: `AutoSmelt` picks from the bag, `IsCanSmel` judges each pick, and
 * `SmeltItem` sends it.
 */
#include "game/player/item_container.h"

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/social/broadcast_manager.h"

namespace ombrix {
namespace {

constexpr TextId kCannotWear{750};
// These two are indexes into the parts of the `kCannotWear` text, so they must keep to the order
// of the parts there.
constexpr int kLevelTooLow = 0;
constexpr int kWrongJob = 1;

/// How full a bag gets before its spare equipment is smelted.
constexpr float kAutoSmeltFill = 0.8f;

}  // namespace

void ItemContainer::EquipItem(EquipType equipType, u32 sn) const {
    const ItemPtr item = GetItem(sn);
    if (!item) return;
    // The level takes precedence: a role that fails on both level and job is told only about the
    // level.
    const bool levelTooLow = _owner.level() < item->level();
    if (levelTooLow || !FitsJob(*item)) {
        const std::string refusal = TextPart(kCannotWear, levelTooLow ? kLevelTooLow : kWrongJob);
        AddBroadcast(refusal);
        return;
    }
    PlayerMsgSender::EquipItem(equipType, sn, 0);
}

void ItemContainer::EquipYuhunItem(u16 monsterID, u32 sn) const {
    const ItemPtr gem = GetItem(sn);
    if (!gem) return;
    // The level of a soul gem's row is the slot that it goes in.
    PlayerMsgSender::EquipItem(static_cast<EquipType>(gem->itemCfg()->level), sn, monsterID);
}

// True means that the request was sent, not that the item has been used.
bool ItemContainer::UseItem(u32 sn, u32 count) const {
    const ItemPtr item = GetItem(sn);
    if (!item || !CheckItemByList(item->itemCfgEx()->needNumerical, true)) return false;
    PlayerMsgSender::UseItem(sn, count);
    return true;
}

void ItemContainer::SaleItem(u32 sn, u32 count) const {
    PlayerMsgSender::SaleItem(sn, count);
}

bool ItemContainer::ExchangeItem(u32 id, ExchangeType type, bool checkEquip, u32 count,
                                 const ConfigCapital* needcapital) const {
    if (!DataConfigFactory::GetExchange(id, type)) return false;
    // A count of 0 skips the cost check, so the request then needs only a row in the exchange
    // table.
    if (count != 0 && !CanExchange(id, type, checkEquip, needcapital)) return false;
    PlayerMsgSender::ExchangeItem(id, type, checkEquip, count);
    return true;
}

// `checkEquip` chooses the price: when false it is the row's `materials`, when true it is
// `needcapital`. The product's own condition is tested in both cases, but only if the product has
// an item row.
bool ItemContainer::CanExchange(u32 id, ExchangeType type, bool checkEquip, const ConfigCapital* needcapital) const {
    const DCExchangeEx* exchange = DataConfigExtraFactory::GetExchangeEx(id, type);
    if (!exchange) return false;
    if (!checkEquip && !CheckItemByList(exchange->materials, true)) return false;
    const DCItemEx* product = DataConfigExtraFactory::GetItemEx(id);
    if (product && !CheckItem(product->needNumerical.GetCapital(), true)) return false;
    return !checkEquip || CheckItem(needcapital, true);
}

void ItemContainer::ExchangeMingGe(u32 id, u32 sn1, u32 sn2) const {
    if (sn1 != 0 && sn2 != 0) PlayerMsgSender::SendMingGeExchange(id, sn1, sn2);
}

void ItemContainer::DecomposeItem(const std::vector<StUseItem>& items) const {
    if (!items.empty()) PlayerMsgSender::DecomposeItem(items);
}

void ItemContainer::DecomposeItem(u32 sn, u16 count) const {
    DecomposeItem({StUseItem{sn, count}});
}

void ItemContainer::UseChangeNameCard(const std::string& name, u32 sn) const {
    PlayerMsgSender::ChangePlayerName(name, sn);
}

void ItemContainer::Refinemet(RefinementType type, Subtype subType, bool isHigh, bool save) const {
    PlayerMsgSender::SendRefinement(type, subType, isHigh, save);
}

void ItemContainer::TalismanMake(bool isHigh, bool isAutoBuy) const {
    const DCDynamicEx* costs =
        DataConfigExtraFactory::GetDynamicEx(DynamicDataType::BaptizeMaterials, BaptizeMaterialSubType::Talisman);
    if (!costs) return;
    // Auto-buy waives the material check for the high grade only. With `isHigh` false and
    // `isAutoBuy` true, `firstCapitals` must still be covered.
    const bool serverBuys = isHigh && isAutoBuy;
    if (!serverBuys && !CheckItemByList(isHigh ? costs->secondCapitals : costs->firstCapitals, true)) return;
    PlayerMsgSender::SendTalismanMake(isHigh);
}

void ItemContainer::XuanNvEquipCompound(const ItemList& materials) const {
    // The constant is a minimum: a larger selection goes out whole.
    if (materials.size() < GameConstant::GetValue(ConstantType::XuanNvCompoundCount)) return;
    std::vector<u32> sns;
    for (const ItemPtr& material : materials) sns.push_back(material->sn());
    PlayerMsgSender::SendXuanNvEquipCompound(sns, static_cast<i32>(sns.size()));
}

// Equipment qualifies up to Purple in the slots before `EquipMax` and up to Orange in the rest,
// provided that it is no stronger than what is worn there. Against a worn piece of 500, one of 500
// passes and one of 501 doesn't. An empty slot counts as 0, so a piece with any fight power is
// kept for it.
bool ItemContainer::IsCanSmel(u32 sn) const {
    const ItemPtr item = GetItem(sn);
    if (!item || item->type() != ItemType::Equip) return false;
    const bool plainSlot = item->equipType() < EquipType::EquipMax;
    if (item->quality() > (plainSlot ? EquipQuality::Purple : EquipQuality::Orange)) return false;
    const ItemPtr worn = _owner.GetEquip(item->equipType());
    return item->fightPower() <= (worn ? worn->fightPower() : 0);
}

void ItemContainer::SmeltItem(u32 sn) const {
    // The braces make a list that holds the one value `sn`, not a list of `sn` elements, and its
    // type selects the overload below.
    SmeltItem(std::vector{sn});
}

void ItemContainer::SmeltItem(const std::vector<u32>& sns) const {
    if (!sns.empty()) PlayerMsgSender::SmeltItem(sns);
}

void ItemContainer::AutoSmelt(const ItemMap& bag) const {
    if (_owner.GetNumerical(NumericalType::ClientSaveValues, ClientSaveType::AutoSmelt) == 0) return;
    const auto capacity = static_cast<float>(_owner.GetNumerical(NumericalType::BackpackGridCount, 0));
    // This counts entries in the bag, not the sizes of stacks. With 100 grids, 79 entries leave
    // the bag alone and 80 start the smelting.
    if (bag.size() < SaturateCast<size_t>(capacity * kAutoSmeltFill)) return;

    for (const auto& [sn, item] : bag) {
        // The Purple limit is stricter than that of `IsCanSmel`, so Orange pieces that it would
        // allow are left for the player to smelt by hand. Each piece goes out as its own request.
        if (item->quality() <= EquipQuality::Purple && IsCanSmel(sn)) SmeltItem(sn);
    }
}

}  // namespace ombrix
