#include "pack/recipes/recipe_steps.h"

namespace ombrix::pack {
namespace {

/// Adds a component with a single property when the line has the option for it.
void AddIfGiven(NodeSpec& node, const Line& line, const std::string& option, std::string type, std::string property) {
    const auto value = line.Take<std::string>(option, {});
    if (!value.empty()) node.components.push_back({std::move(type), {{std::move(property), value}}});
}

void PackEffect(Job& job, const Line& effect) {
    TemplateDraft draft("Prefabs/Effects/" + effect.words().front(), effect);
    AddIfGiven(draft.root(), effect, "life", "LifeTimeComponent", "lifeTime");
    AddIfGiven(draft.root(), effect, "time", "SkillTimeComponent", "time");

    // Callers set the root's transform, so the effect's own goes on a node below it.
    draft.Add("Emitters", effect);
    effect.RejectRest();
    for (const Line& emitter : effect.children) {
        NodeSpec& node = draft.Add("Emitters/" + emitter.words().front(), emitter);
        node.components.push_back(EmitterOf(emitter));
    }
    draft.Write(job);
}

}  // namespace

ComponentSpec EmitterOf(const Line& line) {
    const bool additive = line.Take("additive", false);
    ComponentSpec emitter{"ParticleSystem", line.TakeRest()};
    if (additive) emitter.settings.push_back({"shader", "Particles/Additive"});
    return emitter;
}

void PackEffects(Job& job) {
    for (const Line& effect : ReadRecipes(job, "effects", ".effect")) job.Attempt([&] { PackEffect(job, effect); });
}

}  // namespace ombrix::pack
