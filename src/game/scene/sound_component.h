#pragma once

#include "engine/core/engine_component.h"
#include "host/audio/audio_clip.h"

namespace ombrix {

/// The clip of a sound template.
class SoundComponent : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<SoundComponent> type);

    AudioClipPtr clip;
    float maxVolume = 1;
};

}  // namespace ombrix
