#pragma once

#include <string>

#include "game/types/item_records.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "host/base/ordered_map.h"

namespace ombrix {

struct StDisplayPlayer;

/// The profile of another player, as the answer to `PlayerManager::QueryPlayer` gives it.
class DisplayPlayer {
public:
    DisplayPlayer() = default;
    /// Equipment that the item table lacks is left out. Of a key that comes twice, the later value counts.
    explicit DisplayPlayer(const StDisplayPlayer& record);

    /// 0 for a value that the server did not send.
    u32 GetNumerical(NumericalType type, Subtype subtype = 0) const;

    u32 playerID = 0;
    std::string name;
    std::string troopsName;
    std::string partnerName;
    JobType job = JobType::None;
    SexType sex = SexType::Female;
    u32 vipLevel = 0;
    u32 level = 0;
    u32 fightPower = 0;
    u32 titleID = 0;
    OrderedMap<EquipType, ItemPtr> equips;
    OrderedMap<u32, u32> numericals;

    // Not part of the answer.
    u32 troopsID = 0;
    u32 teamID = 0;
    u8 count = 0;
    OrderedMap<AttributeType, u32> attrs;
};

}  // namespace ombrix
