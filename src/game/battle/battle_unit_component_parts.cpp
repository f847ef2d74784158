/*
 * Loads, attaches and removes what a unit wears or is followed by: mount, wings, weapon, aperture
 * and two effects. The Equip methods and RideMount share a pattern: return if the id is unchanged,
 * release the old part, then load and place the new one. Riding reaches beyond the mount itself,
 * since _mountID also decides whether the weapon shows, how high the _shenHunObj effect sits and
 * what PlayAction plays. The ball effect alone is not attached to the model and is moved each
 * frame instead.
 */
#include "engine/core/engine_object_extension.h"
#include "engine/res/res_manager.h"
#include "engine/unit/model_component.h"
#include "game/battle/battle_unit.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/model_actions.h"
#include "game/battle/model_paths.h"
#include "game/data/game_res_manager.h"
#include "game/view/ui/rotate_around_component.h"
#include "game/view/ui/ui_manager.h"
#include "host/base/numbers.h"
#include "host/render/animator.h"
#include "host/render/clip_player.h"
#include "host/render/particle_system.h"

namespace ombrix {
namespace {

constexpr Vec3 kUnturned{0, 0, 0};
constexpr Vec3 kTurnedRound{0, 180, 0};
/// Shapes from this one on are costumes, which are modelled smaller and keep their weapon out while riding.
constexpr u32 kFirstCostumeShape = 10000;

constexpr float kAperturePulseScale = 0.9f;
constexpr float kAperturePulseSeconds = 0.5f;

// The ball effect's places, along the owner's right, up and forward axes.
constexpr Vec3 kBallStart{0.2f, 0.6f, 0.5f};
// On a model whose forward axis points out of its back, the same place behind it has a positive z,
// hence the second constant.
constexpr Vec3 kBallBehind{0.5f, 1, -0.3f};
constexpr Vec3 kBallBehindReversed{0.5f, 1, 0.3f};
constexpr float kBallJumpDistance = 2;
constexpr float kBallRestDistance = 0.15f;
constexpr float kBallCatchUpRate = 5;

/// A point near a node, by its axes but not by its scale.
Vec3 Beside(const Node& node, Vec3 offset) {
    return node.position() + node.rotation() * offset;
}

Ref<Node> LoadModel(ModelType kind, u32 id) {
    return ResManager::Inst().LoadRes<Node>(ResType::Prefab, ModelPath(kind, id), true);
}

Ref<Node> LoadEffect(u32 id) {
    return GameResManager::Inst().LoadUIEffect(std::to_string(id));
}

/// On a mount or on wings an animator goes before a clip player.
void PlayOnPart(const Node& part, std::string_view clipPattern, u32 id, ActionType action) {
    if (const auto animator = part.Get<gfx::Animator>()) {
        PlayState(*animator, EnumName(action));
    } else if (const auto player = part.Get<gfx::ClipPlayer>()) {
        PlayClip(*player, Format(clipPattern, id, EnumName(action)), EnumName(action));
    }
}

// The clip is released while its player still exists, and the member is emptied as the node is
// destroyed. The Equip methods reach this even when nothing was shown before, so the part may be
// empty.
void ReleasePart(Ref<Node>& part) {
    ReleaseClip(NodeAs<gfx::ClipPlayer>(part));
    EngineObjectExtension::DestroyRes(std::exchange(part, {}));
}

}  // namespace

u32 BattleUnitComponent::fashionShape() const {
    // Without an owner the shape counts as 0, below the costumes, so a riding preview with no
    // owner hides its weapon.
    return _owner ? _owner->fashionShape() : 0;
}

Ref<Node> BattleUnitComponent::LoadBodyPart(ModelType kind, u32 id) const {
    const Ref<Node> part = LoadModel(kind, id);
    // Mounts, wings and weapons get their shadow here. Apertures are loaded through LoadModel
    // directly and so cast none.
    if (!_onlyShow) AddShadow(part);
    return part;
}

void BattleUnitComponent::RideMount(u16 mountID) {
    if (mountID == _mountID) return;
    OnDestroyMount(false);
    // Set before the two updates below, which read it to tell a rider from a walker.
    _mountID = mountID;
    UpdateWeaponShow();
    UpdateShenHunPos();
    // Getting off does not change the clip that is playing; the next PlayAction chooses the unit's
    // own action again.
    if (mountID == 0) return;

    _mountObj = LoadBodyPart(ModelType::Mounts, mountID);
    if (!_mountObj) return;
    PlayOnMount(ActionType::Stand);
    SeatOnMount();
    // Changes only the rider: PlayAction forwards nothing but Stand and Move, so the mount keeps
    // the Stand started above.
    PlayAction(ActionType::Mount);
}

void BattleUnitComponent::PlayOnMount(ActionType action) {
    if (_mountObj) PlayOnPart(*_mountObj, kMountClip, _mountID, action);
}

// The mount is hung on the rider's bone, not the rider on the mount, so the unit's node stays the
// root. The caller must have checked _mountObj.
void BattleUnitComponent::SeatOnMount() {
    _mountObj->SetParent(_mountBone ? _mountBone : Ref<Node>(node()));
    _mountObj->SetLocalEulerAngles(FacesForward(*_mountObj) ? kTurnedRound : kUnturned);
    if (!_mountBone) return;

    const Vec3 offset = UIManager::Inst().GetMountModelOffsetPos(fashionShape(), _mountID);
    // An offset with x and y both 0 counts as none, whatever its z.
    if (offset.x != 0 || offset.y != 0) _mountObj->SetLocalPosition(offset);
}

void BattleUnitComponent::OnDestroyMount(bool clearMountID) {
    if (clearMountID) {
        _mountID = 0;
        UpdateWeaponShow();
    }
    ReleasePart(_mountObj);
}

void BattleUnitComponent::EquipWing(u16 wingID) {
    if (wingID == _wingID) return;
    OnDestroyWing();
    if (wingID == 0) return;

    _wingObj = LoadBodyPart(ModelType::Wings, wingID);
    if (!_wingObj) return;
    // Set only after a successful load, so an id that failed can be asked for again. AttachWing
    // needs it to look up the offset.
    _wingID = wingID;
    PlayOnPart(*_wingObj, kWingClip, wingID, ActionType::Stand);
    if (_wingBone) AttachWing();
}

void BattleUnitComponent::AttachWing() {
    _wingObj->SetParent(_wingBone);
    _wingObj->SetLocalPosition(UIManager::Inst().GetWingModelOffsetPos(fashionShape(), _wingID));
    _wingObj->SetLocalEulerAngles(FacesForward(*_wingObj) ? kUnturned : kTurnedRound);
    _wingObj->SetLayer(node().layer());
    if (const Ref<Node> body = _wingObj->FindDescendant("Body")) body->SetLayer(node().layer());
}

void BattleUnitComponent::OnDestroyWing() {
    ReleasePart(_wingObj);
    _wingID = 0;
}

void BattleUnitComponent::EquipWeapon(u16 weaponID) {
    if (weaponID == _weaponID) return;
    OnDestroyWeapon();
    if (weaponID == 0) return;

    _weaponObj = LoadBodyPart(ModelType::Weapons, weaponID);
    if (!_weaponObj) return;
    _weaponID = weaponID;
    if (_weaponBone) {
        _weaponObj->SetParent(_weaponBone);
        _weaponObj->SetLayer(node().layer());
    }
    // Needed for a weapon equipped while riding, which would otherwise show until the next change
    // of mount.
    UpdateWeaponShow();
}

void BattleUnitComponent::UpdateWeaponShow() {
    const bool rides = _mountID != 0;
    if (!_onlyShow && _owner) _owner->UpdateNamePos(rides);
    // A rider of shape 9999 hides its weapon, one of shape 10000 keeps it; a walker always shows
    // it.
    EngineObjectExtension::Show(_weaponObj, !rides || fashionShape() >= kFirstCostumeShape);
}

void BattleUnitComponent::OnDestroyWeapon() {
    ReleasePart(_weaponObj);
    _weaponID = 0;
}

void BattleUnitComponent::EquipAperture(u32 apertureID) {
    if (apertureID == _apertureID) return;
    OnDestroyAperture();
    if (apertureID == 0) return;

    _apertureObj = LoadModel(ModelType::Apertures, apertureID);
    if (!_apertureObj) return;
    _apertureID = apertureID;
    _apertureObj->SetParent(node());
    _apertureObj->SetLayer(node().layer());

    // It keeps its own size on a model of any scale.
    const Vec3 scale(Ratio(_apertureObj->localScale().x, node().localScale().x));
    // For an aperture of local scale 1 on a node of scale 2, the pulse runs between 0.5 and 0.45,
    // which the node's scale turns back into 1 and 0.9. Only x is read, so both are taken to be
    // scaled evenly.
    const auto pulse = _apertureObj->Add<ui::TweenScale>();
    pulse->SetStyle(ui::TweenStyle::PingPong);
    pulse->Play(scale, scale * kAperturePulseScale, kAperturePulseSeconds);
}

void BattleUnitComponent::OnDestroyAperture() {
    ReleasePart(_apertureObj);
    _apertureID = 0;
}

void BattleUnitComponent::EquipBallEffect(u32 ballID) {
    if (ballID == _ballID) return;
    OnDestroyBallEffect();
    _ballID = ballID;
    if (ballID == 0) return;

    _ballEffect = LoadEffect(ballID);
    _hasBallEffect = static_cast<bool>(_ballEffect);
    // Placed in world space without a parent, so that it can lag behind the unit; MoveBallEffect
    // makes it follow.
    if (_ballEffect) _ballEffect->SetPosition(Beside(node(), kBallStart));
}

void BattleUnitComponent::MoveBallEffect(float seconds) {
    const Vec3 ball = _ballEffect->position();
    const Vec3 goal = Beside(node(), _zforward ? kBallBehind : kBallBehindReversed);
    const float distance = glm::distance(Vec2(ball), Vec2(node().position()));

    if (distance > kBallJumpDistance) {
        _ballEffect->SetPosition(goal);
    } else if (distance > kBallRestDistance) {
        _ballEffect->SetPosition(ball + Vec3(Vec2(goal - ball) * kBallCatchUpRate * seconds, 0));
    }
}

void BattleUnitComponent::OnDestroyBallEffect() {
    ReleasePart(_ballEffect);
    // Keeps OnFrame from looking at the ball again.
    _hasBallEffect = false;
}

void BattleUnitComponent::EquipShenHun(u32 shenHunID) {
    if (shenHunID == _shenHunID) return;
    OnDestroyShenHunEffect();
    _shenHunID = 0;
    if (shenHunID == 0) return;

    _shenHunObj = LoadEffect(shenHunID);
    if (!_shenHunObj) return;
    _shenHunID = shenHunID;
    _shenHunObj->SetParent(node());
    _shenHunObj->SetLocalScale(fashionShape() < kFirstCostumeShape ? 1 : 2);
    for (const auto& particles : _shenHunObj->GetAllInChildren<gfx::ParticleSystem>()) {
        particles->node().SetLayer(node().layer());
    }
    // _centerPos is filled by Init from the ModelComponent, so Init has to run before this effect
    // is equipped.
    _shenHunObj->GetOrAdd<RotateAroundComponent>()->targetPos = _centerPos;
    UpdateShenHunPos();
}

void BattleUnitComponent::UpdateShenHunPos() {
    if (_shenHunObj) _shenHunObj->SetLocalY(_mountID != 0 ? _mountCenterPos.y : _centerPos.y);
}

void BattleUnitComponent::OnDestroyShenHunEffect() {
    ReleasePart(_shenHunObj);
}

}  // namespace ombrix
