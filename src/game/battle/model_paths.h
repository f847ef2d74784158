#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "game/types/battle_enums.h"

namespace ombrix {

// Object templates of models, by the model's id or shape.
inline constexpr std::string_view kCharacterModel = "Models/Characters/{0}";
inline constexpr std::string_view kAttackerModel = "Models/Attackers/{0}";
inline constexpr std::string_view kSpiritModel = "Models/Spirits/{0}";

// Clip folders of units, to which an action's name is appended.
inline constexpr std::string_view kCharacterClips = "Characters/AnimClips/{0}/";
inline constexpr std::string_view kAttackerClips = "Attackers/AnimClips/{0}/";

// Clips of the parts that a unit wears: the id, then the action's name.
inline constexpr std::string_view kSpiritClip = "Spirits/AnimClips/{0}/{1}";
inline constexpr std::string_view kMountClip = "Mounts/AnimClips/{0}/{1}";
inline constexpr std::string_view kWingClip = "Wings/AnimClips/{0}/{1}";

/// The object template of a model of any kind: "Models/Mounts/3".
inline std::string ModelPath(ModelType kind, const Value& name) {
    return Format("Models/{0}/{1}", EnumName(kind), name);
}

/// The clip folder of a model of any kind, to which an action's name is appended: "Mounts/AnimClips/3/".
inline std::string ClipFolder(ModelType kind, const Value& name) {
    return Format("{0}/AnimClips/{1}/", EnumName(kind), name);
}

}  // namespace ombrix
