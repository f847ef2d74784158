/*
 * Builds the model preview of a panel: it loads the prefab, fits it to the holder node, adjusts
 * its particles and starts the standing clip. Placement comes before the particles, which copy the
 * layer that the model gets there. For a monster or a pet a temporary unit is made as well, and
 * the model's component is given it to keep.
 */
#include "engine/res/res_manager.h"
#include "engine/unit/model_component.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/model_paths.h"
#include "game/player/pet_unit.h"
#include "game/scene/monster_unit.h"
#include "host/render/figure.h"
#include "host/render/particle_system.h"

namespace ombrix {
namespace {

/// How a model wants to be shown in a panel.
struct PreviewFit {
    float scale = 1;
    float offsetY = 0;
    // 0 leaves the particles at their own size.
    float particleScale = 0;
};

PreviewFit FitOf(const Node& model, ModelType resType) {
    const auto description = model.Get<ModelComponent>();
    // A model without a description is shown at scale 1 with no offset. A `showScale` of 0 is read
    // as 1 too, or the model would shrink to nothing.
    if (!description) return {};
    return {
        .scale = description->showScale != 0 ? description->showScale : 1,
        .offsetY = resType != ModelType::Characters ? description->offsetY : 0,
        .particleScale = description->particleScale,
    };
}

/// The holder's local scale becomes the model's size in the world, which undoes the small scale of the UI's root.
void PlaceUnder(Node& holder, Node& model, const PreviewFit& fit) {
    // Set before attaching, which keeps the world size: a holder scale of 100 and a fit of 1.5
    // give 150, whatever the scale of the holder's parents.
    model.SetLocalScale(holder.localScale() * fit.scale);
    model.SetLocalEulerAngles(holder.localEulerAngles() + Vec3(0, FacesForward(model) ? 0 : 180, 0));
    model.SetParent(holder, Keep::World);
    // Has to follow `SetParent`, which keeps the world position and would leave the model away
    // from the holder.
    model.SetLocalPosition({0, fit.offsetY, 0});

    model.SetLayer(holder.layer());
    for (const auto& mesh : model.GetAllInChildren<gfx::CutoutRenderer>()) mesh->node().SetLayer(holder.layer());
}

void FitParticles(Node& model, const PreviewFit& fit, bool show) {
    for (const auto& particles : model.GetAllInChildren<gfx::ParticleSystem>()) {
        if (!show) {
            particles->SetActive(false);
            continue;
        }
        particles->node().SetLayer(model.layer());
        particles->sortingOrder = 0;
        // Other scaling modes keep their start size. With a particle scale of 0.5 and a model
        // scale of 2 the factor is 1, so the size stays as it was.
        if (fit.particleScale != 0 && particles->scalingMode == gfx::ParticleScaling::Shape) {
            particles->startSize *= fit.particleScale * fit.scale;
        }
    }
}

}  // namespace

// Gives null for other types, and the preview is then built without a unit.
std::shared_ptr<BattleUnit> BattleUnitManager::CreatePreviewUnit(BattleUnitType type, u16 templateID) {
    if (type == BattleUnitType::Monster) return CreateTempBattleUnit<MonsterUnit>(type, templateID);
    if (type == BattleUnitType::Pet) return CreateTempBattleUnit<PetUnit>(type, templateID);
    return nullptr;
}

Ref<Node> BattleUnitManager::CreateShowModel(Ref<Node> parentObj, BattleUnitType type, u32 templateID,
                                             std::string_view resName, ModelType resType, bool showParticle) {
    if (!parentObj || resName.empty()) return {};

    const std::shared_ptr<BattleUnit> unit = CreatePreviewUnit(type, static_cast<u16>(templateID));
    // Without a preview unit, `Max` is passed on as it is.
    const ModelType kind = resType == ModelType::Max && unit ? ModelType::Attackers : resType;
    const Ref<Node> model = ResManager::Inst().LoadRes<Node>(ResType::Prefab, ModelPath(kind, resName), true);
    if (!model) return {};

    const PreviewFit fit = FitOf(*model, resType);
    PlaceUnder(*parentObj, *model, fit);
    FitParticles(*model, fit, showParticle);

    const auto component = model->Add<BattleUnitComponent>();
    // The unit is registered nowhere and the local pointer ends with this function, so the
    // component gets the shared pointer before `Init` gets the raw one.
    component->KeepUnit(unit);
    component->Init(unit.get(), true);
    component->PlayAction(ActionType::Stand, ClipFolder(kind, resName));
    return model;
}

}  // namespace ombrix
