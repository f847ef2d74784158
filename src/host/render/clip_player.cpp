/*
 * Keeps clips by name and drives a single playback by the frame time multiplied by `speed`. Both
 * forms of `Play` end in `PlayClip`, and a playback that still holds a clip when the node is shown
 * again is not started anew.
 */
#include "host/render/clip_player.h"

#include "host/assets/assets.h"
#include "host/scene/scene.h"

namespace ombrix::gfx {

OMBRIX_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(ClassBuilder<ClipPlayer> type) {
    type.Property("clip", &ClipPlayer::clip).Property("speed", &ClipPlayer::speed);
}

void ClipPlayer::AddClip(AnimationClipPtr added, std::string name) {
    if (added) _clips.insert_or_assign(std::move(name), std::move(added));
}

void ClipPlayer::RemoveClip(AnimationClipPtr removed) {
    // One clip may be stored under several names.
    std::erase_if(_clips, [&](const auto& entry) { return entry.second == removed; });
    if (clip == removed) clip = nullptr;
    if (_playback.clip() == removed) Stop();
}

AnimationClipPtr ClipPlayer::GetClip(std::string_view name) const {
    const auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : found->second;
}

void ClipPlayer::OnEnable() {
    if (!_playback.clip()) Play();
}

void ClipPlayer::OnFrame() {
    // Every node that the clip moves revises this one too; wanted soon, and seldom in cache with thousands of units.
    __builtin_prefetch(&node(), 1);
    _playback.Advance(Scene::Inst().deltaTime() * speed);
}

bool ClipPlayer::PlayClip(const AnimationClipPtr& wanted) {
    if (!wanted) return false;
    // A clip that has finished fails this test and starts over.
    if (wanted == _playback.clip() && isPlaying()) return true;

    _playback.Start(node(), wanted);
    // Poses the node at once, not only when the next frame advances.
    _playback.Advance(0);
    return true;
}

}  // namespace ombrix::gfx
