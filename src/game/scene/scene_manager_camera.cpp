/*
 * Creates the scene camera, moves it after the main player within the map's edges, and takes it
 * down. InitCamera registers OnUpdateCamera as the camera's update, which leads to
 * UpdateViewRange; that finds the view's centre in map pixels and converts it back to world units.
 * The same pass refreshes the shade state of the player and the followers, so both stop during a
 * battle.
 */
#include "engine/camera/camera_manager.h"
#include "engine/core/engine_object_extension.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"

namespace ombrix {
namespace {

constexpr u32 kSceneCameraID = 1;
/// Half the screen's height, so that a map pixel is a screen pixel.
constexpr float kViewSize = 6.4f;
constexpr Vec3 kCameraHome{0, 0, -100};
constexpr float kMaxRollAngle = 5;
constexpr float kFollowShare = 0.1f;  // of the way, each frame

/// Along one axis, in map pixels: where the view's centre must stop when the player is that near to an edge.
std::optional<float> EdgeStop(float playerPixel, i32 viewSize, i32 mapSize) {
    const auto nearest = static_cast<float>(viewSize / 2);
    const float farthest = static_cast<float>(mapSize) - nearest;
    // For a 720 pixel view on a 2000 pixel map, the stops are 360 and 1640: a player at 100 gives
    // 360, one at 1900 gives 1640, and one at 1000 gives no stop.
    if (std::abs(playerPixel) < nearest) return nearest;
    if (std::abs(playerPixel) > farthest) return farthest;
    return std::nullopt;
}

Vec2 ViewCenter(const OmbrixCamera& camera, const SceneData& map, Vec2 playerPosition) {
    const Vec2 player = SceneData::WorldPosToPixelPos(playerPosition);
    // The offset can be converted like a position because the conversion only scales and flips y.
    // On an axis with a stop, the stop replaces the whole sum, offset included.
    const Vec2 unbounded = player + SceneData::WorldPosToPixelPos(Vec2(camera.offsetPosition()));
    return SceneData::PixelPosToWorldPos(
        {EdgeStop(player.x, camera.fieldViewWidth(), map.width()).value_or(unbounded.x),
         EdgeStop(player.y, camera.fieldViewHeight(), map.height()).value_or(unbounded.y)});
}

void UpdateShade(BattleUnit& unit, const SceneData& map) {
    unit.UpdateBarrierState(map.IsBarrierGrid(map.WorldPosToGridPos(Vec2(unit.position())), true));
}

}  // namespace

void SceneManager::InitCamera() {
    // After a failed load the member stays empty, so a later call tries again.
    if (_cameraObj) return;
    _cameraObj = GameResManager::Inst().LoadCommon("PlayerCamera");
    if (!_cameraObj) return;

    CameraManager& cameras = CameraManager::Inst();
    // ReturnLogin destroys the node but does not remove its camera from the manager, so the id is
    // freed before it is used again.
    cameras.RemoveCamera(kSceneCameraID);
    _camera = cameras.CreateCamera(kSceneCameraID, CameraTypes::DriveView, _cameraObj->Get<gfx::Camera>());
    _camera->SetCameraWrapper(_cameraObj);
    _camera->SetRollSpeed(0);
    _camera->SetMaxTurnAngle(0);
    _camera->SetMaxRollAngle(kMaxRollAngle);
    _camera->SetRollUpAsix({0, 1, 0});
    _camera->SetSize(kViewSize);
    _camera->SetFollowType(CameraFollowType::Static);
    _camera->SetSelfUpdate({this, &SceneManager::OnUpdateCamera});
    _cameraObj->SetLocalScale(1);
    _cameraObj->SetLocalPosition(kCameraHome);
    cameras.AddCamera(_camera);
    cameras.SetCamera(_camera);

    _cameraComp = _cameraObj->Add<CameraComponent>();
    _cameraComp->mainCamera = _camera;
}

void SceneManager::ClearCamera() {
    CameraManager& cameras = CameraManager::Inst();
    EngineObjectExtension::DestroyRes(std::exchange(_cameraObj, {}));
    if (const CameraPtr current = cameras.GetCamera()) current->camera()->Remove();
    cameras.RemoveCamera(std::exchange(_camera, nullptr));
    _cameraComp = {};
}

void SceneManager::ReturnLogin() {
    if (const Ref<PlayerUnit> player = MainPlayer()) BattleUnitManager::Inst().RemoveBattleUnit(player->battleUnitID());
    EngineObjectExtension::DestroyRes(std::exchange(_cameraObj, {}));
}

void SceneManager::UpdateViewRange(bool tween) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!_curSceneData || BattleManager::Inst().IsInBattle()) return;
    // GetCameraObj is null without _camera, so this test also guards the uses of _camera below.
    if (!player || !player->isRenderExist() || !GetCameraObj()) return;

    const Vec3 position = _camera->position();
    const Vec2 goal = ViewCenter(*_camera, *_curSceneData, Vec2(player->position()));
    // Each tweened call covers a tenth of the remaining way: from 0 towards 10 it reaches 1, then
    // 1.9, then 2.71. The old z is kept, since the goal has just x and y.
    _camera->SetPosition({tween ? glm::mix(Vec2(position), goal, kFollowShare) : goal, position.z});

    UpdateShade(*player, *_curSceneData);
    for (FollType slot = FollType::Pet; slot < FollType::Max; slot = EnumOffset(slot, 1)) {
        if (const Ref<BattleUnit> follower = player->GetFollower(slot)) UpdateShade(*follower, *_curSceneData);
    }
}

Ref<Node> SceneManager::GetCameraObj() const {
    return _camera ? _camera->transform() : nullptr;
}

void SceneManager::ScenePerformance(PerformanceType type) {
    // Ignored while there is no component, as before InitCamera or after ClearCamera.
    if (_cameraComp) _cameraComp->StartPerformance(type);
}

void SceneManager::ScenePerformance(float distance, u32 count) {
    if (_cameraComp) _cameraComp->StartShake(distance, count);
}

}  // namespace ombrix
