/*
 * Runs one `Playback` per controller layer and moves it between states. `Update` advances a
 * layer's clip first and then looks for a transition, so exit times are tested against the new
 * time. States and parameters are matched by hash, and the layers share one map of parameters,
 * triggers included.
 */
#include "host/render/animator.h"

#include "host/assets/assets.h"
#include "host/assets/payload.h"
#include "host/base/numbers.h"
#include "host/scene/scene.h"

namespace ombrix::gfx {
namespace {

i32 FullPathHash(const AnimatorController::Layer& layer, const AnimatorController::State& state) {
    return Animator::HashOf(layer.name + '.' + state.name);
}

}  // namespace

OMBRIX_ASSET_KIND(AnimatorController);
OMBRIX_COMPONENT(Animator);

AnimatorControllerPtr AnimatorController::Decode(std::span<const u8> payload) {
    return std::make_shared<AnimatorController>(FromPayload<AnimatorController>(payload));
}

AnimatorName::AnimatorName(std::string_view text) {
    constexpr u32 kPrime = 16777619;
    // Unsigned, so that the product wraps around instead of overflowing. The cast to u8 below
    // keeps bytes above 127 from spreading their sign into the upper bits. "a" alone gives 97.
    u32 mixed = 0;
    for (const char letter : text) mixed = (mixed * kPrime) ^ static_cast<u8>(letter);
    hash = static_cast<i32>(mixed);
}

void Animator::Describe(ClassBuilder<Animator> type) {
    type.Property("controller", &Animator::SetController).Property("speed", &Animator::speed);
}

void Animator::SetController(AnimatorControllerPtr controller) {
    // Discarding a playback does not restore its nodes, so each is stopped before the layers are
    // replaced.
    for (LayerRun& layer : _layers) layer.playback.Stop();
    _controller = std::move(controller);
    _layers.assign(_controller ? _controller->layers.size() : 0, {});
    _parameters.clear();
}

bool Animator::Play(AnimatorName state) {
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        if (PlayOn(layer, state, false)) return true;
    }
    return false;
}

void Animator::Update(float seconds) {
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        if (_controller->layers[layer].states.empty()) continue;
        // The first state is entered only now: a template sets the controller before the bones below exist.
        if (!_layers[layer].playback.clip()) Enter(layer, 0);
        _layers[layer].playback.Advance(seconds * speed);
        // Takes one transition at most. The new state starts at time 0: whatever the old clip ran
        // past its exit time is not carried over.
        TakeDueTransition(layer);
    }
}

AnimatorStatus Animator::GetStatus(int layer) const {
    // Before the first update a layer already reads as state 0 at time 0, so the status names the
    // first state although nothing is posed yet.
    const LayerRun* run = At(_layers, layer);
    const auto* state = run ? At(_controller->layers[layer].states, run->state) : nullptr;
    if (!state) return {};
    return {FullPathHash(_controller->layers[layer], *state), HashOf(state->name), HashOf(state->tag),
            run->playback.normalizedTime(), state->clip.loops};
}

void Animator::SetFloat(AnimatorName name, float value, float dampTime, float deltaTime) {
    // With a `dampTime` of 0.1 and a step of 0.1 the share is 0.5, so 0 moves to 5 on the way to
    // 10. Without damping the value is set at once.
    const float share = dampTime > 0 ? Ratio(deltaTime, dampTime + deltaTime) : 1;
    SetFloat(name, std::lerp(GetFloat(name), value, share));
}

i32 Animator::GetInteger(AnimatorName name) const {
    return SaturateCast<i32>(ValueOf(name));
}

void Animator::OnFrame() {
    Update(Scene::Inst().deltaTime());
}

void Animator::Enter(size_t layer, size_t state) {
    _layers[layer].state = state;
    // The pointer shares ownership of the whole controller while pointing at the clip inside it,
    // so the clip outlives a change of `_controller` for as long as the playback holds it.
    _layers[layer].playback.Start(node(), {_controller, &_controller->layers[layer].states[state].clip});
    // Poses the nodes at once; `Start` has just put them back in the rest pose.
    _layers[layer].playback.Advance(0);
}

bool Animator::PlayOn(size_t layer, AnimatorName state, bool restart) {
    const AnimatorController::Layer& machine = _controller->layers[layer];
    for (size_t i = 0; i < machine.states.size(); ++i) {
        const AnimatorController::State& candidate = machine.states[i];
        if (state.hash != HashOf(candidate.name) && state.hash != FullPathHash(machine, candidate)) continue;

        // A playback without a clip counts as finished, so `Play` before the first update enters
        // even state 0. Transitions pass `restart`, so one that targets its own state starts it
        // over.
        if (restart || i != _layers[layer].state || _layers[layer].playback.finished()) Enter(layer, i);
        return true;
    }
    return false;
}

void Animator::TakeDueTransition(size_t layer) {
    const LayerRun& run = _layers[layer];
    for (const auto& transition : _controller->layers[layer].states[run.state].transitions) {
        // Measured in passes: 0.75 waits for three quarters of the clip. As the time keeps
        // growing, a looping state meets it in later passes as well.
        if (run.playback.normalizedTime() < transition.exitTime) continue;
        // Without conditions this holds, and the exit time alone decides.
        if (!std::ranges::all_of(transition.conditions, [this](const auto& test) { return Holds(test); })) continue;

        // Only the transition taken uses up its triggers; until then they stay set. A later layer
        // in the same update no longer sees them.
        for (const auto& condition : transition.conditions) {
            if (condition.comparison == Comparison::Trigger) ResetTrigger(condition.parameter);
        }
        PlayOn(layer, transition.target, true);
        // `run` now refers to the new state, while the loop still walks the old one's transitions.
        return;
    }
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const double value = ValueOf(condition.parameter);
    switch (condition.comparison) {
        case Comparison::Trigger: return value != 0;
        case Comparison::Equal: return value == condition.value;
        case Comparison::NotEqual: return value != condition.value;
        case Comparison::Greater: return value > condition.value;
        case Comparison::Less: return value < condition.value;
    }
    return false;
}

double Animator::ValueOf(AnimatorName name) const {
    // A parameter that was never set reads as 0, so it passes a test for equality with 0. A double
    // holds each i32 and float exactly.
    const auto found = _parameters.find(name.hash);
    return found == _parameters.end() ? 0 : found->second;
}

}  // namespace ombrix::gfx
