/*
 * Keeps the fixed table that ties each ranking's type to its level, power, title and look. Callers
 * get views into that table, which lives as long as the program, so they may keep the pointers and
 * never free them.
 */
#include "game/view/panels/welfare/growth_rank_types.h"

#include <algorithm>
#include <array>

namespace ombrix {
namespace {

using enum DynTaskType;
using enum GrowthLookKind;
using N = NumericalType;

// Fight power is split by line, and a line's subtype is the number of its level type: wings read
// `FightPower` under the number of `WingLevel`.
constexpr u32 Power(N line) {
    return ToNumber(line);
}

const std::array kRankings{
    GrowthRanking{MountRank, N::MountLevel, Power(N::MountLevel), 0, Mount},
    GrowthRanking{GuardingRank, N::GuardingLevel, Power(N::GuardingLevel), 1, Spirit},
    GrowthRanking{GodWeaponRank, N::GodWeaponLevel, Power(N::GodWeaponLevel), 2, Weapon},
    GrowthRanking{WingRank, N::WingLevel, Power(N::WingLevel), 3, Wing},
    GrowthRanking{FaZhenRank, N::FaZhenLevel, Power(N::FaZhenLevel), 4, Aperture},
    GrowthRanking{XianWeiRank, N::XianWeiLevel, Power(N::XianWeiLevel), 5, ShapePicture},
    GrowthRanking{TongLingRank, N::TongLingLevel, Power(N::TongLingLevel), 6, Aperture},
    GrowthRanking{ShouHunRank, N::ShouHunLevel, Power(N::ShouHunLevel), 7, MonsterWithEffect},
    GrowthRanking{LingTongRank, N::SoulBoyLevel, Power(N::SoulBoyLevel), 9, Monster},
    // Fate stones rank by their upgrade level but count the power of their strengthening.
    GrowthRanking{MingGeRank, N::MingGeUpgradeLevel, Power(N::MingGeIntensifyLevel), 9, Monster},
    GrowthRanking{TianShenRank, std::nullopt, std::nullopt, 0, Monster},
};

}  // namespace

std::span<const GrowthRanking> GrowthRankings() {
    return kRankings;
}

// Returns the first match, so a type should stand in the table once.
const GrowthRanking* FindGrowthRanking(DynTaskType type) {
    const auto found = std::ranges::find(kRankings, type, &GrowthRanking::type);
    return found != kRankings.end() ? &*found : nullptr;
}

}  // namespace ombrix
