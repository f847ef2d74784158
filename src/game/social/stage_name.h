#pragma once

#include <optional>
#include <string>

#include "engine/core/format.h"
#include "game/data/data_config_factory.h"

namespace ombrix {

/// A field stage as chat and mail name it: its name, then "chapter-section". Nothing for an unknown stage.
inline std::optional<std::string> StageName(Key16 index) {
    const DCSceneRule* stage = DataConfigFactory::GetSceneRule(SceneRuleType::PassLevel, index);
    if (!stage) return std::nullopt;
    return Format("{0}{1}-{2}", stage->name, stage->chapter, stage->section);
}

}  // namespace ombrix
