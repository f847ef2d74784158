/*
 * Stores and looks up the role's numericals, money and items in the records that are sent to the
 * client. Numericals are keyed by type and subtype, except for four that are fields of `player`;
 * money is indexed by its type; items lie in bags and are known by serial number. Bags, numericals
 * and money slots are created when first written, and reading a missing value gives 0.
 */
#include "sandbox/role.h"

#include <algorithm>

namespace ombrix::sandbox {
namespace {

// A template over the list, so that the const getter and the setter share one search; without a
// match it returns the end iterator.
auto FindEntry(auto& numericals, NumericalType type, u32 subtype) {
    return std::ranges::find_if(
        numericals, [&](const StNumericalUpData& entry) { return entry.type == type && entry.subtype == subtype; });
}

}  // namespace

u64 Role::GetNumerical(NumericalType type, Subtype subtype) const {
    // These four ignore the subtype. The setter must list the same four, or a value would be
    // written where it is not read.
    switch (type) {
        case NumericalType::Exp: return player.exp;
        case NumericalType::Level: return player.level;
        case NumericalType::VIPExp: return player.vipExp;
        case NumericalType::VIPLevel: return player.vipLevel;
        default: break;
    }
    const auto entry = FindEntry(player.numericals, type, subtype);
    return entry == player.numericals.end() ? 0 : entry->value;
}

void Role::SetNumerical(NumericalType type, Subtype subtype, u64 value) {
    switch (type) {
        case NumericalType::Exp: player.exp = value; return;
        // The casts drop high bits rather than cap the value, so callers must pass what the field
        // can hold.
        case NumericalType::Level: player.level = static_cast<u16>(value); return;
        case NumericalType::VIPExp: player.vipExp = static_cast<u32>(value); return;
        case NumericalType::VIPLevel: player.vipLevel = static_cast<u8>(value); return;
        default: break;
    }
    auto entry = FindEntry(player.numericals, type, subtype);
    // Inserting may move the whole list, so the iterator is replaced by the one that `insert`
    // returns.
    if (entry == player.numericals.end()) entry = player.numericals.insert(entry, {type, static_cast<u16>(subtype)});
    entry->value = static_cast<u32>(value);
}

u64 Role::GetMoney(MoneyType type) const {
    return ToNumber(type) < player.money.size() ? player.money[ToNumber(type)] : 0;
}

void Role::SetMoney(MoneyType type, u64 balance) {
    // Resizing first gives missing currencies a balance of 0; a type at or beyond `Max` then makes
    // `at` throw.
    player.money.resize(ToNumber(MoneyType::Max));
    player.money.at(ToNumber(type)) = balance;
}

u32 Role::CountItems(u16 itemID) const {
    u32 count = 0;
    for (const StItemContainer& bag : bags) {
        for (const StItemData& item : bag.items) count += item.id == itemID ? item.count : 0;
    }
    return count;
}

StItemData Role::AddItem(ItemContainerType bag, StItemData item) {
    if (item.sn == 0) item.sn = NextItemSN();
    auto container = std::ranges::find(bags, bag, &StItemContainer::type);
    if (container == bags.end()) container = bags.insert(container, {.type = bag});
    // Appends without merging, even if the bag holds the same item; stacking is decided in
    // `GrantItem`.
    container->items.push_back(item);
    return item;
}

StItemData* Role::FindItem(u32 sn) {
    for (StItemContainer& bag : bags) {
        const auto item = std::ranges::find(bag.items, sn, &StItemData::sn);
        if (item != bag.items.end()) return &*item;
    }
    return nullptr;
}

ItemContainerType Role::BagOf(u32 sn) const {
    for (const StItemContainer& bag : bags) {
        if (std::ranges::find(bag.items, sn, &StItemData::sn) != bag.items.end()) return bag.type;
    }
    return ItemContainerType::None;
}

void Role::RemoveItem(u32 sn) {
    // An unknown serial number changes nothing, and a bag that becomes empty stays in the list.
    for (StItemContainer& bag : bags) std::erase_if(bag.items, [sn](const StItemData& item) { return item.sn == sn; });
}

}  // namespace ombrix::sandbox
