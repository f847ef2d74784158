/*
 * Derives a robot's model and clips from its job and sex, and keeps one item per equipment slot.
 */
#include "game/scene/robot_unit.h"

#include "game/battle/model_paths.h"
#include "game/data/data_config_factory.h"

namespace ombrix {

u32 RobotUnit::ShapeOf(JobType job, SexType sex) {
    constexpr u32 kShapesPerJob = 1000;
    // Job 2 with sex 1 gives 2001.
    return ToNumber(job) * kShapesPerJob + ToNumber(sex);
}

std::string RobotUnit::GetActionPath() {
    return Format(kCharacterClips, ShapeOf(job, sex));
}

void RobotUnit::EquipItem(u32 itemID) {
    if (const DCItem* item = DataConfigFactory::GetItem(itemID)) _equips[static_cast<EquipType>(item->subType)] = item;
}

const DCItem* RobotUnit::GetEquip(EquipType type) const {
    // A lookup with find leaves the map unchanged, so asking for an empty slot adds no entry.
    const auto found = _equips.find(type);
    return found != _equips.end() ? found->second : nullptr;
}

}  // namespace ombrix
