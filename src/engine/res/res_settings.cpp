#include "engine/res/res_settings.h"

namespace ombrix::ResSettings {
namespace {

std::string_view FolderOf(ResType type) {
    switch (type) {
        case ResType::Model: return modelsRootPath;
        case ResType::Animation: return animationsRootPath;
        case ResType::AnimEvent: return animEventRootPath;
        case ResType::Prefab: return prefabsRootPath;
        case ResType::Shader: return shadersRootPath;
        case ResType::Scene: return scenesRootPath;
        case ResType::Font: return fontsRootPath;
        case ResType::AI: return aiRootPath;
        case ResType::DataTable: return dataTableRootPath;
        case ResType::Sound: return soundsRootPath;
        case ResType::Formation: return formationRootPath;
        case ResType::BinaryCfg: return binaryCfgRootPath;
        case ResType::UI: return uiPath;
    }
    return {};
}

}  // namespace

std::string GetPathByType(ResType type, std::string_view path) {
    std::string fullPath(type == ResType::AnimEvent ? prefabsRootPath : "");
    fullPath += FolderOf(type);
    fullPath += path;
    return fullPath;
}

}  // namespace ombrix::ResSettings
