/*
 * Plays animations in two ways: as a clip loaded for one player, or as a state of an animator.
 */
#include "game/battle/model_actions.h"

#include "engine/core/engine_object_extension.h"
#include "engine/res/res_manager.h"
#include "host/render/animator.h"
#include "host/render/clip_player.h"

namespace ombrix {

void PlayClip(gfx::ClipPlayer& player, const std::string& path, std::string_view name) {
    // Has to come first, since the next line overwrites the handle by which the old clip is
    // released.
    ReleaseClip(player);
    player.clip = ResManager::Inst().LoadRes<gfx::AnimationClip>(ResType::Animation, path, true);
    player.AddClip(player.clip, std::string(name));
    player.Play(name);
}

void ReleaseClip(const Ref<gfx::ClipPlayer>& player) {
    if (!player || !player->clip) return;
    const gfx::AnimationClipPtr clip = player->clip;
    // The player lets go of the clip before it is destroyed.
    player->RemoveClip(clip);
    EngineObjectExtension::DestroyRes(clip);
}

void PlayState(gfx::Animator& animator, std::string_view name) {
    if (!animator.running()) return;
    animator.Play(name);
    // A step of zero time applies the new state's pose at once.
    animator.Update(0);
}

}  // namespace ombrix
