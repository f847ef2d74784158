/*
 * Keeps one condition per prompt type in a single array, which `Conditions` objects fill and
 * `ConditionOf` reads.
 */
#include "game/social/prompts/prompt_condition.h"

#include "game/social/prompt_manager.h"

namespace ombrix::prompt {
namespace {

Condition& SlotOf(PromptType type) {
    // Being local, the array is built on first use, so `Conditions` objects can fill it during
    // static initialisation in whichever order their files run.
    static std::array<Condition, kPromptTypeCount> conditions;
    return conditions.at(static_cast<size_t>(type));
}

}  // namespace

Conditions::Conditions(std::initializer_list<std::pair<PromptType, Condition>> conditions) {
    for (const auto& [type, condition] : conditions) SlotOf(type) = condition;
}

const Condition& ConditionOf(PromptType type) {
    return SlotOf(type);
}

}  // namespace ombrix::prompt
