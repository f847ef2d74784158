#pragma once

#include "host/render/animator_controller.h"
#include "pack/recipes/recipe.h"

namespace ombrix::pack {

/// The clips and controllers of models/*.clips. They name bones and move them from where they rest, so they are fitted
/// to each model that uses them.
class ClipLibrary {
public:
    struct Clip {
        gfx::AnimationClip animation;
        /// How far and which way it is meant to carry its model, for the clip table.
        float distance = 0;
        i32 direction = 0;
    };
    using Clips = std::map<std::string, Clip>;

    explicit ClipLibrary(Job& job);

    /// The clips of the sets that a model's `clips` lists, by action; an earlier set wins.
    Clips ClipsFor(const Line& model, const TemplateDraft& rig) const;
    gfx::AnimatorController ControllerFor(const Line& model, const std::string& name, const Clips& clips) const;

private:
    /// By set, then by action.
    std::map<std::string, std::map<std::string, Line>> _sets;
    std::map<std::string, Line> _controllers;
};

}  // namespace ombrix::pack
