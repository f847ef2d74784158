#pragma once

#include "game/data/game_constant.h"
#include "game/player/player_unit.h"

// The size of the equipment bag.
namespace ombrix::bag_slots {

inline constexpr u32 kInitial = 200;
inline constexpr u32 kPerRow = 5;
inline constexpr TextId kRefusals{20};

inline u32 Total() {
    return MainNumerical(NumericalType::BackpackGridCount);
}

inline u32 Limit() {
    return kInitial + GameConstant::GetValue(ConstantType::MaxBuyBackpackGridCount);
}

/// What `rows` more rows cost after `bought` rows: the n-th row costs n times the constant's price of a row.
inline u64 Price(u32 bought, u32 rows) {
    const u64 perRow = GameConstant::GetValue(ConstantType::BuyBackpackGridCount);
    return perRow * rows * (2 * u64{bought} + rows + 1) / 2;
}

inline std::string AtLimitText() {
    return TextPart(kRefusals, 0);
}

inline std::string AtLeastText() {
    return TextPart(kRefusals, 1);
}

}  // namespace ombrix::bag_slots
