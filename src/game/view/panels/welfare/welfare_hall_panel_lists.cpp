/*
 * Fills the check-in calendar and the two task lists. Rows are made on the first showing and carry
 * a day or a task id as a bound parameter; later showings and events only repaint them from
 * current data found by that key. Click handlers read the key back from the clicked node, check
 * the state again and pass the claim on. They do not repaint the rows themselves: that follows
 * from the events handled by UpdateNumerical, SuccessTaskReward and UpdateTask.
 */
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/welfare/welfare_hall_panel.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using enum WelfareTabType;

constexpr TextId kDayNumber{324};
constexpr TextId kDoubleFrom{325};
constexpr TextId kDayTaken{326};
constexpr TextId kDayNotYet{327};
constexpr TextId kIngotsProgress{320};
constexpr TextId kLevelProgress{323};

// Days are taken in order, so the count is also the number of the last day taken.
u32 CheckInCount() {
    return MainNumerical(NumericalType::MiscNumerical, MiscType::CheckIn);
}

u32 TodaysCheckIn() {
    return MainNumerical(NumericalType::NumericalMask, NumericalMaskSubType::DailyCheckInMask);
}

// Every tab but GiftIngots gives LevelGift, so a caller must first make sure that the tab is one
// of the two lists.
TaskSubType SubtypeOf(WelfareTabType tab) {
    return tab == GiftIngots ? TaskSubType::MillionYuanBao : TaskSubType::LevelGift;
}

}  // namespace

void WelfareHallPanel::ShowWelfareSignIn() {
    const ui::View group = panel()["WelfareSginInGroup"];
    if (!_signInGrid) {
        _signInGrid = group["ScrollView/Grid"];
        ClearRows(_signInGrid);
        // The configuration sets the length of the calendar: days run from 1 to the first one
        // without a row, so a gap in the table would end it there.
        for (u32 day = 1; const DCNumericalEx* row =
                              DataConfigExtraFactory::GetNumericalEx(NumericalType::MiscNumerical, MiscType::CheckIn, day);
             ++day) {
            const Row item = AddRow(_signInGrid, "WelfareSginInItem");
            item.Text("DaysLab", TextOf(kDayNumber, day));
            if (const ConfigCapital* reward = row->incomes.GetCapital()) {
                GameHelper::ShowItemData(item["IconItem"], *reward, {.isShowTips = false});
            }
            // The count held in needNumerical is the number written in the double label; a day
            // without one hides the label.
            const ConfigCapital* doubled = row->needNumerical.GetCapital();
            item.Show("DoubleLab", doubled != nullptr);
            if (doubled) item.Text("DoubleLab", TextOf(kDoubleFrom, doubled->count.value));
            // Bound as u32 and read back as u32 in RefreshSignIn and OnSignIn; the types must stay
            // the same.
            OmbrixParamBinder::BindParams(item, {day});
            item.OnClick(this, [this](Ref<Node> row) { OnSignIn(row); });
        }
    }
    ShowTitle("WelfareTitle1", group.Find<ui::ScrollView>("ScrollView"));
    RefreshSignIn();
}

void WelfareHallPanel::RefreshSignIn() {
    if (!_signInGrid) return;
    const u32 count = CheckInCount();
    const bool isTodayDone = TodaysCheckIn() != 0;
    ForEachRow(_signInGrid, [&](Row row, int) {
        const u32 day = OmbrixParamBinder::GetParam<u32>(row);
        // With a count of 3 and no check-in today, days 1 to 3 are finished, day 4 is allowed and
        // day 5 has neither mark. Once day 4 is taken the count is 4, and day 5 stays unmarked
        // until today's mask is zero again.
        row.Show("Finish", day <= count).Show("Allow", day == count + 1 && !isTodayDone);
    });
}

// Each row can be clicked, whatever its marks, so the day is judged here. With a count of 3, day 2
// is answered as taken, day 6 as not yet, and day 4 goes through only while today's mask is zero.
void WelfareHallPanel::OnSignIn(Ref<Node> row) {
    const u32 day = OmbrixParamBinder::GetParam<u32>(row);
    const u32 count = CheckInCount();
    if (day <= count) return AddBroadcast(TextOf(kDayTaken));
    // Today's check-in done, or a day after the next one.
    if (TodaysCheckIn() != 0 || day != count + 1) return AddBroadcast(TextOf(kDayNotYet, day));
    if (const Ref<PlayerUnit> player = MainPlayer()) player->UpdateNumerical(NumericalType::MiscNumerical, MiscType::CheckIn, 0);
}

