#include "host/system/environment.h"
#include "pack/animations/animation_step.h"
#include "pack/art/art_step.h"
#include "pack/maps/map_step.h"
#include "pack/pack.h"
#include "pack/packaged_manifest.h"
#include "pack/recipes/recipe_steps.h"
#include "pack/tables/table_packer.h"
#include "pack/templates/template_step.h"

namespace ombrix::pack {
namespace {

using Step = void (*)(Job&);

/// In order: a step may load the resources of those before it, as templates do to check the assets they name.
const std::vector<Step> kSteps = {PackTableStep, PackPackagedManifest, PackArt,  PackModels,    PackEffects,
                                  PackSounds,    PackTemplates,        PackMaps, PackAnimations};

}  // namespace

void PackAll(Job& job) {
    sys::Environment::SetContentFolder(job.outputFolder());
    for (const Step step : kSteps) job.Attempt([&] { step(job); });
    job.Finish();
}

}  // namespace ombrix::pack
