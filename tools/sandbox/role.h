#pragma once

#include <any>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/net/records/player_records.h"
#include "game/types/subtype.h"

namespace ombrix::sandbox {

/// The one role that the sandbox keeps, in the form in which it is sent. Changing it here tells the client nothing,
/// which suits setting it up; during play use the same operations of `Game`.
class Role {
public:
    StPlayer player;
    std::vector<StItemContainer> bags;

    /// Experience, level and VIP standing are fields of `player`; these reach them like any other numerical.
    u64 GetNumerical(NumericalType type, Subtype subtype = {}) const;
    void SetNumerical(NumericalType type, Subtype subtype, u64 value);

    u64 GetMoney(MoneyType type) const;
    void SetMoney(MoneyType type, u64 balance);

    /// Over all stacks and bags.
    u32 CountItems(u16 itemID) const;

    /// A serial number that no item has yet.
    u32 NextItemSN() { return ++_lastItemSN; }
    /// Puts an item into a bag, under a new serial number unless it has one, and returns it as stored.
    StItemData AddItem(ItemContainerType bag, StItemData item);
    /// Null and `None` when no bag holds the item. The pointer lasts until the bags change.
    StItemData* FindItem(u32 sn);
    ItemContainerType BagOf(u32 sn) const;
    void RemoveItem(u32 sn);

    /// Whatever else one feature remembers (mail, tasks, a guild): one `T` per role, made on first use.
    template <class T>
    T& State() {
        std::any& state = _states[typeid(T)];
        if (!state.has_value()) state.emplace<T>();
        return std::any_cast<T&>(state);
    }

private:
    u32 _lastItemSN = 0;
    std::unordered_map<std::type_index, std::any> _states;
};

}  // namespace ombrix::sandbox
