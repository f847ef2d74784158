#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/player/item_data.h"
#include "game/player/item_owner.h"
#include "game/player/slot_map.h"
#include "host/base/ordered_map.h"

namespace ombrix {

class OmbrixDataFunc;
struct ConfigCapital;
struct StItemData;
struct StUseItem;

using ItemList = std::vector<ItemPtr>;
/// Items by serial number.
using ItemMap = SlotMap<u32, ItemPtr>;
/// One item for each equipment slot.
using SlotItems = SlotMap<EquipType, ItemPtr>;

/// A player's bags, the check of costs and conditions, and the requests that concern items. Worn items are not here.
/// The server owns the inventory: a request changes nothing until its answer comes through the handlers.
class ItemContainer {
public:
    explicit ItemContainer(const ItemOwner& owner) : _owner(owner) {}
    ItemContainer(const ItemContainer&) = delete;
    ItemContainer& operator=(const ItemContainer&) = delete;

    // Making items. They are put into no bag, and are null for an id that the item table does not have.

    /// An item that is already held is brought up to date and returned. Null for serial number 0.
    ItemPtr CreateItem(const StItemData& data) const;
    /// An item as the table has it, for previews and tips.
    static ItemPtr CreateTempItem(u32 itemID, u32 sn = 0);
    /// An item of another player; its serial number is 0.
    static ItemPtr CreateOtherItem(const StItemData& data);

    // Contents.

    /// Ignores null. Equipment that brings its bag near to full may set off automatic smelting.
    void AddItem(ItemContainerType type, const ItemPtr& item);
    // A serial number is unique across the bags, so these three find the item whichever bag is named.
    void RemoveItem(ItemContainerType type, u32 sn, TriggerType trigger = TriggerType::None);
    void UpdateItem(u32 sn, u32 count, ItemContainerType type = ItemContainerType::ItemBag);
    ItemPtr GetItem(u32 sn, ItemContainerType type = ItemContainerType::ItemBag) const;

    /// The last stack of an item, or null.
    ItemPtr GetItemByID(u32 itemID) const;
    ItemList GetItemListByID(u32 itemID) const;
    /// How many of an item a bag holds, or for id 0 how many stacks. `ItemBag` stands for all the bags together.
    u32 GetItemCount(u32 itemID, ItemContainerType containerType = ItemContainerType::ItemBag) const;
    /// Null for a bag that has never held anything.
    const ItemMap* GetItemConainerByType(ItemContainerType type) const;
    const ItemMap& GetAllItems() const { return _items; }
    /// A bag's items in bag order. `isSort` also closes the gaps in the bag, so that new items go to its end.
    ItemList GetItemList(ItemContainerType type, bool isSort = false);
    /// The items of a type in all the bags; a negative `subType` matches any.
    ItemList GetItemList(ItemType type, i32 subType = -1) const;
    ItemList GetItemList(ItemType type, ItemSubType subType) const { return GetItemList(type, ToNumber(subType)); }
    /// The server refuses what does not fit, so this always passes; panels ask `PlayerUnit::CheckBag`.
    bool CheckBag(u32 /*count*/) const { return true; }

    // Indexes, for panels and red dots.

    /// For each slot, the strongest wearable equipment that beats what is worn.
    const SlotItems& GetBetterEquipList() const { return _betterEquipDic; }
    bool IsBetterEquip(u32 sn) const;
    void UpdateBetterEquip(const ItemPtr& item);
    void UpdateAllBetterEquip();
    void RemoveBetterEquip(const ItemPtr& item);
    /// The role's own equipment of these two qualities.
    const ItemMap& GetOrangeEquipDic() const { return _orangeEquipDic; }
    const ItemMap& GetRedEquipDic() const { return _redEquipDic; }
    /// For each slot, the strongest rune that beat the worn one when it came.
    const SlotItems& GetBetterFuWenList() const { return _topFuwenDic; }
    ItemPtr GetTopFuwen(EquipType slot) const { return _topFuwenDic.Get(slot); }
    /// Soul gems by the level of their table row.
    const ItemMap& GetYuhunEquips(u32 level) { return _yuhunItems[level]; }
    /// Red saintess equipment of one level, weakest first.
    const ItemList& GetFeishengEquipList(u32 level) { return _feishengEquipDic[level]; }
    /// Fate stones by quality.
    const ItemMap& GetMingGes(EquipQuality quality) { return _mingItems[quality]; }
    const OrderedMap<EquipQuality, ItemMap>& GetMingGes() const { return _mingItems; }

