/*
 * Shows how a pet capture ended and closes itself when the countdown runs out. OnStart reads the
 * outcome, picks the matching group and its confirm button, and then calls Draw, which sets up the
 * model on success and starts the countdown. Destroy clears the model and stops the countdown.
 */
#include "game/view/panels/fate/pet_catch_panel.h"

#include "engine/core/string_extension.h"
#include "game/battle/battle_unit_manager.h"
#include "game/scene/sound_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kCaught{555};

}  // namespace

void PetCatchPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _success = args.Get<bool>(0);
    _itemID = args.Get<u32>(1);
    panel().Show("SuccessGroup", _success).Show("FailureGroup", !_success);
    // Each group has its own confirm button. It must be picked before Draw, whose countdown writes
    // to its label.
    _btnConfirm = _success ? panel()["SuccessGroup/TopGroup/ConfirmBtn"] : panel()["FailureGroup/ConfirmBtn"];
    if (!_success) SoundManager::Inst().Play(SoundGroup::UI, SoundType::PetRunAway);
    Draw();
    panel().OnClick("CloseMask", this, [this] { Close(); });
    _btnConfirm.OnClick(this, [this] { Close(); });
}

void PetCatchPanel::Destroy() {
    _model.Clear();
    _autoClose.Stop();
}

void PetCatchPanel::Draw() {
    _model.Clear();
    if (_success) {
        const DCItem* item = DataConfigFactory::GetItem(_itemID);
        // The item's shape text holds the number of the monster to show.
        const DCMonster* pet = item ? DataConfigFactory::GetMonster(StringExtension::ToUInt16(item->shape)) : nullptr;
        // Without its pet the panel shows no countdown either; the buttons still close it.
        if (!pet) return;
        const ui::View group = panel()["SuccessGroup"];
        const ui::View holder = group["ModelShow"];
        _model = ModelPreview(holder);
        _model.Show(BattleUnitManager::Inst().CreateShowModel(holder, BattleUnitType::Pet, pet->id, pet->shape,
                                                          ModelType::Max, /*showParticle=*/true));
        group.Text("TopGroup/Name",
                   TextOf(kCaught, GameHelper::GetQualityText(pet->name, static_cast<EquipQuality>(pet->level))));
    }
    // The button counts the seconds it still shows in full: 4 at first, 0 in the last second before it closes.
    _autoClose.StartFrom(
        kAutoCloseSeconds,
        [this](u32 secondsLeft) {
            // The test also guards the subtraction: the seconds are unsigned, so 0 - 1 would wrap
            // round to a huge number.
            if (secondsLeft > 0) _btnConfirm.Text("Label", TextOf(CommonText::kConfirmIn, secondsLeft - 1));
        },
        [this] { Close(); });
}

}  // namespace ombrix
