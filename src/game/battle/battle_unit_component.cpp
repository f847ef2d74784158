/*
 * Animates and turns the model of a unit, and sets its shadow, transparency and clipping. Init has
 * to come first, as it stores the owner, the bones and the direction the model faces, which the
 * later calls read. PlayAction picks a clip player or else an animator, and passes walking and
 * standing on to the mount while there is one. Turn only records an angle, and OnFrame then spends
 * it bit by bit through AdvanceTurn.
 */
#include "game/battle/battle_unit_component.h"

#include "engine/time/ombrix_time.h"
#include "engine/unit/model_component.h"
#include "game/battle/battle_unit.h"
#include "game/battle/model_actions.h"
#include "host/render/animator.h"
#include "host/render/clip_player.h"
#include "host/render/figure.h"

namespace ombrix {
namespace {

constexpr Vec3 kUp{0, 1, 0};
/// The map is drawn as if seen from above, so the models lean towards the camera.
constexpr Vec3 kTilt{-45, 0, 0};
// At this speed a half turn takes 0.3 seconds.
constexpr float kTurnDegreesPerSecond = 600;

gfx::MaterialPtr MakeShadowMaterial() {
    auto material = std::make_shared<gfx::Material>(gfx::Shader::Find("Ombrix Shader System/Shadow/PlaneShdow"));
    material->SetColor("_ShadowCol", Color::FromBytes(0, 0, 0, 100));
    material->SetVector("_Plane", {0, 0, 2.5f, 1});
    material->SetVector("_LightDir", {0.3f, 0.1f, 0.8f, 1});
    return material;
}

/// In degrees, positive for clockwise on the screen; 0 when either direction has no length.
float ClockwiseAngle(Vec3 from, Vec3 to) {
    // The length of the cross product and the dot product carry the same factor, so atan2 needs no
    // normalised input and gives 0 to 180 degrees. The z of the cross product adds the sign: from
    // (0, 1, 0) to (1, 0, 0) it is -1, so the result is +90. Exactly opposite directions give
    // +180.
    const Vec3 normal = glm::cross(from, to);
    const float sine = glm::length(normal);
    const float cosine = glm::dot(from, to);
    if (sine == 0 && cosine == 0) return 0;

    const float angle = glm::degrees(std::atan2(sine, cosine));
    return normal.z > 0 ? -angle : angle;
}

void ForEachMaterial(const Node& model, const auto& change) {
    for (const Ref<gfx::Renderer>& renderer : model.GetAllInChildren<gfx::Renderer>(true)) {
        for (const gfx::MaterialPtr& material : renderer->materials()) change(*material);
    }
}

}  // namespace

void BattleUnitComponent::OnCreate() {
    FindPlayers();
}

void BattleUnitComponent::FindPlayers() {
    if (!_anim) _anim = Get<gfx::ClipPlayer>();
    if (!_animator) _animator = Get<gfx::Animator>();
}

void BattleUnitComponent::Init(Ref<BattleUnit> owner, bool onlyShow) {
    FindPlayers();
    _owner = owner;
    _onlyShow = onlyShow;

    if (!onlyShow) {
        // The angles are set outright before the half turn, so a second Init ends in the same pose
        // instead of adding to it.
        node().SetLocalEulerAngles(kTilt);
        node().Rotate(kUp, 180);
        // AddShadow would add another material on each call, so the flag lets it run once per
        // component.
        if (!std::exchange(_hasShadow, true)) AddShadow(node());
    }
    if (const auto bones = Get<BoneComponent>()) {
        _wingBone = bones->wingBone;
        _weaponBone = bones->weaponBone;
        _mountBone = bones->mountBone;
    }
    _zforward = FacesForward(node());
    if (const auto model = Get<ModelComponent>()) {
        _centerPos = model->centerPos;
        _mountCenterPos = model->mountCenterPos;
    }
}

void BattleUnitComponent::OnFrame() {
    if (_turning) AdvanceTurn(OmbrixTime::deltaTime());
    if (_hasBallEffect && _ballEffect) MoveBallEffect(OmbrixTime::deltaTime());
}

void BattleUnitComponent::OnDestroy() {
    OnDestroyAnim();
    OnDestroyWing();
    // With false the mount goes without UpdateWeaponShow, so the owner is not called during
    // teardown.
    OnDestroyMount(false);
    OnDestroyWeapon();
    OnDestroyAperture();
    OnDestroyBallEffect();
    OnDestroyShenHunEffect();
}

void BattleUnitComponent::PlayAction(ActionType action, std::string_view actionPath) {
    if (_mountID != 0) {
        if (action == ActionType::Stand || action == ActionType::Move) PlayOnMount(action);
        action = ActionType::Mount;
    }

    const std::string name = _owner ? _owner->GetActionName(action) : std::string(EnumName(action));
    if (_anim) {
        // A rider asked to move repeatedly resolves to the same Mount name each time and its clip
        // runs on unbroken. A player without a clip loads one even if the name is unchanged.
        if (_anim->clip && name == _clipName) return;
        OnDestroyAnim();
        // Folder and name are joined with nothing between them, so any separator must already be
        // part of the folder.
        const std::string folder = actionPath.empty() && _owner ? _owner->GetActionPath() : std::string(actionPath);
        PlayClip(*_anim, folder + name, name);
    } else if (_animator) {
        PlayState(*_animator, name);
    }
    _clipName = name;
}

void BattleUnitComponent::OnDestroyAnim() {
    ReleaseClip(_anim);
    if (_animator) std::exchange(_animator, {})->Remove();
}

void BattleUnitComponent::Turn(Vec3 pos) {
    // Measured from the present facing, so a new call during a turn replaces what was left of the
    // old one. A point at the node's own position gives angle 0 and no turn.
    const Vec3 facing = _zforward ? node().forward() : -node().forward();
    const float angle = ClockwiseAngle({facing.x, facing.y, 0}, pos - node().position());
    _rotationDir = angle < 0 ? -1 : 1;
    _rotationAngle = std::abs(angle);
    _curRotationAngle = 0;
    _turning = _rotationAngle > 0;
}

void BattleUnitComponent::AdvanceTurn(float seconds) {
    const float left = _rotationAngle - _curRotationAngle;
    const float step = std::min(kTurnDegreesPerSecond * seconds, left);
    node().Rotate(kUp, step * static_cast<float>(_rotationDir));
    _curRotationAngle += step;
    // An exact comparison is enough, because std::min returns left itself on the last step. A turn
    // of 100 degrees at 0.05 seconds a frame takes 30, 30, 30 and then 10.
    if (step == left) StopTurn();
}

void BattleUnitComponent::AddShadow(const Ref<Node>& obj) {
    // LoadBodyPart passes on whatever the load returned, so an empty node has to be accepted.
    if (!obj) return;
    const gfx::MaterialPtr shadow = MakeShadowMaterial();
    for (const auto& mesh : obj->GetAllInChildren<gfx::CutoutRenderer>(true)) mesh->AddSharedMaterial(shadow);
}

void BattleUnitComponent::SetAlpha(float value) {
    ForEachMaterial(node(), [value](gfx::Material& material) { material.SetFloat("_Alpha", value); });
}

void BattleUnitComponent::SetClipRect(float x, float y, float width, float height) {
    const Vec4 rect(x, y, width, height);
    ForEachMaterial(node(), [rect](gfx::Material& material) { material.SetVector("_ClipRect", rect); });
}

}  // namespace ombrix