void WelfareHallPanel::ShowTaskList(WelfareTabType tab) {
    const bool isIngots = tab == GiftIngots;
    const ui::View group = panel()[isIngots ? "GiftIngotsGroup" : "LevelGiftGroup"];
    // A reference to the member, so that the grid found below is kept for the next showing.
    ui::View& grid = isIngots ? _giftIngotsGrid : _levelGiftGrid;
    if (!grid) {
        grid = group["ScrollView/Grid"];
        ClearRows(grid);
        TaskManager& tasks = TaskManager::Inst();
        // The grid is already set by now, so this is tried at the first showing only; without a
        // list it stays empty.
        if (tasks.HasTaskList(TaskType::Achievement, SubtypeOf(tab))) {
            TaskList& list = tasks.GetTaskList(TaskType::Achievement, SubtypeOf(tab));
            // The sort works on the list through its reference, not on a copy. It happens once,
            // before the rows are made; later showings repaint the rows where they stand.
            TaskManager::SortTaskList(list);
            for (const TaskPtr& task : list) {
                if (!task) continue;
                const Row row = AddRow(grid, isIngots ? "GiftIngotsItem" : "WelfareLevelGiftItem");
                const std::string name = task->taskCfg() ? task->taskCfg()->name : std::string();
                row.Text(isIngots ? "Desc" : "Lab", name);
                GameHelper::ShowCapitalData(row[isIngots ? "Rewards" : "RewardGroup"], task->taskCfgEx()->rewards,
                                            {.isShowName = false});
                // The level gift's dot is set once, as the row is made.
                if (!isIngots) row.Show("ObtainBtn/RedPoint", task->completed);
                // The id is bound twice: the row needs it to be found and repainted, the button
                // because OnGetTaskReward is handed the button and not the row.
                OmbrixParamBinder::BindParams(row, {task->id()});
                OmbrixParamBinder::BindParams(row["ObtainBtn"], {task->id()});
                row.OnClick("ObtainBtn", this, [](Ref<Node> button) { OnGetTaskReward(button); });
            }
        }
    }
    // Also runs right after the rows are made, since the loop above sets only their fixed parts. A
    // task that is no longer found leaves its row as it was.
    ForEachRow(grid, [tab](Row row, int) {
        if (const TaskPtr task = TaskManager::Inst().GetTaskData(OmbrixParamBinder::GetParam<u16>(row))) {
            ShowTaskRow(tab, row, *task);
        }
    });
    ShowTitle(isIngots ? "WelfareTitle2" : "WelfareTitle10", group.Find<ui::ScrollView>("ScrollView"));
}

// Progress made while the list shows (a level reached as the field's waves go on behind it) shows on its row at once;
// the rows keep their order until the tab shows again or a reward is claimed.
void WelfareHallPanel::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    const WelfareTabType tab = _tabs.current();
    // The tab is tested before SubtypeOf is asked, because that function would answer LevelGift
    // for the notice or a card as well.
    if (type != TaskType::Achievement || (tab != GiftIngots && tab != LevelGift) || subType != SubtypeOf(tab)) return;
    const ui::View& grid = tab == GiftIngots ? _giftIngotsGrid : _levelGiftGrid;
    if (!grid) return;
    ForEachRow(grid, [tab](Row row, int) {
        if (const TaskPtr task = TaskManager::Inst().GetTaskData(OmbrixParamBinder::GetParam<u16>(row))) {
            ShowTaskRow(tab, row, *task);
        }
    });
}

// Sets everything on a row that changes with its task. An unfinished task shows its condition with
// the progress, a claimable one the button, a claimed one the finish mark. The two lists use
// different node names and texts for the same states.
void WelfareHallPanel::ShowTaskRow(WelfareTabType tab, Row row, const TaskData& task) {
    const bool isIngots = tab == GiftIngots;
    row.Show("ObtainBtn", task.isClaimable())
        .Show("Condition", !task.completed)
        .Show(isIngots ? "Finish" : "FinishImg", task.reward);
    // The prompt sits inside the button, so it is seen only while the button is.
    if (isIngots) row.Show("ObtainBtn/Prompt", task.completed);
    // The condition is hidden by now, so its old text can stay.
    if (task.completed) return;
    const TaskProgress* progress = task.firstProgress();
    // The current value comes first, then the goal, as in 3 of 10; a task without progress gives 0
    // for both.
    row.Text("Condition", TextOf(isIngots ? kIngotsProgress : kLevelProgress, progress ? progress->curValue : 0,
                                 progress ? progress->maxValue : 0));
}

void WelfareHallPanel::OnGetTaskReward(Ref<Node> button) {
    // The task is looked up at the click and its state asked again, so a second click after a
    // claim has been recorded sends nothing.
    const TaskPtr task = TaskManager::Inst().GetTaskData(OmbrixParamBinder::GetParam<u16>(button));
    if (task && task->isClaimable()) TaskManager::Inst().SendTaskReward(task->id(), false);
}

}  // namespace ombrix
