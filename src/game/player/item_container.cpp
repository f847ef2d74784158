/*
 * Files a player's items and keeps several indexes over the same shared objects. CreateItem turns
 * a server record into an item, or updates the held one in place; AddItem then puts it into its
 * bag, the index for its kind, the map of all items and the stack list of its id. RemoveItem
 * undoes all of these, so a new index needs a line in both paths. The picks of better equipment
 * also depend on the owner's level, job and worn gear, and are rebuilt by UpdateAllBetterEquip.
 */
#include "game/player/item_container.h"

#include <algorithm>

#include "engine/event/event_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/records/common_records.h"
#include "game/net/records/conversions.h"
#include "game/player/numerical_reads.h"
#include "game/social/broadcast_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

/// Everything of a record but its quality.
void ApplyRecord(ItemData& item, const StItemData& data) {
    item.SetCount(data.count);
    item.SetLevel(data.level);
    item.SetAwakenLevel(data.awakenLevel);
    item.createTime = data.createTime;
    item.durationTime = data.durationTime;
    // A record without skills or attributes leaves those that the item already has, which matters
    // when a held item is updated.
    if (!data.skills.empty()) item.SetSkills(data.skills);
    if (data.attrs.empty()) return;

    // Cleared first because the current count serves as the index of the next attribute; otherwise
    // the new ones would be numbered after the old.
    item.ClearAttr();
    for (const StAttributeData& attr : data.attrs) {
        item.AddAttr(Count(item.attrs()), ToAttribute(attr));
    }
}

// Gives the matches in the map's order. The list shares the held items, so a change to one shows
// everywhere. The predicate gets a reference, which is sound because AddItem refuses null.
ItemList Select(const ItemMap& items, auto matches) {
    ItemList selected;
    for (const auto& [sn, item] : items) {
        if (matches(*item)) selected.push_back(item);
    }
    return selected;
}

// An empty slot loses to anything, and equal power does not count as stronger, so of two equal
// items the earlier keeps its place.
bool IsStrongerThan(const ItemData& item, const ItemPtr& other) {
    return !other || item.fightPower() > other->fightPower();
}

// Compares serial numbers, so another object for the same item also counts as the one in the slot.
bool HoldsInSlot(const SlotItems& slots, const ItemData& item) {
    const ItemPtr held = slots.Get(item.equipType());
    return held && held->sn() == item.sn();
}

}  // namespace

ItemPtr ItemContainer::CreateItem(const StItemData& data) const {
    if (data.sn == 0 || data.id == 0 || !DataConfigFactory::GetItem(data.id)) return nullptr;
    // A held item is reused, so its bag and indexes see the new values at once; it is not refiled
    // until it goes through AddItem again.
    ItemPtr item = GetItem(data.sn);
    if (!item) item = CreateTempItem(data.id, data.sn);
    if (!item) return nullptr;

    ApplyRecord(*item, data);
    // White in the record leaves the item's present quality alone, unlike CreateOtherItem, which
    // takes the quality as it comes.
    if (data.quality != EquipQuality::White) item->SetQuality(data.quality);
    return item;
}

ItemPtr ItemContainer::CreateTempItem(u32 itemID, u32 sn) {
    const auto item = std::make_shared<ItemData>(sn, itemID);
    return item->Init() ? item : nullptr;
}

ItemPtr ItemContainer::CreateOtherItem(const StItemData& data) {
    if (data.sn == 0 || data.id == 0) return nullptr;
    const ItemPtr item = CreateTempItem(data.id);
    if (!item) return nullptr;

    ApplyRecord(*item, data);
    item->SetQuality(data.quality);
    return item;
}

