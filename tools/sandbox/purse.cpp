/*
 * Moves money, items and numericals between the config tables and the role. Table entries become
 * `StCapitalData` through `AmountOf` or `AmountsOf`, with the multiplier applied there. `Pay`
 * tests its costs with `CanPay` and then goes through `TakeAmount`; `Grant` goes through
 * `GiveAmount`, which hands items to `GrantItem`. Balances are read from `Role`, but changes are
 * made through `Game`, with the trigger passed along.
 */
#include "sandbox/purse.h"

#include "engine/datacfg/ombrix_data_func.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "host/base/numbers.h"
#include "sandbox/game.h"

namespace ombrix::sandbox {
namespace {

ItemContainerType BagFor(ItemType type) {
    switch (type) {
        case ItemType::Equip: return ItemContainerType::EquipBag;
        case ItemType::Rune: return ItemContainerType::RuneBag;
        case ItemType::Talisman: return ItemContainerType::FabaoBag;
        case ItemType::MingGe: return ItemContainerType::MingGeBag;
        case ItemType::TuJian: return ItemContainerType::TuJianBag;
        default: return ItemContainerType::ItemBag;
    }
}

/// What is worn does not.
bool Stacks(ItemType type) {
    // A type not named here gets one entry with a count of 1 for each piece, so a new stackable
    // type must be added.
    return type == ItemType::Normal || type == ItemType::Item || type == ItemType::TuJian;
}

// Finds the first entry of the item in any bag, whether or not its type stacks. The pointer leads
// into the role's bags, so read what is needed from it before changing them.
const StItemData* FindStack(const Role& role, u16 itemID) {
    for (const StItemContainer& bag : role.bags) {
        for (const StItemData& item : bag.items) {
            if (item.id == itemID) return &item;
        }
    }
    return nullptr;
}

// The grid count limits the equipment bag alone; other bags never count as full, nor does an
// equipment bag that has not been created yet.
bool IsFull(const Role& role, ItemContainerType type) {
    const auto bag = std::ranges::find(role.bags, type, &StItemContainer::type);
    return type == ItemContainerType::EquipBag && bag != role.bags.end() &&
           bag->items.size() >= role.GetNumerical(NumericalType::BackpackGridCount);
}

bool Has(const Role& role, const StCapitalData& amount) {
    switch (amount.type) {
        case CapitalType::Money: return role.GetMoney(MoneyType{amount.subType}) >= amount.count;
        case CapitalType::Item: return role.CountItems(amount.id) >= amount.count;
        case CapitalType::Numerical:
            // For a numerical, `subType` names its type and `level` its subtype.
            return role.GetNumerical(NumericalType{amount.subType}, amount.level) >= amount.count;
        // Other kinds of capital are no obstacle: they count as met, and `TakeAmount` then takes
        // nothing for them.
        default: return true;
    }
}

// The role must hold at least `count`, which `TakeAmount` checks first; otherwise `FindStack` ends
// up null and is dereferenced. Taking 7 from stacks of 5 and 4 empties the first and leaves 2 in
// the second. The loop relies on a stack set to 0 leaving its bag, or the same one would be found
// again.
void TakeItems(Game& game, u16 itemID, u32 count, TriggerType trigger) {
    while (count > 0) {
        const StItemData& stack = *FindStack(game.role(), itemID);
        const u32 taken = std::min<u32>(count, stack.count);
        game.SetItemCount(stack.sn, static_cast<u16>(stack.count - taken), trigger);
        count -= taken;
    }
}

}  // namespace

// The product is formed in 64 bits and then capped, so 3,000,000,000 taken twice becomes
// 4,294,967,295 instead of wrapping round.
StCapitalData AmountOf(const ConfigCapital& capital, u32 times) {
    return {.type = capital.type,
            .subType = capital.subType,
            .id = capital.id,
            .level = capital.level.value,
            .count = SaturateCast<u32>(u64{capital.count.value} * times)};
}

std::vector<StCapitalData> AmountsOf(const OmbrixDataFunc& list, u32 times) {
    std::vector<StCapitalData> amounts;
    list.Exec([&](const ConfigData& value) {
        // Values in the list that are not capitals are passed over.
        if (const auto* capital = value.As<ConfigCapital>()) amounts.push_back(AmountOf(*capital, times));
        return true;
    });
    return amounts;
}

bool TakeAmount(Game& game, const StCapitalData& price, TriggerType trigger) {
    // This test also protects the unsigned subtraction below, which would wrap to a huge balance
    // if the price were higher than the money held.
    if (!Has(game.role(), price)) return false;
    if (price.type == CapitalType::Money) {
        const MoneyType money{price.subType};
        game.SetMoney(money, game.role().GetMoney(money) - price.count, trigger);
    } else if (price.type == CapitalType::Item) {
        TakeItems(game, price.id, price.count, trigger);
    }
    return true;
}

// Kinds other than money, items and numericals are ignored without notice.
void GiveAmount(Game& game, const StCapitalData& gain, TriggerType trigger) {
    if (gain.type == CapitalType::Money) {
        const MoneyType money{gain.subType};
        game.SetMoney(money, game.role().GetMoney(money) + gain.count, trigger);
    } else if (gain.type == CapitalType::Item) {
        GrantItem(game, gain.id, gain.count, trigger);
    } else if (gain.type == CapitalType::Numerical) {
        game.AddNumerical(NumericalType{gain.subType}, gain.level, gain.count, trigger);
    }
}

bool CanPay(const Role& role, const OmbrixDataFunc& costs, u32 times) {
    // An empty list of costs passes, so something without a price can be had for nothing.
    return std::ranges::all_of(costs.capitals(),
                               [&](const ConfigCapital* cost) { return Has(role, AmountOf(*cost, times)); });
}

bool Pay(Game& game, const OmbrixDataFunc& costs, TriggerType trigger, u32 times) {
    if (!CanPay(game.role(), costs, times)) return false;
    for (const ConfigCapital* cost : costs.capitals()) TakeAmount(game, AmountOf(*cost, times), trigger);
    return true;
}

void Grant(Game& game, const OmbrixDataFunc& gains, TriggerType trigger, u32 times) {
    // The list is drawn once and multiplied: a drawn 3 with `times` 10 gives 30, not ten separate
    // draws.
    for (const StCapitalData& gain : AmountsOf(gains, times)) GiveAmount(game, gain, trigger);
}

void GrantItem(Game& game, u16 itemID, u32 count, TriggerType trigger) {
    const DCItem* row = DataConfigFactory::GetItem(itemID);
    // An id without a row, or a count of 0, changes nothing.
    if (!row || count == 0) return;

    const ItemContainerType bag = BagFor(row->type);
    StItemData item{.id = itemID, .level = row->level, .count = 1, .createTime = game.now()};
    if (!Stacks(row->type)) {
        // Fullness is tested before each piece, since each one added takes up a grid. With 198 of
        // 200 grids used, 5 pieces of equipment bring 2 and the rest are dropped.
        for (u32 i = 0; i < count && !IsFull(game.role(), bag); ++i) game.AddItem(bag, item, trigger);
    } else if (const StItemData* stack = FindStack(game.role(), itemID)) {
        // The count on an entry is 16 bits wide, so 65,000 and 1,000 more stay at 65,535.
        game.SetItemCount(stack->sn, SaturateCast<u16>(u64{stack->count} + count), trigger);
    } else {
        item.count = SaturateCast<u16>(count);
        game.AddItem(bag, item, trigger);
    }
}

std::vector<u16> PoolItems(u16 uiType) {
    std::vector<u16> items;
    if (const DCUiConfig* row = DataConfigFactory::GetUiConfig(uiType, 0)) {
        // Kept, since the capitals live in it.
        const OmbrixDataFunc listed = OmbrixDataFunc::FromText(row->res);
        for (const ConfigCapital* prize : listed.capitals()) {
            // Empty entries and prizes that are not items are left out; an item listed twice
            // appears twice.
            if (prize && prize->type == CapitalType::Item) items.push_back(prize->id);
        }
    }
    return items;
}

const DCDynamicEx* DrawRow(u32 kind, u32 button) {
    constexpr u32 kRowsPerKind = 100;
    // Kind 3 with button 2 reads row 302. Buttons must stay below 100, or they would reach into
    // the rows of the next kind.
    return DataConfigExtraFactory::GetDynamicEx(DynamicDataType::Treasure, kind * kRowsPerKind + button);
}

const ConfigCapital* DrawPrice(u32 kind, u32 button) {
    const DCDynamicEx* row = DrawRow(kind, button);
    return row ? row->firstCapitals.GetCapital() : nullptr;
}


}  // namespace ombrix::sandbox
