#pragma once

#include <string>

#include "engine/core/format.h"
#include "game/types/battle_enums.h"

namespace ombrix {

/// The object template of a model: "Models/Mounts/3".
inline std::string ModelPath(ModelType kind, const Value& name) {
    return Format("Models/{0}/{1}", EnumName(kind), name);
}

/// The folder of a model's clips, to which an action's name is appended: "Mounts/AnimClips/3/".
inline std::string ClipFolder(ModelType kind, const Value& name) {
    return Format("{0}/AnimClips/{1}/", EnumName(kind), name);
}

}  // namespace ombrix