    // Gains that are collected to be shown together.

    void AddTwistedFateItem(ItemPtr item) { _twistedFateList.push_back(std::move(item)); }
    const ItemList& GetTwistedFateList() const { return _twistedFateList; }
    void ClearTwistedFateList() { _twistedFateList.clear(); }
    void AddDecomposeEarning(u32 id, Subtype subType, CapitalType type, u32 count, EquipQuality quality,
                             TriggerType trigger);
    /// Announces the earnings collected so far, and forgets them.
    void BroadcastDecomposeEarning();

    // Costs and conditions. With `isPrompt` a failed check tells the player what is missing.

    /// Whether the owner has the money or the items, or meets the numerical condition. Null passes.
    bool CheckItem(const ConfigCapital* data, bool isPrompt) const;
    /// Stops at the first capital that fails. An empty list passes.
    bool CheckItemByList(const OmbrixDataFunc& func, bool isPrompt) const;
    /// The notice for a capital that is not met.
    static std::string GetLackText(const ConfigCapital& data);

    // Requests. One whose conditions fail sends nothing.

    void EquipItem(EquipType equipType, u32 sn) const;
    void EquipYuhunItem(u16 monsterID, u32 sn) const;
    bool UseItem(u32 sn, u32 count) const;
    void SaleItem(u32 sn, u32 count) const;
    /// With `checkEquip` a worn piece is part of the price, and `needcapital` is checked in place of the row's
    /// materials. A `count` of 0 skips the checks.
    bool ExchangeItem(u32 id, ExchangeType type, bool checkEquip, u32 count,
                      const ConfigCapital* needcapital = nullptr) const;
    void ExchangeMingGe(u32 id, u32 sn1, u32 sn2) const;
    void DecomposeItem(const std::vector<StUseItem>& items) const;
    void DecomposeItem(u32 sn, u16 count) const;
    void UseChangeNameCard(const std::string& name, u32 sn) const;
    void Refinemet(RefinementType type, Subtype subType, bool isHigh, bool save) const;
    void TalismanMake(bool isHigh, bool isAutoBuy) const;
    void XuanNvEquipCompound(const ItemList& materials) const;
    /// Whether an item is spare equipment: of a common quality, and no stronger than what is worn in its slot.
    bool IsCanSmel(u32 sn) const;
    void SmeltItem(u32 sn) const;
    void SmeltItem(const std::vector<u32>& sns) const;

private:
    void IndexEquip(const ItemPtr& item);
    void IndexRune(const ItemPtr& item);
    void Unindex(const ItemPtr& item);
    bool IsStrongerThanWorn(const ItemData& item) const;
    bool FitsJob(const ItemData& item) const;
    void AutoSmelt(const ItemMap& bag) const;

    bool Meets(const ConfigCapital& data) const;
    bool MeetsNumerical(const ConfigCapital& data) const;
    u32 NumericalOf(const ConfigCapital& data) const;
    void PromptLack(const ConfigCapital& data) const;
    bool CanExchange(u32 id, ExchangeType type, bool checkEquip, const ConfigCapital* needcapital) const;

    const ItemOwner& _owner;
    ItemMap _items;
    std::map<ItemContainerType, ItemMap> _containers;
    std::unordered_map<u32, ItemList> _stacksByID;  // red dots count items hundreds of times in a frame

    SlotItems _betterEquipDic;
    ItemMap _orangeEquipDic;
    ItemMap _redEquipDic;
    SlotItems _topFuwenDic;
    std::map<u32, ItemList> _feishengEquipDic;
    std::map<u32, ItemMap> _yuhunItems;
    OrderedMap<EquipQuality, ItemMap> _mingItems;

    std::vector<BroadcastCapitalData> _decomposeList;
    ItemList _twistedFateList;
};

}  // namespace ombrix
