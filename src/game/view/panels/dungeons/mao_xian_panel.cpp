/*
 * Runs the frame of the adventure hall and its pages apart from the expedition's road. The tab bar
 * reports a change, ShowTab makes that page visible and calls its drawing method, and that method
 * loads the page if it is not there yet. Because pages load late, event handlers have to check
 * that the page they draw on exists.
 */
#include "game/view/panels/dungeons/mao_xian_panel.h"

#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/scene/sound_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using Tab = MaoXianTabType;

constexpr TextId kTitles{30190};
constexpr TextId kRules[]{TextId{4022}, TextId{4023}, TextId{4024}};
constexpr TextId kTaskCaptions{586};  // the level asked for; the kind of errand
constexpr TextId kTaskTerms{587};     // spirit children; minutes
/// What every exploration errand asks for, until errands have terms of their own.
constexpr u32 kTaskSpiritChildren = 4;
constexpr u32 kTaskMinutes = 30;
/// The sub-page of the errands under way, which shows its summary above the list.
constexpr int kProceedPage = 1;

}  // namespace

void MaoXianPanel::OnStart(const Args& args) {
    panel().Hide("YuanZhengResetGroup").Hide("BuffTipsGroup");
    _tabType = args.Get(0, Tab::YuanZheng);
    // The tab is settled before the bar is bound to it; the explicit ShowTab below then draws the
    // first page.
    _tabs.Bind(panel()["TogglesGroup"], _tabType, [this] {
        _tabType = _tabs.current();
        ShowTab();
    });
    ShowTab();

    AddPromptPoint(PromptType::YuanZhengTab, panel()["TogglesGroup"].Child(0), 0, 0);
    panel().OnClick("RuleTipsBtn", this, [this] { OnShowRuleTips(); });
    Listen<EventTypes::UpdateNumerical>(&MaoXianPanel::UpdateNumerical);
    Listen<EventTypes::UpdateExpeditionData>(&MaoXianPanel::UpdateExpeditionData);
}

// A voice line or a figure may still be active when the hall goes, so both are cleared here.
void MaoXianPanel::Destroy() {
    SoundManager::Inst().ClearNPCSound();
    for (ModelPreview& model : _listShowModel) model.Clear();
}

void MaoXianPanel::OnClosePanel() {
    UIManager::Inst().ClosePanel(PanelEnum::MaoXianPanel, true);
}

void MaoXianPanel::ShowTab() {
    // Silences the tab being left before the new page is drawn.
    SoundManager::Inst().ClearNPCSound();
    _tabs.ShowPage(panel(), {"YuanZhengGroup", "TanXianGroup", "KuangShanZhengDuoGroup", "ShangGuShengLiangGroup"});
    panel().Show("RuleTipsBtn", _tabType == Tab::TanXian || _tabType == Tab::KuangShanZhengduo);
    switch (_tabType) {
        case Tab::YuanZheng: ShowYuanZhengPanel(); break;
        case Tab::TanXian: ShowTanXianPanel(); break;
        case Tab::KuangShanZhengduo: ShowKuangShanPanel(); break;
        case Tab::ShangGuoShengLing: ShowShengLingPanel(); break;
        default: break;
    }
    panel().Text("TitleLab", TextPart(kTitles, _tabType));
}

void MaoXianPanel::OnShowRuleTips() {
    const auto tab = static_cast<size_t>(ToNumber(_tabType));
    // The table is indexed by the tab's number and has three texts, so numbers 0 to 2 open the
    // dialog and a tab numbered 3 does nothing.
    if (tab < std::size(kRules)) OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(kRules[tab])});
}

// The subtype means a MiscType only under MiscNumerical, hence the test before the cast.
void MaoXianPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type != NumericalType::MiscNumerical) return;
    switch (static_cast<MiscType>(u32{subType})) {
        case MiscType::ExpeditionAskReset:
            ShowResetLabel();
            // These numericals can change while another tab is open and the road has never been
            // loaded; the map and the chests are drawn only if it has.
            if (_yuanZhengPanel) ShowMap();
            break;
        case MiscType::ExpeditionAskReward:
            if (!_yuanZhengPanel) break;
            ShowChests();
            ShowResetLabel();
            break;
        case MiscType::ExpeditionAskGoodsID: ShowShuShengModel(); break;
        default: break;
    }
}

void MaoXianPanel::UpdateExpeditionData() {
    ShowLookTeamPrompt();
}

u32 MaoXianPanel::Misc(MiscType type) {
    return MainNumerical(NumericalType::MiscNumerical, type);
}

// The exploration errands

void MaoXianPanel::ShowTanXianPanel() {
    // Loads and binds once. Coming back to the tab finds the page as it was left, with its
    // sub-page still chosen.
    if (_tanXianPanel) return;
    _tanXianPanel = LoadPage(panel()["TanXianGroup"], "TanXianComponent");
    _tanXianTabType = 0;
    _tanXianTabs.Bind(_tanXianPanel["PagesTogglesGroup"], _tanXianTabType,
                      [this] { OnSelectTanXianPage(_tanXianTabs.current()); });
}

void MaoXianPanel::OnSelectTanXianPage(int page) {
    // Stored first, since ShowTanXianTasks reads it to choose each row's layout.
    _tanXianTabType = page;
    _tanXianPanel.Show("TaskGroup/TaskInfoGroup", page == kProceedPage);
    ShowTanXianTasks();
}

// Both sub-pages list the same daily tasks. Each row holds both layouts and shows one: the terms
// of the errand on page 0, the progress group otherwise. The rows are rebuilt at each change of
// page.
void MaoXianPanel::ShowTanXianTasks() {
    const ui::View grid = _tanXianPanel["TaskGroup/ScrollView/Grid"];
    ClearRows(grid);
    const bool isTaskPage = _tanXianTabType == 0;
    for (const TaskPtr& task : TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::AchievementTarget)) {
        // Skips an empty entry as well as a task without a configuration row.
        const DCTask* row = task ? task->taskCfg() : nullptr;
        if (!row) continue;
        AddRow(grid, "TanxianTaskItem")
            .Text("TaskName", row->name)
            .Text("TaskLv", TextPart(kTaskCaptions, 0, row->chapterId))
            .Text("TaskType", TextPart(kTaskCaptions, 1, row->chapterName))
            .Show("TanxianTaskGroup", isTaskPage)
            .Show("TanxianProceedGroup", !isTaskPage)
            .Text("TanxianTaskGroup/LingtongLimit", TextPart(kTaskTerms, 0, kTaskSpiritChildren))
            .Text("TanxianTaskGroup/TimeLab", TextPart(kTaskTerms, 1, kTaskMinutes));
    }
}

// The mine contest and the ancient spirits show their layout only.

void MaoXianPanel::ShowKuangShanPanel() {
    // Loaded at the first visit and kept, so switching tabs does not add a second copy.
    if (!_kuangShanPanel) _kuangShanPanel = LoadPage(panel()["KuangShanZhengDuoGroup"], "KuangShanPanelComponent");
}

void MaoXianPanel::ShowShengLingPanel() {
    if (!_shengLingPanel) {
        _shengLingPanel = LoadPage(panel()["ShangGuShengLiangGroup"], "ShangGuShengLingPanelComponent");
    }
}

}  // namespace ombrix
