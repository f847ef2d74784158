#pragma once

#include "game/types/item_records.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"

namespace ombrix {

/// What an inventory needs to know about the player whom it belongs to.
class ItemOwner {
public:
    virtual u32 level() const = 0;
    virtual u32 vipLevel() const = 0;
    virtual JobType job() const = 0;
    virtual u64 GetMoney(MoneyType type) const = 0;
    virtual u32 GetNumerical(NumericalType type, Subtype subtype) const = 0;
    /// Null for an empty slot.
    virtual ItemPtr GetEquip(EquipType slot) const = 0;

protected:
    ~ItemOwner() = default;
};

}  // namespace ombrix
