/*
 * Answers rule questions for the UI from config data: what a config grants, which grade or star
 * count a number stands for, and what two reward lists add up to. The star and contest lookups ask
 * PlayerManager for the dynamic row that fits a number and have their own answer when there is
 * none. GetDynamicSubType works backwards, from a value to the number of the row that holds it,
 * and needs LargestMaxValue to end its walk. No state is kept between calls.
 */
#include "game/view/ui/game_helper.h"

#include "game/data/data_config_factory.h"
#include "game/data/derived_rows.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"

namespace ombrix {
namespace {

constexpr u32 kMostXilianStars = 7;
/// The first grade of each group of the king contest after the lowest.
constexpr u32 kKingGroupStarts[] = {4, 8, 13, 18};

DynamicDataType StarTableOf(BapitzeStarType starType) {
    switch (starType) {
        case BapitzeStarType::XuanNv: return DynamicDataType::FaQiCount;
        case BapitzeStarType::Boy: return DynamicDataType::SoulBoyBaptizeSkill;
        default: return DynamicDataType::BaptizeSkill;
    }
}

u32 LargestMaxValue(DynamicDataType type) {
    u16 largest = 0;
    for (const DCDynamic* row : DataConfigFactory::GetAllDynamic()) {
        if (row->type == type) largest = std::max(largest, row->maxValue);
    }
    return largest;
}

}  // namespace

u32 GameHelper::GetLevel(const OmbrixDataFunc& config, NumericalType type, bool isCheck) {
    for (const ConfigCapital* capital : config.capitals()) {
        if (NumericalTypeOf(*capital) != type) continue;
        const u32 amount = capital->count;
        // With isCheck, a listed entry whose count is 0 reads as 1, while a type that is not
        // listed still gives 0 below.
        return isCheck && amount == 0 ? 1 : amount;
    }
    return 0;
}

u32 GameHelper::TaskAwardTypeValue(const OmbrixDataFunc& data, CapitalType type, Subtype subtype) {
    u32 sum = 0;
    for (const ConfigCapital* capital : data.capitals()) {
        if (capital->type == type && capital->subType == u32{subtype}) sum += capital->count;
    }
    return sum;
}

u32 GameHelper::GetEquipMinLevel(EquipType minType, EquipType maxType, EquipQuality quality) {
    const Ref<PlayerUnit> player = MainPlayer();
    u32 lowest = std::numeric_limits<u32>::max();
    // maxType itself is not checked. One empty slot, or one piece of another quality, makes the
    // whole answer 0; EquipQuality::Max accepts any quality. Worn levels 30, 25 and 40 give 25.
    for (auto slot = ToNumber(minType); slot < ToNumber(maxType); ++slot) {
        const ItemPtr worn = player ? player->GetEquip(static_cast<EquipType>(slot)) : nullptr;
        if (!worn || (quality != EquipQuality::Max && worn->quality() != quality)) return 0;
        lowest = std::min<u32>(lowest, worn->level());
    }
    return lowest;
}

u32 GameHelper::GetXilianStars(u32 count, BapitzeStarType starType) {
    const DCDynamic* row = PlayerManager::Inst().GetDynamicData(StarTableOf(starType), count);
    return row ? std::min<u32>(row->subtype, kMostXilianStars) : 1;
}

u32 GameHelper::GetKingChampionshipStage(u32 level, bool big) {
    const DCDynamic* row = PlayerManager::Inst().GetDynamicData(DynamicDataType::WangZheZhengBaDatas, level);
    if (!row) return 0;
    if (!big) return row->subtype;
    const auto reached = [row](u32 start) { return row->subtype >= start; };
    // A subtype of 1 to 3 passes no start and is group 1; 9 passes 4 and 8 and is group 3; 18 and
    // above are group 5.
    return 1 + static_cast<u32>(std::ranges::count_if(kKingGroupStarts, reached));
}

u32 GameHelper::GetDynamicSubType(DynamicDataType type, u32 value) {
    // An open-ended row answers for every number beyond, so the walk needs an end of its own.
    const u32 last = LargestMaxValue(type);
    for (u32 number = 1; number <= last; ++number) {
        const DCDynamic* row = PlayerManager::Inst().GetDynamicData(type, number);
        // The first number without a row ends the walk, and the answer is the last number that had
        // one, or 0 if even 1 has none.
        if (!row) return number - 1;
        if (row->minValue <= value && value <= row->maxValue) return number;
    }
    return last;
}

EquipQuality GameHelper::GetEscortQuality(u32 type) {
    constexpr u32 kBestEscort = 5;
    // The type counts from 1 and the quality from 0, so 3 becomes 2. Clamping comes first because
    // 0 minus 1 would wrap to a huge unsigned number.
    return static_cast<EquipQuality>(std::clamp(type, 1u, kBestEscort) - 1);
}

std::vector<ConfigCapital> GameHelper::CombineMailRewards(std::span<const ConfigCapital> attachList1,
                                                          std::span<const ConfigCapital> attachList2) {
    std::vector<ConfigCapital> combined(attachList1.begin(), attachList1.end());
    for (const ConfigCapital& added : attachList2) {
        // The search covers what has been added so far, so entries repeated within the second list
        // merge too. Repeats within the first list stay apart, and the first of them takes the
        // addition.
        const auto like = std::ranges::find_if(combined, [&](const ConfigCapital& held) {
            return held.id == added.id && held.type == added.type && held.subType == added.subType;
        });
        if (like == combined.end()) {
            combined.push_back(added);
        } else {
            like->count = like->count + added.count;
        }
    }
    return combined;
}

}  // namespace ombrix
