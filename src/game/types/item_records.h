#pragma once

#include <memory>

#include "game/types/item_enums.h"
#include "game/types/player_enums.h"

// Attributes of items, and gains on their way to the screen.
namespace ombrix {

class ItemData;
using ItemPtr = std::shared_ptr<ItemData>;

/// One attribute of an item or of a refinement.
struct AttributeData {
    AttributeType type = AttributeType::None;
    u32 value = 0;
    u32 baptizeValue = 0;      // what refining has added
    i32 baptizeTempValue = 0;  // the last refining's result, not saved yet
};

struct AttributeValue {
    u8 type = 0;
    u32 value = 0;
};

/// One gain to announce in a floating notice.
class BroadcastCapitalData {
public:
    BroadcastCapitalData(u32 itemID, u32 subType, CapitalType type, u64 count, EquipQuality quality,
                         TriggerType trigger)
        : _subType(subType), _type(type), _itemID(itemID), _count(count), _quality(quality), _trigger(trigger) {}

    /// The item id above the capital type's byte.
    u32 id() const { return _itemID << 8 | ToNumber(_type); }
    u32 subType() const { return _subType; }
    CapitalType type() const { return _type; }
    u32 itemID() const { return _itemID; }
    u64 count() const { return _count; }
    void SetCount(u64 count) { _count = count; }
    EquipQuality quality() const { return _quality; }
    TriggerType trigger() const { return _trigger; }

private:
    u32 _subType;
    CapitalType _type;
    u32 _itemID;
    u64 _count;
    EquipQuality _quality;
    TriggerType _trigger;
};

}  // namespace ombrix
