#pragma once

#include <map>

#include "host/render/animation_clip.h"

namespace ombrix::gfx {

/// Plays named clips on its node's tree, one at a time.
class ClipPlayer final : public Component {
public:
    // First, so that what a frame reads lies in the cache line after the component's own flags: the speed, then the
    // playback's clock and its first binding.
    float speed = 1;

private:
    Playback _playback;

public:
    static void Describe(ClassBuilder<ClipPlayer> type);

    /// The current clip: the one `Play()` plays, and the one that starts by itself when the node is shown.
    AnimationClipPtr clip;

    /// Replaces a clip of the same name. Null is ignored.
    void AddClip(AnimationClipPtr added, std::string name);
    /// Forgets the clip under every name and as the current one, and stops it if it is playing.
    void RemoveClip(AnimationClipPtr removed);
    AnimationClipPtr GetClip(std::string_view name) const;

    /// Starts a clip and shows its first pose; one that is playing already goes on. False when there is no such clip.
    bool Play(std::string_view name) { return PlayClip(GetClip(name)); }
    bool Play() { return PlayClip(clip); }
    /// Back to the rest pose.
    void Stop() { _playback.Stop(); }
    bool isPlaying() const { return !_playback.finished(); }

private:
    void OnEnable() override;
    void OnFrame() override;
    bool PlayClip(const AnimationClipPtr& wanted);

    std::map<std::string, AnimationClipPtr, std::less<>> _clips;
};

}  // namespace ombrix::gfx
