#include "engine/core/engine_object_extension.h"
#include "engine/res/res_manager.h"
#include "engine/time/ombrix_time.h"
#include "engine/unit/model_component.h"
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

/// Behind the unit's shoulder.
Vec3 PlayerUnit::SpiritHome() const {
    const Node& body = *transform();
    const Ref<ModelComponent> model = body.Get<ModelComponent>();
    const float behind = FacesForward(body) ? -kHoverOffset : kHoverOffset;
    const float height = model ? model->mountCenterPos.y : kHoverOffset;
    return body.position() + body.forward() * behind + body.up() * height;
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
