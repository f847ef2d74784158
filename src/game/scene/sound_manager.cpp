/*
 * Turns a sound's group, type and skill id into a resource name, loads it as a node and readies an
 * audio source on it. Play calls GetAudioSource, which calls LoadSoundObject. The loaded nodes
 * stay in a music slot, a voice slot or a list for the rest, which is how the mute calls reach
 * sounds that are already playing.
 */
#include "game/scene/sound_manager.h"

#include "engine/core/engine_object_extension.h"
#include "engine/core/format.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/sound_component.h"
#include "game/view/ui/ui_manager.h"
#include "host/audio/audio_source.h"
#include "host/base/numbers.h"
#include "host/render/camera.h"

namespace ombrix {
namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kFullVolumeDistance = 60;
constexpr float kSilentDistance = 1'000;

std::string ResourceName(SoundGroup group, SoundType type, u32 id) {
    // The id counts for the Skill group alone. An id without a row falls through to the last line
    // and is named after its type.
    if (const DCSkill* skill = group == SoundGroup::Skill ? DataConfigFactory::GetSkill(id) : nullptr) {
        return skill->soundRes.empty() ? "Skill@CommonAttack" : skill->soundRes;
    }
    // An attack shout is the character's voice line.
    if (group == SoundGroup::Attack) return Format("NPC@{0}", EnumName(type));
    return Format("{0}@{1}", EnumName(group), EnumName(type));
}

bool IsMutedByPlayer(SoundType type) {
    const Ref<PlayerUnit> player = MainPlayer();
    // BgmMax itself is exempt. Its place in the enum decides which setting a type obeys, so a new
    // type must go on the proper side of it.
    if (!player || type == SoundType::BgmMax) return false;
    return player->IsSettingOn(type < SoundType::BgmMax ? ClientSaveType::CloseVoice
                                                        : ClientSaveType::CloseSoundEffect);
}

void Mute(const Ref<Node>& sound, bool mute) {
    if (const Ref<AudioSource> source = NodeAs<AudioSource>(sound)) source->mute = mute;
}

}  // namespace

void SoundManager::Play(SoundGroup group, SoundType type, u32 id, bool isLoop, Callback callback) {
    const Ref<AudioSource> source = GetAudioSource(group, type, id);
    // The callback goes with the sound here: when nothing can play, it is not scheduled.
    if (!source || !source->clip || !source->running()) return;
    if (!callback.empty()) {
        // A length of 2.5 becomes 2500. The delay rests on the clip alone, so muting or looping
        // does not change it.
        TimerManager::Inst().AddListener(std::move(callback), SaturateCast<u32>(source->clip->length() * 1000), 1);
    }
    source->mute = IsMutedByPlayer(type);
    source->loop = isLoop;
    source->Play();
}

Ref<AudioSource> SoundManager::GetAudioSource(SoundGroup group, SoundType type, u32 id) {
    const Ref<Node> sound = LoadSoundObject(group, ResourceName(group, type, id));
    const Ref<SoundComponent> component = NodeAs<SoundComponent>(sound);
    if (!component) return {};

    // The loaded resource brings its clip in a SoundComponent; the source that plays it is added
    // if the node has none.
    const Ref<AudioSource> source = sound->GetOrAdd<AudioSource>();
    source->clip = component->clip;
    source->volume = group == SoundGroup::Bgm ? kMusicVolume : 1;
    source->ignoresMasterVolume = false;
    source->spatialShare = 1;
    source->minDistance = kFullVolumeDistance;
    source->maxDistance = kSilentDistance;
    source->falloff = AudioFalloff::Linear;
    return source;
}

Ref<Node> SoundManager::LoadSoundObject(SoundGroup group, const std::string& name) {
    if (group == SoundGroup::Bgm || group == SoundGroup::NPC) {
        Ref<Node>& current = group == SoundGroup::Bgm ? _bgmSoundObj : _npcSourceObj;
        // The old sound goes before the new one loads, so merely asking for a source ends the
        // current music or voice, even if the load then yields nothing.
        EngineObjectExtension::DestroyRes(current);
        current = GameResManager::Inst().LoadSound(name);
        return current;
    }
    // Entries whose node is gone are swept out at the next load, which keeps the list from growing
    // with finished sounds.
    std::erase_if(_soundSet, [](const Ref<Node>& sound) { return !sound; });
    return _soundSet.emplace_back(GameResManager::Inst().LoadSound(name));
}

void SoundManager::SetBgmMute(bool mute) {
    // Reaches the current music only; Play sets the mute of the next piece from the player's
    // settings.
    Mute(_bgmSoundObj, mute);
}

void SoundManager::SetSoundEffectMute(bool /*mute*/) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    const bool mute = player->IsSettingOn(ClientSaveType::CloseSoundEffect);

    // The buttons play their clicks through sources on the UI camera that have no clip of their own.
    if (const Ref<Node> uiCamera = UIManager::Inst().GetUICamera().node()) {
        for (const Ref<AudioSource>& source : uiCamera->GetAll<AudioSource>()) {
            // A source with a clip is passed over here. These are silenced by volume, not by the
            // mute flag.
            if (!source->clip) source->volume = mute ? 0 : 1;
        }
    }
    for (const Ref<Node>& sound : _soundSet) Mute(sound, mute);
    Mute(_npcSourceObj, mute);
}

}  // namespace ombrix
