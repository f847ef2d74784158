#include <benchmark/benchmark.h>

#include "game/player/player_unit.h"
#include "game/social/prompt_manager.h"
#include "game/social/prompts/prompt_tree.h"
#include "veteran.h"

// Evaluating every red dot of the sandbox's veteran, and redrawing them, is to take under 2 ms.
namespace ombrix {
namespace {

/// The fewest requests that reach every node: the roots, and whatever a request above it leaves out.
void CollectRequests(const PromptNode& node, bool isSwept, std::vector<PromptType>& requests) {
    if (!isSwept) requests.push_back(node.type);
    for (const PromptNode& child : node.children) {
        CollectRequests(child, child.joinsSweeps && (isSwept || node.startsSweep), requests);
    }
}

void EveryRedDot(benchmark::State& state) {
    std::vector<PromptType> requests;
    for (size_t index = 0; index < kPromptTypeCount; ++index) {
        const auto type = static_cast<PromptType>(index);
        const PromptNode* root = PromptRootOf(type);
        if (root && root->type == type) CollectRequests(*root, false, requests);
    }

    // Without a role nothing would be evaluated at all.
    if (!MainPlayer()) return state.SkipWithError("the veteran did not sign in");

    PromptManager& prompts = PromptManager::Inst();
    for (auto _ : state) {
        for (const PromptType type : requests) prompts.UpdatePrompt(type, false);
        prompts.UpdateRedPoint();
    }

    int lit = 0;
    for (size_t index = 0; index < kPromptTypeCount; ++index)
        lit += prompts.GetPromptVisible(static_cast<PromptType>(index));
    state.counters["requests"] = static_cast<double>(requests.size());
    state.counters["lit"] = lit;
}

BENCHMARK(EveryRedDot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ombrix

int main(int argc, char** argv) {
    return ombrix::RunWithVeteran(argc, argv, ombrix::DisplayMode::None, {"login"});
}
