#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine_component.h"
#include "game/types/battle_enums.h"

namespace ombrix {

class BattleUnit;

namespace gfx {
class Animator;
class ClipPlayer;
}  // namespace gfx

/// The model side of a unit, or of a preview in a panel: plays its actions, turns it, and dresses it in its parts.
class BattleUnitComponent final : public OmbrixEngineComponent {
public:
    /// A preview (`onlyShow`) is not tilted and casts no shadow, and may have no owner.
    void Init(Ref<BattleUnit> owner, bool onlyShow);
    /// Keeps alive a unit that is registered nowhere and only describes this preview.
    void KeepUnit(std::shared_ptr<BattleUnit> unit) { _keptUnit = std::move(unit); }
    const Ref<BattleUnit>& GetBattleUnit() const { return _owner; }

    /// Takes the clip from the folder `actionPath`, or else from the owner's. A rider leaves `Stand` and `Move` to its
    /// mount and itself plays `Mount` throughout.
    void PlayAction(ActionType action, std::string_view actionPath = {});
    /// The clip that the model was last told to play.
    const std::string& clipName() const { return _clipName; }

    /// Turns smoothly towards a world point.
    void Turn(Vec3 pos);
    void StopTurn() {
        _rotationAngle = 0;
        _turning = false;
    }

    // Each shows a part in place of the one before. 0 removes it, and the id that is shown changes nothing.
    void RideMount(u16 mountID);
    /// 0 while the unit walks.
    u16 mountID() const { return _mountID; }
    void EquipWing(u16 wingID);
    void EquipWeapon(u16 weaponID);
    void EquipAperture(u32 apertureID);
    void EquipBallEffect(u32 ballID);
    void EquipShenHun(u32 shenHunID);

    void OnDestroyMount(bool clearMountID);
    void OnDestroyWing();
    void OnDestroyWeapon();
    void OnDestroyAperture();
    void OnDestroyBallEffect();
    void OnDestroyShenHunEffect();
    /// Removes the current clip, and the animator if the model has one.
    void OnDestroyAnim();

    // Fit the parts to a rider or a walker. Wings sit the same on both.
    void UpdateWeaponShow();
    void UpdateShenHunPos();
    void UpdateWingPos() {}

    /// Makes every skinned mesh under `obj` cast a shadow on the ground.
    static void AddShadow(const Ref<Node>& obj);
    bool hasShadow() const { return _hasShadow; }
    void SetAlpha(float value);
    /// Shows only what lies within a world rectangle.
    void SetClipRect(float x, float y, float width, float height);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void FindPlayers();
    void AdvanceTurn(float seconds);
    void MoveBallEffect(float seconds);
    Ref<Node> LoadBodyPart(ModelType kind, u32 id) const;
    void PlayOnMount(ActionType action);
    void SeatOnMount();
    void AttachWing();
    u32 fashionShape() const;

    // Read every frame by every unit, and mostly false: declared first, they fill the end of the component's first
    // cache line, which the scene has just read, so that a unit that neither turns nor floats a ball costs no more.
    bool _turning = false;        // _rotationAngle > 0
    bool _hasBallEffect = false;  // _ballEffect was set, and may have gone since
    float _rotationAngle = 0;     // of the whole turn; 0 when there is none
    float _curRotationAngle = 0;
    i32 _rotationDir = 1;
    Ref<Node> _ballEffect;

    Ref<gfx::ClipPlayer> _anim;
    Ref<gfx::Animator> _animator;
    std::string _clipName;
    Ref<BattleUnit> _owner;
    std::shared_ptr<BattleUnit> _keptUnit;
    bool _onlyShow = false;
    bool _hasShadow = false;

    Ref<Node> _wingBone;
    Ref<Node> _weaponBone;
    Ref<Node> _mountBone;
    bool _zforward = true;
    Vec3 _centerPos{};
    Vec3 _mountCenterPos{};

    u16 _wingID = 0;
    Ref<Node> _wingObj;
    u16 _mountID = 0;
    Ref<Node> _mountObj;
    u16 _weaponID = 0;
    Ref<Node> _weaponObj;
    u32 _apertureID = 0;
    Ref<Node> _apertureObj;
    u32 _ballID = 0;
    u32 _shenHunID = 0;
    Ref<Node> _shenHunObj;
};

}  // namespace ombrix
