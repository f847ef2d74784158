#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "game/types/prompt_type.h"

// How conditions plug into the red-dot tree. Each file of conditions lists its own, once, at its end:
//
//     const prompt::Conditions kConditions{
//         {PromptType::SkillTab, &SkillTab},
//         {PromptType::GemTab, [] { return EquipFoundry(NumericalType::GemstoneLevel); }},
//     };
//
// The tree looks after the gates of groups and the selection of children, and runs a condition only while there is a
// main player. The condition of a node with children is its own term: it lights the node besides them.
// Checks that panels call for a single item are plain functions of this namespace, in their file's own header.
namespace ombrix::prompt {

/// Lit or not; `kUnchanged` leaves the value as it was, as a locked function does.
using Verdict = std::optional<bool>;
constexpr Verdict kUnchanged = std::nullopt;

using Condition = std::function<Verdict()>;

/// Files conditions under their types, each in place of any earlier one.
struct Conditions {
    Conditions(std::initializer_list<std::pair<PromptType, Condition>> conditions);
};

/// Empty for a type without one.
const Condition& ConditionOf(PromptType type);

}  // namespace ombrix::prompt
