/*
 * Builds robot units from server records and keeps them by id. Creation copies the record into the
 * unit and finishes with its look; removal halts the unit, takes it out of BattleUnitManager and
 * then forgets it.
 */
#include "game/scene/robot_manager.h"

#include "game/battle/battle_unit_manager.h"
#include "game/battle/model_paths.h"
#include "game/net/records/scene_records.h"
#include "game/scene/scene_data.h"

namespace ombrix {

Ref<RobotUnit> RobotManager::OnCreateRobot(const StRobot& stRobot) {
    // The shape is computed from the record, since the unit has no job or sex until they are
    // copied below.
    const auto robot = BattleUnitManager::Inst().CreateBattleUnit<RobotUnit>(
        BattleUnitType::Robot, stRobot.battleUnitID, stRobot.id, 0,
        Format(kCharacterModel, RobotUnit::ShapeOf(stRobot.job, stRobot.sex)));
    if (!robot) return {};

    robot->SetName(stRobot.name);
    robot->job = stRobot.job;
    robot->sex = stRobot.sex;
    robot->vip = stRobot.vip;
    robot->SetLevel(stRobot.level);
    robot->SetTroopsID(stRobot.troopsID);
    robot->troopsName = stRobot.troopsName;
    robot->SetTitleID(stRobot.titleID);
    robot->fightPower = stRobot.fightPower;
    robot->SetMoveSpeed(BattleUnit::kWalkSpeed);
    robot->SetDirType(stRobot.dir);
    robot->SetPosition({SceneData::PixelPosToWorldPos(stRobot.pos), 0});
    robot->transform()->SetLocalScale(1);
    // If two items share a slot, the later one in the record stays.
    for (const u16 itemID : stRobot.equips) robot->EquipItem(itemID);
    // Comes after job and sex are set, because the clip path is made from them.
    robot->UpdateShape();

    _robotPool[stRobot.id] = robot;
    return robot;
}

void RobotManager::RemoveRobot(u32 robotID) {
    if (const Ref<RobotUnit> robot = GetRobot(robotID)) {
        // Halted while the unit is still registered.
        robot->Stop(0);
        robot->StopMove();
        BattleUnitManager::Inst().RemoveBattleUnit(robot->battleUnitID());
    }
    // Runs even for an empty entry, as RemoveAllRobot loops until the pool is empty and would
    // otherwise never end.
    _robotPool.erase(robotID);
}

void RobotManager::RemoveAllRobot() {
    while (!_robotPool.empty()) RemoveRobot(_robotPool.begin()->first);
}

}  // namespace ombrix
