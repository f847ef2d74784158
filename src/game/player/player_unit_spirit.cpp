#include <cmath>

#include "engine/core/engine_object_extension.h"
#include "engine/res/res_manager.h"
#include "engine/time/ombrix_time.h"
#include "engine/unit/model_component.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/model_paths.h"
#include "game/player/player_unit.h"
#include "host/render/animator.h"
#include "host/render/clip_player.h"

namespace ombrix {
namespace {

// In world units.
constexpr float kHoverOffset = 0.5f;
constexpr float kRestDistance = 0.3f;
constexpr float kJumpDistance = 2.0f;
/// A unit whose way ahead runs less than this along the screen faces up or down it.
constexpr float kFacingAcross = 0.25f;
/// The share of the gap that a spirit would close in a second.
constexpr float kCatchUpRate = 5.0f;

void PlayStand(Node& spirit, u32 spiritID) {
    const std::string state(EnumName(ActionType::Stand));
    if (const Ref<gfx::Animator> animator = spirit.GetInChildren<gfx::Animator>()) {
        animator->Play(state);
        return;
    }

    const Ref<gfx::ClipPlayer> player = spirit.GetInChildren<gfx::ClipPlayer>();
    if (!player) return;
    const std::string path = Format(kSpiritClip, spiritID, state);
    player->clip = ResManager::Inst().LoadRes<gfx::AnimationClip>(ResType::Animation, path, false);
    if (!player->clip) return;
    player->AddClip(player->clip, state);
    player->Play();
}

}  // namespace

void PlayerUnit::OnDestroy() {
    BattleUnit::OnDestroy();
    OnDestroySpirit();
}

void PlayerUnit::CreateSpirit(u32 spiritID) {
    if (spiritID == 0 || spiritID == _spiritID || !transform()) return;

    OnDestroySpirit();
    _spiritObj = ResManager::Inst().LoadRes<Node>(ResType::Prefab, Format(kSpiritModel, spiritID), true);
    if (!_spiritObj) return;

    PlayStand(*_spiritObj, spiritID);
    _spiritID = spiritID;
    _spiritObj->SetPosition(SpiritHome());
    AlignSpirit();
}

void PlayerUnit::SetSpiritShow(bool show) {
    EngineObjectExtension::Show(_spiritObj, show);
}

/// Behind the unit's shoulder, beside it on the screen: on the side it turns its back to as it walks along the screen,
/// and on its right when it faces up or down the screen, as every unit does in battle, where a step back would only
/// lift the spirit onto its head.
Vec3 PlayerUnit::SpiritHome() const {
    const Node& body = *transform();
    const Ref<ModelComponent> model = body.Get<ModelComponent>();
    const float away = FacesForward(body) ? -body.forward().x : body.forward().x;
    const float across = std::abs(away) > kFacingAcross ? std::copysign(kHoverOffset, away) : kHoverOffset;
    // Over a rider's shoulder, which is over the saddle's middle; beside the shoulder of one on foot, at its middle,
    // below a head as large as the heroes' are.
    const bool rides = component() && component()->mountID() != 0;
    const float height = !model ? kHoverOffset : rides ? model->mountCenterPos.y : model->centerPos.y;
    return body.position() + Vec3(across, 0, 0) + body.up() * height;
}

void PlayerUnit::AlignSpirit() {
    _spiritObj->SetLocalRotation(transform()->localRotation());
    if (!FacesForward(*_spiritObj)) _spiritObj->Rotate({0, 1, 0}, 180);
}

void PlayerUnit::UpdateSpiritMove() {
    if (!_spiritObj || !_spiritObj->active() || !transform()) return;

    const Vec3 from = _spiritObj->position();
    const float distance = glm::distance(Vec2(from), Vec2(position()));
    if (distance > kJumpDistance) {
        _spiritObj->SetPosition(SpiritHome());
    } else if (distance > kRestDistance) {
        const Vec2 step = Vec2(SpiritHome() - from) * (OmbrixTime::deltaTime() * kCatchUpRate);
        _spiritObj->SetPosition(from + Vec3(step, 0));
        AlignSpirit();
    }
}

void PlayerUnit::UpdateSpiritPos() {
    if (!_spiritObj || !transform()) return;
    _spiritObj->SetPosition(position() - transform()->forward() * 0.4f + Vec3(0.3f, 0.3f, 0));
    _spiritObj->SetLocalRotation(transform()->localRotation());
}

void PlayerUnit::OnDestroySpirit() {
    const Ref<Node> spirit = std::exchange(_spiritObj, {});
    _spiritID = 0;
    if (!spirit) return;

    // An animator goes with its node, but the clip was loaded by itself.
    if (const Ref<gfx::ClipPlayer> player = spirit->GetInChildren<gfx::ClipPlayer>(); player && player->clip) {
        const gfx::AnimationClipPtr clip = player->clip;
        player->RemoveClip(clip);
        EngineObjectExtension::DestroyRes(clip);
    }
    EngineObjectExtension::DestroyRes(spirit);
}

}  // namespace ombrix
