#pragma once

#include "host/render/animation_clip.h"

namespace ombrix::gfx {

/// `Trigger` holds while the parameter is set, and clears it when the transition is taken.
OMBRIX_ENUM(Comparison, u8, Trigger, Equal, NotEqual, Greater, Less);

/// The state machines of an `Animator`. Parameters are numbers that start at 0; false and true are 0 and 1.
class AnimatorController final : public Asset {
public:
    static constexpr std::string_view kKind = "controller";
    static std::shared_ptr<AnimatorController> Decode(std::span<const u8> payload);

    struct Condition {
        std::string parameter;
        Comparison comparison = Comparison::Trigger;
        float value = 0;

        void Fields(auto& io) { io(parameter, comparison, value); }
    };

    /// Taken once its state has played `exitTime` passes and all its conditions hold.
    struct Transition {
        std::string target;
        float exitTime = 0;
        std::vector<Condition> conditions;

        void Fields(auto& io) { io(target, exitTime, conditions); }
    };

    struct State {
        std::string name;
        std::string tag;
        AnimationClip clip;
        std::vector<Transition> transitions;

        void Fields(auto& io) { io(name, tag, clip, transitions); }
    };

    /// Starts in its first state. Later layers pose over earlier ones.
    struct Layer {
        std::string name = "Base Layer";
        std::vector<State> states;

        void Fields(auto& io) { io(name, states); }
    };

    std::vector<Layer> layers;

    std::shared_ptr<Asset> Copy() const override { return std::make_shared<AnimatorController>(*this); }
    void Fields(auto& io) { io(layers); }
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace ombrix::gfx
