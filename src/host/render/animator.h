#pragma once

#include <map>

#include "host/render/animator_controller.h"

namespace ombrix::gfx {

/// The name of an animator's state, tag or parameter, given as text or as its hash.
struct AnimatorName {
    i32 hash = 0;

    AnimatorName(i32 nameHash) : hash(nameHash) {}
    AnimatorName(u32 nameHash) : hash(static_cast<i32>(nameHash)) {}
    AnimatorName(std::string_view text);
    AnimatorName(const std::string& text) : AnimatorName(std::string_view(text)) {}
    AnimatorName(const char* text) : AnimatorName(std::string_view(text)) {}
};

struct AnimatorStatus {
    /// Of "Layer name.State name".
    i32 pathHash = 0;
    i32 stateHash = 0;
    i32 tagHash = 0;
    /// Passes through the state's clip so far; it keeps growing after the end, looping or not.
    float normalizedTime = 0;
    bool loop = false;
};

/// Runs a controller's state machines on its node's tree. States change at once, without blending.
class Animator final : public Component {
public:
    static void Describe(ClassBuilder<Animator> type);
    /// 0 for the empty text.
    static i32 HashOf(std::string_view text) { return AnimatorName(text).hash; }

    float speed = 1;

    const AnimatorControllerPtr& controller() const { return _controller; }
    /// Clears the parameters and puts every layer in its first state.
    void SetController(AnimatorControllerPtr controller);

    /// Enters the state of that short or full name; one that is playing already goes on. False when no layer has it.
    bool Play(AnimatorName state);
    /// Moves on by that time, poses the nodes and takes the transitions that are due. The frame calls it.
    void Update(float seconds);

    int layerCount() const { return static_cast<int>(_layers.size()); }
    /// All zero for a layer that does not exist.
    AnimatorStatus GetStatus(int layer = 0) const;

    void SetBool(AnimatorName name, bool value) { _parameters[name.hash] = value ? 1 : 0; }
    void SetInteger(AnimatorName name, i32 value) { _parameters[name.hash] = value; }
    void SetFloat(AnimatorName name, float value) { _parameters[name.hash] = value; }
    /// Moves towards the value, most of the way within `dampTime`.
    void SetFloat(AnimatorName name, float value, float dampTime, float deltaTime);
    void SetTrigger(AnimatorName name) { SetBool(name, true); }
    void ResetTrigger(AnimatorName name) { SetBool(name, false); }
    bool GetBool(AnimatorName name) const { return ValueOf(name) != 0; }
    i32 GetInteger(AnimatorName name) const;
    float GetFloat(AnimatorName name) const { return static_cast<float>(ValueOf(name)); }

private:
    struct LayerRun {
        size_t state = 0;
        Playback playback;
    };

    void OnStarted() override { Update(0); }
    void OnFrame() override;
    void Enter(size_t layer, size_t state);
    bool PlayOn(size_t layer, AnimatorName state, bool restart);
    void TakeDueTransition(size_t layer);
    bool Holds(const AnimatorController::Condition& condition) const;
    double ValueOf(AnimatorName name) const;

    AnimatorControllerPtr _controller;
    std::vector<LayerRun> _layers;
    std::map<i32, double> _parameters;
};

}  // namespace ombrix::gfx
