#pragma once

#include <map>
#include <string>

#include "game/battle/battle_unit.h"
#include "game/types/item_enums.h"

namespace ombrix {

struct DCItem;

/// A figure that the server may put on a map in place of a real player.
class RobotUnit : public BattleUnit {
public:
    /// The name of the character model of a job and a sex.
    static u32 ShapeOf(JobType job, SexType sex);

    std::string GetActionPath() override;
    void UpdateShape() override { Stand(); }

    /// Takes the place of the item in its slot. An unknown item is ignored.
    void EquipItem(u32 itemID);
    /// Null for an empty slot.
    const DCItem* GetEquip(EquipType type) const;

    JobType job{};
    SexType sex{};
    u32 vip = 0;
    std::string troopsName;
    u32 mountShape = 0;
    u32 wingShape = 0;
    u32 wingMetamShape = 0;
    u32 mountMetamShape = 0;
    u32 kingShape = 0;
    u32 fightPower = 0;

private:
    std::map<EquipType, const DCItem*> _equips;
};

}  // namespace ombrix
