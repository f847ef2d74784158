/*
 * Builds a scene from inline table rows, signs a player in and sets the player down on the map.
 * `Enter` has to run first: the loaded rows, the player and the current scene live in the
 * managers' singletons, and `AddMonster` and `CellOf` work on those. Cells become pixels through
 * `PixelOf`, for the player's start as well as for the monsters.
 */
#include "support/game/test_map.h"

#include "engine/core/format.h"
#include "game/scene/monster_manager.h"
#include "game/scene/scene_manager.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix::TestMap {
namespace {

constexpr i32 kRuleIndex = 900;
constexpr i32 kTerrain = 1;
constexpr u32 kPlayerUnitID = 7;
constexpr u32 kPlayerHP = 1000;

constexpr std::string_view kMonsters = R"(
    id     type          name      level  shape  attributes  skills
    64001  Elite         Wolf      3      1001   HP|50;DC|8  60001;0;x
    64002  Boss          Ogre      9      1001   HP|900      -
    64003  TroopsBattle  Guardian  9      1001   HP|900      -
    64004  Elite         Ghost     1      0      HP|1        -
)";

}  // namespace

Ref<PlayerUnit> Enter(Options options) {
    // Two blanks part the cells, so the default options give the row `Normal  900  Test  1  0`.
    const std::string rule = Format("type  index  name  terrainId  copymap\n{0}  {1}  Test  {2}  {3}",
                                    EnumName(options.rule), kRuleIndex, kTerrain, options.copymap ? 1 : 0);
    options.tables.push_back({"scene_rule", rule});
    options.tables.push_back({"monster", kMonsters});
    LoadSampleTables(options.tables);

    UIManager::Inst().Init();
    const Ref<PlayerUnit> player = SignIn({
        .sex = SexType::Female,
        .troopsID = options.troopsID,
        .numericals = {{NumericalType::ClientSaveValues, ClientSaveType::HasLogin, 1}},
    });
    player->UpdateAttr({{AttributeType::HP, kPlayerHP}});
    SceneManager::Inst().InitCamera();

    SceneManager& scenes = SceneManager::Inst();
    scenes.Enter(kPlayerUnitID, options.rule, kRuleIndex, Vec3(PixelOf(kStartCell), 0), DirectionType::Down);
    // The test itself reports the terrain as loaded, right after entering; the id has to be the
    // one in the rule row, hence the shared constant.
    scenes.OnSceneLoaded(kTerrain, true);
    return player;
}

Ref<MonsterUnit> AddMonster(u32 id, u16 templateID, Vec2i cell, u64 hp) {
    // The position is sent in 16 bits: cell 2047 gives 65520 and still fits, cell 2048 would not.
    const Vec2 pixel = PixelOf(cell);
    return MonsterManager::Inst().OnCreateMonster({.id = id,
                                                   .battleUnitID = id,
                                                   .templateID = templateID,
                                                   .hp = hp,
                                                   .x = static_cast<u16>(pixel.x),
                                                   .y = static_cast<u16>(pixel.y),
                                                   .maxHp = hp});
}

Vec2 PixelOf(Vec2i cell) {
    constexpr float kCellSize = 32;
    // Half a cell leads to the middle: cell 40 gives 40.5 * 32 = 1296.
    return (Vec2(cell) + 0.5f) * kCellSize;
}

Vec2i CellOf(const BattleUnit& unit) {
    return SceneManager::Inst().GetCurSceneData()->WorldPosToGridPos(unit.position());
}

}  // namespace ombrix::TestMap
