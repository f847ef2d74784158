/*
 * Draws the client's hide, sound and speed options and writes back what the player clicks. A click
 * on a switch goes to OnChangeHide, which flips the stored value, passes it on and applies it at
 * once; ShowSettings redraws the options when a ClientSaveValues update arrives. The battle speed
 * takes another path: it lives in BattleManager, and its two handlers redraw their toggles
 * themselves.
 */
#include "game/view/panels/world/game_setting_panel.h"

#include "game/battle/battle_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/sound_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr float kNormalSpeed = 1;
constexpr float kFastSpeed = 1.5f;

void OnChangeHide(ClientSaveType setting) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // A stored 0 becomes 1, and any other value becomes 0. Since 1 means muted or hidden, the mute
    // calls below take the value as it is and the wing takes its opposite.
    const bool on = player->GetNumerical(NumericalType::ClientSaveValues, setting) == 0;
    player->SetNumerical(NumericalType::ClientSaveValues, setting, on);
    player->UpdateNumerical(NumericalType::ClientSaveValues, setting, on);

    switch (setting) {
        case ClientSaveType::CloseVoice: return SoundManager::Inst().SetBgmMute(on);
        case ClientSaveType::CloseSoundEffect: return SoundManager::Inst().SetSoundEffectMute(on);
        case ClientSaveType::HideWing: return player->UpdateWing(!on);
        case ClientSaveType::HideTitle: return player->UpdateTitleHide();
        default: return;
    }
}

void ShowSwitch(ui::View toggle, ClientSaveType setting) {
    toggle.Checked("", MainNumerical(NumericalType::ClientSaveValues, setting) == 1);
    toggle.OnClick([setting] { OnChangeHide(setting); });
}

}  // namespace

void GameSettingPanel::OnStart(const Args&) {
    OnClick("Panel/BattleSettingGroup/ToggleOne", &GameSettingPanel::OnChangeSpeedOne);
    OnClick("Panel/BattleSettingGroup/ToggleTwo", &GameSettingPanel::OnChangeSpeedTwo);
    Listen<EventTypes::UpdateNumerical>([this](NumericalType type, Subtype) {
        if (type == NumericalType::ClientSaveValues) ShowSettings();
    });
    ShowSettings();
}

void GameSettingPanel::ShowSettings() {
    // The options stand in the order of their settings.
    ForEachRow(panel()["ShowSettingGroup"], [](Row option, int index) {
        // Row 0 is HideWing and row 2 is the setting two places after it, so the rows and the enum
        // must keep the same order.
        ShowSwitch(option.Show("Select"), static_cast<ClientSaveType>(ToNumber(ClientSaveType::HideWing) + index));
    });
    ShowSwitch(panel()["AudioSettingGroup/ToggleVice"], ClientSaveType::CloseVoice);
    ShowSwitch(panel()["AudioSettingGroup/ToggleSoundEffect"], ClientSaveType::CloseSoundEffect);
    // A speed of 1.5 marks the second toggle; 1 marks the first.
    ShowSpeed(BattleManager::Inst().GetBattleSpeed() > kNormalSpeed);
}

void GameSettingPanel::ShowSpeed(bool isFast) {
    panel()["BattleSettingGroup"].Checked("ToggleOne", !isFast).Checked("ToggleTwo", isFast);
}

void GameSettingPanel::OnChangeSpeedOne() {
    BattleManager::Inst().SetBattleSpeed(kNormalSpeed);
    ShowSpeed(false);
}

void GameSettingPanel::OnChangeSpeedTwo() {
    BattleManager::Inst().SetBattleSpeed(kFastSpeed);
    ShowSpeed(true);
}

}  // namespace ombrix
