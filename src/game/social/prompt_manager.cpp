/*
 * Computes the red dots' values by walking the prompt tree from the root of the requested type.
 * Children are evaluated before their parent, because the parent reads their stored values.
 * Reading or writing a value first checks whether the main player is still the role it belongs to,
 * and clears all values if not.
 */
#include "game/social/prompt_manager.h"

#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/social/prompts/prompt_condition.h"
#include "game/social/prompts/prompt_tree.h"

namespace ombrix {

void PromptManager::UpdatePrompt(PromptType type, bool needRefresh) {
    const PromptNode* root = PromptRootOf(type);
    if (root && MainPlayer()) Evaluate(*root, type, false);
    if (needRefresh) UpdateRedPoint();
}

void PromptManager::UpdatePrompts(std::span<const PromptType> types, bool needRefresh) {
    for (const PromptType type : types) UpdatePrompt(type, false);
    if (needRefresh && !types.empty()) UpdateRedPoint();
}

bool PromptManager::GetPromptVisible(PromptType type) {
    FollowMainPlayer();
    const auto index = static_cast<size_t>(type);
    return index < kPromptTypeCount && _promptDic.test(index);
}

void PromptManager::SetPromptVisible(PromptType type, bool visible) {
    FollowMainPlayer();
    _promptDic.set(static_cast<size_t>(type), visible);
}

// A reconnect builds a new unit for the same role, whose values still hold.
void PromptManager::FollowMainPlayer() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || player->playerID() == _playerID) return;
    _playerID = player->playerID();
    Reset();
}

// Until the requested node is reached, the walk enters just the children that hold it. From a node
// that starts sweeps, it goes on into the descendants that join them. A closed gate returns before
// anything below is visited, leaving the old values in place.
void PromptManager::Evaluate(const PromptNode& node, PromptType request, bool isSwept) {
    if (node.gate && !OpenFunction(*node.gate)) return;

    const bool sweeps = isSwept || (node.type == request && node.startsSweep);
    for (const PromptNode& child : node.children) {
        if (sweeps ? child.joinsSweeps : child.Holds(request)) Evaluate(child, request, sweeps);
    }
    Recompute(node);
}

// The node's own condition is asked when no child lights it. If that answers "unchanged", the
// children's false stands; without such children the stored value is kept.
void PromptManager::Recompute(const PromptNode& node) {
    prompt::Verdict verdict = prompt::kUnchanged;
    for (const PromptNode& child : node.children) {
        if (child.lightsParent) verdict = verdict.value_or(false) || GetPromptVisible(child.type);
    }

    const prompt::Condition& condition = prompt::ConditionOf(node.type);
    if (condition && !verdict.value_or(false)) {
        if (const prompt::Verdict own = condition()) verdict = own;
    }
    if (verdict) SetPromptVisible(node.type, *verdict);
}

}  // namespace ombrix
