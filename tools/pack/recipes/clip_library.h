#pragma once

#include "host/render/animator_controller.h"
#include "pack/recipes/recipe.h"

namespace ombrix::pack {

/// The clips and controllers of models/*.clips. They name bones and move them from where they rest, so they are fitted
/// to each model that uses them.
class ClipLibrary {
public:
    using Clips = std::map<std::string, gfx::AnimationClip>;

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
