#pragma once

#include <optional>
#include <string>

#include "game/net/records/scene_records.h"

namespace ombrix {

/// A unit that has been placed on the map. Of the four records, the one that `type` names is set.
struct SceneBattleData {
    u32 id = 0;  // the battleUnitID
    BattleUnitType type = BattleUnitType::None;
    std::optional<StMonster> monster;
    std::optional<StPetData> pet;
    std::optional<StRobot> robot;
    std::optional<StScenePlayer> player;
    Vec3 pos{};  // map pixels while the record waits for its map, then world units
    u32 removeTime = 0;
    u64 hp = 0;
};

/// An effect that lies on the map for a while.
struct SceneEffectData {
    u32 id = 0;
    Vec3 pos{};
    u32 removeTime = 0;
};

enum class MapInfoType : u8 { Monster, NPC, Site };

/// A landmark for a map's legend.
struct MapInfoData {
    MapInfoType type = MapInfoType::Monster;
    u32 id = 0;
    u32 index = 0;
    std::string name;
    u16 level = 0;
    Vec2 birthPos{};
    u16 sceneType = 0;
};

}  // namespace ombrix
