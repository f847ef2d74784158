#include "sandbox/purse.h"

#include "engine/datacfg/config_data.h"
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

const StItemData* FindStack(const Role& role, u16 itemID) {
    for (const StItemContainer& bag : role.bags) {
        for (const StItemData& item : bag.items) {
            if (item.id == itemID) return &item;
        }
    }
    return nullptr;
}

void GiveItem(Game& game, const StCapitalData& gain, TriggerType trigger) {
    const DCItem* row = DataConfigFactory::GetItem(gain.id);
    if (!row) return;

    const StItemData* stack = FindStack(game.role(), gain.id);
    if (stack && u64{stack->count} + gain.count <= row->maxCount) {
        game.SetItemCount(stack->sn, static_cast<u16>(stack->count + gain.count), trigger);
    } else {
        game.AddItem(BagFor(row->type), {.id = gain.id, .count = SaturateCast<u16>(gain.count)}, trigger);
    }
}

}  // namespace

StCapitalData AmountOf(const ConfigCapital& capital, u32 times) {
    return {.type = capital.type,
            .subType = capital.subType,
            .id = capital.id,
            .level = capital.level.value,
            .count = SaturateCast<u32>(u64{capital.count.value} * times)};
}

bool TakeAmount(Game& game, const StCapitalData& price, TriggerType trigger) {
    if (price.type == CapitalType::Money) {
        const u64 balance = game.role().GetMoney(MoneyType{price.subType});
        if (balance < price.count) return false;
        game.SetMoney(MoneyType{price.subType}, balance - price.count, trigger);
    } else if (price.type == CapitalType::Item) {
        const StItemData* stack = FindStack(game.role(), price.id);
        if (!stack || stack->count < price.count) return false;
        game.SetItemCount(stack->sn, static_cast<u16>(stack->count - price.count), trigger);
    }
    return true;
}

void GiveAmount(Game& game, const StCapitalData& gain, TriggerType trigger) {
    if (gain.type == CapitalType::Money) {
        const MoneyType money{gain.subType};
        game.SetMoney(money, game.role().GetMoney(money) + gain.count, trigger);
    } else if (gain.type == CapitalType::Item) {
        GiveItem(game, gain, trigger);
    }
}

}  // namespace ombrix::sandbox
