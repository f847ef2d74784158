#pragma once

#include "engine/core/singleton.h"
#include "game/scene/robot_unit.h"

namespace ombrix {

struct StRobot;

/// Keeps the robots of the current map by their `id`.
class RobotManager : public OmbrixSingleton<RobotManager> {
public:
    /// Empty when the robot's model is missing.
    Ref<RobotUnit> OnCreateRobot(const StRobot& stRobot);
    Ref<RobotUnit> GetRobot(u32 robotID) const { return _robotPool.Get(robotID); }
    const OrderedMap<u32, Ref<RobotUnit>>& GetAllRobot() const { return _robotPool; }
    void RemoveRobot(u32 robotID);
    void RemoveAllRobot();

private:
    OrderedMap<u32, Ref<RobotUnit>> _robotPool;
};

}  // namespace ombrix