void ItemContainer::AddItem(ItemContainerType type, const ItemPtr& item) {
    if (!item) return;
    // An item that is sent again replaces itself, and gets its old slots back.
    RemoveItem(type, item->sn());

    ItemMap& bag = _containers[type];
    bag[item->sn()] = item;
    if (item->type() == ItemType::Equip) {
        IndexEquip(item);
        AutoSmelt(bag);  // before the new item is among _items, which spares it
    } else if (item->type() == ItemType::Rune) {
        IndexRune(item);
    } else if (item->type() == ItemType::MingGe) {
        _mingItems[item->quality()][item->sn()] = item;
    } else if (item->subType() == ItemSubType::YuHun) {
        // Filed by the level of the table row, not by the item's own level, which a record can
        // change.
        _yuhunItems[item->itemCfg()->level][item->sn()] = item;
    }
    // This map and the stack list must change together: GetItemListByID scans the first, while
    // GetItemCount sums over the second.
    _items[item->sn()] = item;
    _stacksByID[item->id()].push_back(item);
}

void ItemContainer::IndexEquip(const ItemPtr& item) {
    const bool red = item->quality() == EquipQuality::Red;
    if (item->isPlayerEquip() && item->quality() == EquipQuality::Orange) _orangeEquipDic[item->sn()] = item;
    if (item->isPlayerEquip() && red) _redEquipDic[item->sn()] = item;
    if (item->isXuannvEquip() && red) {
        ItemList& sameLevel = _feishengEquipDic[item->level()];
        sameLevel.push_back(item);
        // Sorted only when a piece arrives: powers 100 and 300 joined by 200 become 100, 200, 300.
        // Equal ones keep their order of arrival.
        std::ranges::stable_sort(sameLevel, {}, &ItemData::fightPower);
    }
    UpdateBetterEquip(item);
}

void ItemContainer::IndexRune(const ItemPtr& item) {
    const ItemPtr top = GetTopFuwen(item->equipType());
    // The worn rune is the measure only while the slot has no top. With 500 worn, a rune of 600
    // becomes the top, a later 550 does not, and 700 replaces it.
    if (top ? IsStrongerThan(*item, top) : IsStrongerThanWorn(*item)) _topFuwenDic[item->equipType()] = item;
}

void ItemContainer::RemoveItem(ItemContainerType /*type*/, u32 sn, TriggerType /*trigger*/) {
    // This copy of the pointer keeps the item alive while the maps let go of it; its id is still
    // needed for the last step.
    const ItemPtr item = GetItem(sn);
    if (!item) return;

    for (auto& [type, bag] : _containers) bag.erase(sn);
    Unindex(item);
    _items.erase(sn);
    std::erase(_stacksByID[item->id()], item);
}

void ItemContainer::Unindex(const ItemPtr& item) {
    // An item's level and quality can change while it is held, so it may be filed under any of them.
    const u32 sn = item->sn();
    _orangeEquipDic.erase(sn);
    _redEquipDic.erase(sn);
    for (auto& [level, equips] : _feishengEquipDic) std::erase(equips, item);
    for (auto& [quality, stones] : _mingItems) stones.erase(sn);
    for (auto& [level, gems] : _yuhunItems) gems.erase(sn);
    // Removing a weaker rune of the same slot leaves the top one in place.
    if (HoldsInSlot(_topFuwenDic, *item)) _topFuwenDic.erase(item->equipType());
    RemoveBetterEquip(item);
}

void ItemContainer::UpdateItem(u32 sn, u32 count, ItemContainerType /*type*/) {
    // The count is set on the shared object, so no index needs a change. An unknown serial number
    // is ignored.
    if (const ItemPtr item = GetItem(sn)) item->SetCount(count);
}

ItemPtr ItemContainer::GetItem(u32 sn, ItemContainerType /*type*/) const {
    return _items.Get(sn);
}

ItemPtr ItemContainer::GetItemByID(u32 itemID) const {
    const ItemList stacks = GetItemListByID(itemID);
    return stacks.empty() ? nullptr : stacks.back();
}

ItemList ItemContainer::GetItemListByID(u32 itemID) const {
    return Select(_items, [itemID](const ItemData& item) { return item.id() == itemID; });
}

