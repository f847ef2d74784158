#pragma once

#include <string>
#include <string_view>

#include "host/base/enum.h"

namespace ombrix {

OMBRIX_ENUM(ResType, i32, Model, Animation, AnimEvent, Prefab, Shader, Scene, Font, AI, DataTable, Sound, Formation,
            BinaryCfg, UI);

/// The folder of each kind of resource.
namespace ResSettings {

inline constexpr std::string_view modelsRootPath = "Models/";
inline constexpr std::string_view animationsRootPath = "Animations/";
inline constexpr std::string_view prefabsRootPath = "Prefabs/";
inline constexpr std::string_view animEventRootPath = "AnimEvents/";  // below the prefabs
inline constexpr std::string_view shadersRootPath = "Shaders/";
inline constexpr std::string_view scenesRootPath = "Scenes/";
inline constexpr std::string_view fontsRootPath = "Fonts/";
inline constexpr std::string_view aiRootPath = "ExternalAIs/";
inline constexpr std::string_view dataTableRootPath = "DataCfgs/";
inline constexpr std::string_view soundsRootPath = "Sounds/";
inline constexpr std::string_view formationRootPath = "Formations/";
inline constexpr std::string_view binaryCfgRootPath = "BinaryCfgs/";
inline constexpr std::string_view uiPath = "UI/";

/// The full path: the kind's folder, if it has one, then `path`.
std::string GetPathByType(ResType type, std::string_view path);

}  // namespace ResSettings
}  // namespace ombrix
