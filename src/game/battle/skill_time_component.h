#pragma once

#include "engine/core/engine_component.h"

namespace ombrix {

/// How long a skill's effect object lives. Set by the effect's template.
class SkillTimeComponent : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<SkillTimeComponent> type);

    /// Milliseconds at battle speed 1; 0 is until the effect is cleared.
    u32 time = 0;
};

}  // namespace ombrix
