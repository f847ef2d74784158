#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "game/social/prompt_manager.h"

namespace ombrix {

/// A node of the red-dot tree. A request goes down from a root to the node that it names and sweeps over all below
/// that one; each node on the way is then recomputed from its children and its own condition.
struct PromptNode {
    PromptNode(PromptType type, std::vector<PromptNode> children = {});

    bool Holds(PromptType request) const { return subtree.test(static_cast<size_t>(request)); }

    PromptType type;
    std::vector<PromptNode> children;
    std::bitset<kPromptTypeCount> subtree;  // its own type and all below it

    std::optional<OpenFuncType> gate;  // while that is locked, this value and those below it stay as they are
    bool lightsParent = true;
    bool joinsSweeps = true;  // else only a request for itself evaluates it
    bool startsSweep = true;  // else a request for itself leaves its children alone
};

/// The root above a type; null for a type that cannot be requested.
const PromptNode* PromptRootOf(PromptType type);

}  // namespace ombrix
