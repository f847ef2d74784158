/*
 * Registers the lifetime component and binds its field to the property name "time".
 */
#include "game/battle/skill_time_component.h"

namespace ombrix {

OMBRIX_COMPONENT(SkillTimeComponent);

void SkillTimeComponent::Describe(ClassBuilder<SkillTimeComponent> type) {
    type.Property("time", &SkillTimeComponent::time);
}

}  // namespace ombrix
