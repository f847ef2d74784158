/*
 * Registers the sound component and names its fields, so that they can be filled by name.
 */
#include "game/scene/sound_component.h"

#include "host/assets/assets.h"

namespace ombrix {

OMBRIX_COMPONENT(SoundComponent);

void SoundComponent::Describe(ClassBuilder<SoundComponent> type) {
    type.Property("clip", &SoundComponent::clip).Property("maxVolume", &SoundComponent::maxVolume);
}

}  // namespace ombrix