u32 ItemContainer::GetItemCount(u32 itemID, ItemContainerType containerType) const {
    const ItemMap* bag = containerType == ItemContainerType::ItemBag ? &_items : GetItemConainerByType(containerType);
    if (!bag) return 0;
    if (itemID == 0) return static_cast<u32>(bag->size());

    // Noted before the lookup, so a query for an item that is not held is noted as well.
    NoteItemRead(itemID);
    const auto stacks = _stacksByID.find(itemID);
    if (stacks == _stacksByID.end()) return 0;
    u32 count = 0;
    for (const ItemPtr& stack : stacks->second) {
        // With stacks of 99 and 20, and only the 20 in the bag asked for, the count is 20; for
        // ItemBag it is 119.
        if (bag->contains(stack->sn())) count += stack->count();
    }
    return count;
}

const ItemMap* ItemContainer::GetItemConainerByType(ItemContainerType type) const {
    const auto bag = _containers.find(type);
    return bag != _containers.end() ? &bag->second : nullptr;
}

ItemList ItemContainer::GetItemList(ItemContainerType type, bool isSort) {
    const auto bag = _containers.find(type);
    if (bag == _containers.end()) return {};
    if (isSort) bag->second.Compact();
    return bag->second.Values();
}

ItemList ItemContainer::GetItemList(ItemType type, i32 subType) const {
    return Select(_items, [=](const ItemData& item) {
        // The sign is tested before the cast, so -1 never turns into a large unsigned subtype.
        return item.type() == type && (subType < 0 || item.subType() == static_cast<u32>(subType));
    });
}

bool ItemContainer::IsBetterEquip(u32 sn) const {
    const ItemPtr item = GetItem(sn);
    return item && HoldsInSlot(_betterEquipDic, *item);
}

void ItemContainer::UpdateBetterEquip(const ItemPtr& item) {
    if (!item || item->type() != ItemType::Equip) return;
    if (!FitsJob(*item) || _owner.level() < item->level()) return;
    // Checked without a prompt, since this runs for each piece that arrives and should not notify
    // the player.
    if (!CheckItemByList(item->itemCfgEx()->needNumerical, false)) return;
    // Both comparisons are needed. With 1000 worn and 1200 picked, a piece of 1100 beats only the
    // worn one and is passed over, while 1300 takes the slot.
    if (IsStrongerThanWorn(*item) && IsStrongerThan(*item, _betterEquipDic.Get(item->equipType()))) {
        _betterEquipDic[item->equipType()] = item;
    }
}

void ItemContainer::UpdateAllBetterEquip() {
    // Old picks must go first: one that the worn gear has since overtaken would otherwise stay and
    // block weaker but valid pieces.
    _betterEquipDic.clear();
    for (const auto& [sn, item] : _items) UpdateBetterEquip(item);
    Dispatch<EventTypes::UpdateBetterEquip>();
}

void ItemContainer::RemoveBetterEquip(const ItemPtr& item) {
    if (!item || !HoldsInSlot(_betterEquipDic, *item)) return;
    // The slot stays empty until UpdateBetterEquip accepts another piece; the next best is not
    // looked up here.
    _betterEquipDic.erase(item->equipType());
    Dispatch<EventTypes::UpdateBetterEquip>();
}

bool ItemContainer::IsStrongerThanWorn(const ItemData& item) const {
    return IsStrongerThan(item, _owner.GetEquip(item.equipType()));
}

bool ItemContainer::FitsJob(const ItemData& item) const {
    const JobType job = item.itemCfg()->job;
    return job == JobType::None || job == _owner.job();
}

void ItemContainer::AddDecomposeEarning(u32 id, Subtype subType, CapitalType type, u32 count, EquipQuality quality,
                                        TriggerType /*trigger*/) {
    // Without its trigger, since gains with the triggers of smelting and exchange are not announced one by one.
    if (count != 0) _decomposeList.emplace_back(id, subType, type, count, quality, TriggerType::None);
}

void ItemContainer::BroadcastDecomposeEarning() {
    // Emptied before the broadcast, so an earning added meanwhile goes into the next batch instead
    // of being lost.
    const auto earnings = std::exchange(_decomposeList, {});
    BroadcastManager::Inst().AddItemListBroadcast(earnings);
}

}  // namespace ombrix
