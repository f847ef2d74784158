/*
 * Offers one VIP reward package together with a view of the saintess, her skills and her model.
 * ShowDescendPanel finds the task behind the offer, keeps it in _taskData and draws everything
 * from it; it runs at the start and again when the VIP state or a VIP reward task changes.
 * OnGetPackage acts on that same task: it claims the reward or leads to recharging.
 */
#include "game/view/panels/pets/saintess_descend_panel.h"

#include "game/player/task_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kBuyButton{486};  // part 0 claims, part 1 leads to recharging
/// The achievement group of the descent among the VIP rewards.
constexpr u8 kDescentGroup = 9;

// Gives the first task of the group, or null when there is none. Tasks without a configuration are
// passed over.
TaskPtr FindOffer() {
    for (const TaskPtr& task : TaskManager::Inst().GetTaskList(TaskType::Achievement, TaskSubType::VipReward)) {
        if (task->taskCfg() && task->taskCfg()->tabIdx == kDescentGroup) return task;
    }
    return nullptr;
}

u32 SaintessID() {
    return GameConstant::GetValue(ConstantType::XuanNvID);
}

}  // namespace

void SaintessDescendPanel::OnStart(const Args&) {
    ShowDescendPanel();
    OnClick("Panel/BottomGroup/BuyBtn", &SaintessDescendPanel::OnGetPackage);
    Listen<EventTypes::UpdateVip>([this] { ShowDescendPanel(); });
    Listen<EventTypes::UpdateTask>([this](TaskEventType, TaskType type, TaskSubType subType) {
        // Other kinds of task change often and do not touch this offer, so they cause no redraw.
        if (type == TaskType::Achievement && subType == TaskSubType::VipReward) ShowDescendPanel();
    });
}

void SaintessDescendPanel::Destroy() {
    _showModel.Clear();
}

void SaintessDescendPanel::ShowDescendPanel() {
    // Comes before the checks, so the old model is gone even when there is no offer to draw.
    _showModel.Clear();
    // The task found earlier is kept when the search finds none, so an offer that has left the
    // list can still be drawn.
    if (TaskPtr offer = FindOffer()) _taskData = std::move(offer);
    if (!_taskData || !_taskData->taskCfg() || !_taskData->taskCfgEx()) return;

    // Until the reward is taken, the button either claims or leads to recharging; afterwards the
    // description stands in its place.
    const bool claimable = _taskData->isClaimable();
    const ui::View group = bottom();
    group.Text("PackageName", _taskData->taskCfg()->name)
        .Text("BuyBtn/Label", TextPart(kBuyButton, claimable ? 0 : 1))
        .Show("BuyBtn", !_taskData->reward)
        .Show("LabDesc", _taskData->reward);
    GameHelper::ShowCapitalData(group["RewardGrid"], _taskData->taskCfgEx()->rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true,
                                 .isShowMaterial = false});

    if (const DCMonsterEx* saintess = DataConfigExtraFactory::GetMonsterEx(SaintessID())) {
        const ui::View grid = group["SkillGroup"];
        int index = 0;
        for (const u32 skill : saintess->skillList) {
            GameHelper::ShowPetSkillInitiativeItem(ReuseRow(grid, index++, "PetSkillInitiativeItem"), skill,
                                                   {.showName = false, .showDesc = false, .isLock = false,
                                                    .isShowTips = true, .level = 1, .isBeast = false});
        }
        // Hides cells left over from an earlier draw with more skills.
        HideRowsFrom(grid, index);
        if (const Ref<ui::Grid> layout = grid.Find<ui::Grid>("")) layout->Reposition();
    }
    _showModel = ModelPreview(panel()["ModelShow"]);
    _showModel.ShowMonster(SaintessID());
}

void SaintessDescendPanel::OnGetPackage() {
    if (!_taskData) return;
    // A claim leaves the panel open, and the change of the task then redraws it through the
    // listener.
    if (_taskData->isClaimable()) return TaskManager::Inst().SendTaskReward(_taskData->id(), false);
    Close();
    OpenRecharge();  // a first-recharge reward still open comes first
}

}  // namespace ombrix
