/*
 * Holds the escort rules that the panels share: the daily allowances, what is left of them, the
 * double-reward window and the loot of a raid. Limits come from the game constants and used counts
 * from the main player's numericals, read anew on each call, so nothing is cached here.
 */
#include "game/view/panels/contests/escort_rules.h"

#include <algorithm>

#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix::escort {
namespace {

constexpr TextId kEscortsLeft{248};

// Widened to signed 64 bits before subtracting: 3 allowed and 5 used gives -2, shown as 0, where
// unsigned 32-bit arithmetic would wrap to 4294967294.
i64 Left(u32 allowed, u32 used) {
    return std::max<i64>(0, i64{allowed} - i64{used});
}

}  // namespace

std::string GradeColor(u32 grade) {
    return TextPart(CommonText::kQualityColors, grade);
}

u32 DailyEscorts() {
    return GameConstant::GetValue<u32>(ConstantType::EscortsMaxCount);
}

u32 DailyLoots() {
    return GameConstant::GetValue<u32>(ConstantType::EscortLootMaxCount);
}

i64 EscortsLeft() {
    return Left(DailyEscorts(), MainNumerical(NumericalType::EscortsRelated, EscortsSubType::EscortCount));
}

i64 LootsLeft() {
    return Left(DailyLoots(), MainNumerical(NumericalType::EscortsRelated, EscortsSubType::LootCount));
}

std::string EscortsLeftText() {
    return TextOf(kEscortsLeft, EscortsLeft(), DailyEscorts());
}

bool IsDoubleWindow() {
    const SceneManager& scenes = SceneManager::Inst();
    return scenes.CheckTimeGroup(scenes.GetDoubleEscortStartGroupID());
}

std::vector<ConfigCapital> LootReward(u32 grade, u32 times) {
    std::vector<ConfigCapital> reward;
    // A grade without a loot entry yields an empty list, not an error.
    const DCDynamicEx* row = DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::EscortLootReward), grade);
    if (!row) return reward;
    // Copies: the table's own row stays as it is.
    for (const ConfigCapital* capital : row->firstCapitals.capitals()) {
        // The reference is used up before the next `emplace_back`, which may move the elements.
        ConfigCapital& copy = reward.emplace_back(*capital);
        copy.count = copy.count.value * times;
    }
    return reward;
}

}  // namespace ombrix::escort
