#include "game/view/panels/pets/pet_name.h"

#include "game/data/data_config_factory.h"
#include "game/view/ui/game_helper.h"
#include "host/ui/grid.h"
#include "host/ui/label.h"

namespace ombrix {
namespace {

constexpr float kQualityGap = 15;

}  // namespace

void ShowPetName(ui::View name, ui::View quality, u32 petID) {
    const DCMonster* pet = DataConfigFactory::GetMonster(petID);
    if (!pet) return;
    GameHelper::SetPetName(name.Find<ui::Label>(""), petID);
    GameHelper::ShowPetQuality(quality, pet->level);
    PlacePetQuality(name, quality);
}

void PlacePetQuality(ui::View name, ui::View quality) {
    const Ref<ui::Label> label = name.Find<ui::Label>("");
    if (!label || !quality) return;
    // A table that holds the name places it first, so that the grade's place is taken from where the name will stay.
    if (const Ref<ui::Table> table = name->parent() ? name->parent()->Get<ui::Table>() : Ref<ui::Table>()) {
        table->Reposition();
    }
    const Vec3 at = name->localPosition();
    quality->SetLocalPosition({at.x - (label->size().x / 2 + kQualityGap), at.y, quality->localPosition().z});
}

}  // namespace ombrix
