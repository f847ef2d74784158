/*
 * Presents the first running gift of type ShootUpOne and leads the player either to claim it or to
 * recharge. ShowAscendPanel picks the gift and draws it, and the click handler decides from the
 * state of that same held gift. Claiming does not close the panel by itself: the update event that
 * follows finds the gift rewarded and closes it.
 */
#include "game/view/panels/shops/ascend_panel.h"

#include "engine/datacfg/string_data_parser.h"
#include "game/player/dyn_task_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/recharge_parts.h"

namespace ombrix {
namespace {

constexpr TextId kPackageTexts{466};  // part 0 leads to recharging, 1 claims, 2 frames today's recharge
constexpr i32 kRechargePart = 0;
constexpr i32 kClaimPart = 1;
constexpr i32 kPaidPart = 2;

/// The parts of the gift's icon text: its picture and kind mark (sprites), its title and description (textures).
enum IconPart : size_t { kPicture, kKindMark, kTitle, kDescription };

}  // namespace

void AscendPanel::OnStart(const Args&) {
    _player = MainPlayer();
    ShowAscendPanel();
    OnClick("Panel/PayBtn", &AscendPanel::OnGetPackage);
    Listen<EventTypes::UpdateDynTask>(&AscendPanel::UpdateDynTask);
}

void AscendPanel::Destroy() {
    _timerObj.Stop();
}

void AscendPanel::ShowAscendPanel() {
    const DynTaskList gifts = DynTaskManager::Inst().InitActivityList(DynTaskType::ShootUpOne, /*checkReward=*/false);
    // With no gift running, the panel is left as it stands, and _dynTaskData stays null if none
    // was shown before.
    if (gifts.empty()) return;
    _dynTaskData = gifts.front();

    GameHelper::ShowCapitalData(panel()["Rewards"], _dynTaskData->taskEx->rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true,
                                 .isShowMaterial = false});
    panel().Text("ItemName", _dynTaskData->name);
    const std::vector<std::string> icon = StringDataParser::Cut(_dynTaskData->icon, ';');
    // The icon text may have fewer parts than IconPart names, so its size is checked before a part
    // is read. A text such as "a;b;c" gives the picture, the mark and the title, and the
    // description is skipped.
    if (icon.size() > kKindMark) panel().Sprite("ModelShow", icon[kPicture]).Sprite("ModelShow/ItemType", icon[kKindMark]);
    if (icon.size() > kTitle) ShowTexture(panel()["AscendGiftTitle"], icon[kTitle], PanelEnum::AscendPanel);
    if (icon.size() > kDescription) ShowTexture(panel()["AscendGiftDesc"], icon[kDescription], PanelEnum::AscendPanel);
    panel().Text("NeedPayCount", _dynTaskData->desc).Text("PayCount", TextPart(kPackageTexts, kPaidPart, TodaysRecharge()));

    const bool claimed = _dynTaskData->isReward();
    // The button stays usable before the goal is met, since it then leads to recharging; only its
    // caption changes. It disappears once the gift is claimed.
    ShowClaimButton(panel()["PayBtn"], /*usable=*/true,
                    TextPart(kPackageTexts, _dynTaskData->isCompleted() ? kClaimPart : kRechargePart));
    panel().Show("PayBtn", !claimed).Show("FinishLab", claimed);
    UpdateDayTime();
}

void AscendPanel::UpdateDayTime() {
    _timerObj.Show(_dynTaskData, panel().Find<ui::Label>("TimeLab"));
}

void AscendPanel::OnGetPackage() {
    if (!_dynTaskData) return;
    // Claiming leaves the panel open until the server's answer arrives as an update event. In the
    // other cases the panel makes way for recharging.
    if (_dynTaskData->isCompleted() && !_dynTaskData->isReward()) {
        return DynTaskManager::Inst().DynTaskReward(_dynTaskData->type, _dynTaskData->subtype);
    }
    Close();
    OpenRecharge();  // a first-recharge reward still open comes first
}

void AscendPanel::UpdateDynTask(DynTaskType type, Subtype) {
    if (type != DynTaskType::ShootUpOne) return;
    // Tested before redrawing, so that a gift just claimed closes the panel instead of being shown
    // again as finished.
    if (_dynTaskData && _dynTaskData->isReward()) return Close();
    ShowAscendPanel();
}

}  // namespace ombrix
