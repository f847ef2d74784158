/*
 * Sets up an empty preview on opening and leaves the model to ShowModel, which has to run after
 * OnStart because it builds under the holder bound there.
 */
#include "game/view/panels/dungeons/across_bian_shen_panel.h"

#include "game/battle/battle_unit_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr u32 kMountTemplate = 1;
constexpr std::string_view kMountLook = "1048";

}  // namespace

void AcrossBianShenPanel::OnStart(const Args&) {
    _showModel = ModelPreview(panel()["ModelShow"]);
    OnClick("Panel/TopGroup/EnterBtn", &AcrossBianShenPanel::OnBianShen);
}

void AcrossBianShenPanel::ShowModel() {
    // A repeated call keeps the standing model instead of building a second one.
    if (_showModel.model()) return;
    _showModel.Show(BattleUnitManager::Inst().CreateShowModel(_showModel.holder(), BattleUnitType::Monster,
                                                              kMountTemplate, kMountLook, ModelType::Mounts, true));
}

}  // namespace ombrix
