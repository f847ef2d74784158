#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/singleton.h"
#include "game/types/sound_enums.h"

namespace ombrix {

class AudioSource;

/// Plays every sound of the game under the player's mute settings. There is one piece of music and one voice line at a
/// time; other sounds end by themselves. A missing sound plays nothing.
class SoundManager : public OmbrixSingleton<SoundManager> {
public:
    /// `id` is the skill of a `Skill` sound. The callback runs after the clip's length.
    void Play(SoundGroup group, SoundType type, u32 id = 0, bool isLoop = false, Callback callback = {});
    void PlayBgm(SoundType bgmType) { Play(SoundGroup::Bgm, bgmType, 0, true); }
    void PlayNpcSound(SoundType type) { Play(SoundGroup::NPC, type); }
    /// A voice finishes its line even when its panel closes.
    void ClearNPCSound() {}

    void SetBgmMute(bool mute);
    /// Applies the player's saved setting, whatever the argument says.
    void SetSoundEffectMute(bool mute);

    /// Loads the sound and readies its source; empty when there is none.
    Ref<AudioSource> GetAudioSource(SoundGroup group, SoundType type, u32 id);

private:
    Ref<Node> LoadSoundObject(SoundGroup group, const std::string& name);

    Ref<Node> _npcSourceObj;
    Ref<Node> _bgmSoundObj;
    std::vector<Ref<Node>> _soundSet;
};

}  // namespace ombrix
