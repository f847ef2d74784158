// The peace tasks: each row claims its reward or leads to where the task is done, and all of them can be finished at
// once for diamonds.
#include <algorithm>

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/events/daily_exp_panel.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kNoWayFromHere{239};
constexpr TextId kAllDone{241};
constexpr TextId kPayToFinish{360};

/// The price of each missing count of the second-to-last and of the last task, then two parts that the server reads.
constexpr size_t kOneKeyConfigParts = 4;

// Points at the task manager's own list, not a copy, so callers use it within one call and do not
// keep it. Null means that there is no such list.
const TaskList* PeaceTasks() {
    TaskManager& tasks = TaskManager::Inst();
    if (!tasks.HasTaskList(TaskType::Daily, TaskSubType::PeaceTask)) return nullptr;
    return &tasks.GetTaskList(TaskType::Daily, TaskSubType::PeaceTask);
}

struct Counts {
    u32 current = 0;
    u32 required = 0;
};

// A missing task or missing progress becomes 0 of 0, which OneKeyCost counts as nothing missing
// and so as free.
Counts CountsOf(const TaskPtr& task) {
    const TaskProgress* progress = task ? task->firstProgress() : nullptr;
    return progress ? Counts{progress->curValue, progress->maxValue} : Counts{};
}

// Without a player the balance is 0, so no price above 0 can be met.
u64 Diamonds() {
    const Ref<PlayerUnit> player = MainPlayer();
    return player ? player->GetMoney(MoneyType::Diamond) : 0;
}

}  // namespace

// Chosen by the player's current level, so the result can change from one call to the next. The
// row found here supplies the type and subtype by which LevelRewardRow looks up the parsed lists.
const DCDynamic* EveryDayExperiencePanel::LevelRewardDynamic() {
    const Ref<PlayerUnit> player = MainPlayer();
    return player ? PlayerManager::Inst().GetDynamicData(DynamicDataType::DailyTaskExpReward, player->level())
                  : nullptr;
}

const DCDynamicEx* EveryDayExperiencePanel::LevelRewardRow() {
    const DCDynamic* row = LevelRewardDynamic();
    return row ? DataConfigExtraFactory::GetDynamicEx(row->type, row->subtype) : nullptr;
}

u32 EveryDayExperiencePanel::OneKeyCost(u32 priceA, u32 priceB, u32 requiredA, u32 currentA, u32 requiredB,
                                        u32 currentB) {
    const auto missing = [](u32 required, u32 current) { return required > current ? required - current : 0u; };
    // At prices 2 and 3, with the first task at 4 of 10 and the second at 12 of 10, this is 2 * 6
    // + 3 * 0 = 12.
    return priceA * missing(requiredA, currentA) + priceB * missing(requiredB, currentB);
}

// Builds the rows and binds their ids; texts, marks and button states are left to
// ShowSettleRiotPanel, which ShowTab calls right after. ShowTab also sees to it that this runs
// once.
void EveryDayExperiencePanel::InitSettleRiotPanel() {
    _settleRiotPanel = LoadPage(panel()["SettleRiotPanelGroup"], "SettleRiotPanelComponent");
    _settleRiotPanel.OnClick("FinishBtn", this, [this] { OnOnKeyComplete(); });
    const ui::View grid = _settleRiotPanel["TaskGroup/Grid"];
    ClearRows(grid);
    const TaskList* tasks = PeaceTasks();
    if (!tasks) return;

    // The level's reward row adds one icon to each task, from its second entry on.
    const bool hasLevelRow = LevelRewardDynamic() != nullptr;
    const DCDynamicEx* levelRowEx = LevelRewardRow();
    for (int index = 0; index < Count(*tasks); ++index) {
        const TaskPtr& task = (*tasks)[index];
        if (!task) continue;
        const Row row = AddRow(grid, "SettleRiotTaskItem");
        // The row's id serves the redraws and the button's id serves the tap, since OnGetPeaceTask
        // is given the button and not the row.
        OmbrixParamBinder::BindParams(row, {task->id()});
        OmbrixParamBinder::BindParams(row["ObtainBtn"], {task->id()});
        const ui::View rewards = row["RewardGroup"];
        ClearRows(rewards);
        if (hasLevelRow) {
            if (!levelRowEx) return;
            // The entry goes by the task's place in the list: task 0 takes entry 1, task 1 takes
            // entry 2. Empty tasks count too, so one that is skipped does not shift the entries of
            // those after it.
            if (const ConfigCapital* reward = levelRowEx->firstCapitals.GetCapital(index + 1)) {
                GameHelper::ShowItemData(AddRow(rewards, "IconItem"), *reward);
            }
        }
        // The icon of the level's row is already in the group, so the task's own rewards are added
        // without clearing it.
        if (task->taskCfgEx()) GameHelper::ShowCapitalData(rewards, task->taskCfgEx()->rewards, {.clear = false});
        row.OnClick("ObtainBtn", this, [this](Ref<Node> button) { OnGetPeaceTask(button); });
    }
}

void EveryDayExperiencePanel::ShowSettleRiotPanel() {
    if (!_settleRiotPanel) return;
    const ui::View grid = _settleRiotPanel["TaskGroup/Grid"];
    // Comes to -1 for an empty grid, which no row index can equal.
    const int last = grid->childCount() - 1;
    ForEachRow(grid, [last](Row row, int index) {
        const TaskPtr task = BoundTask(row);
        if (!task || !task->taskCfg()) return;
        std::string current;
        std::string required;
        if (const TaskProgress* progress = task->firstProgress()) {
            // Reaching the count exactly is enough: 5 of 5 gets the colour for enough, 4 of 5 the
            // one for lacking. Without progress both numbers stay blank in the line.
            const bool isShort = progress->curValue < progress->maxValue;
            current = GameHelper::GetColorText(std::to_string(progress->curValue),
                                               isShort ? TextColor::kLacking : TextColor::kEnough);
            required = std::to_string(progress->maxValue);
        }
        row.Text("Lab", Format("[{0}]{1}({2}/{3})", TextColor::kNeutral, task->taskCfg()->name, current, required))
            .Show("ObtainBtn", !task->reward)
            .Show("ObtainBtn/RedPoint", task->isClaimable())
            .Show("FinishImg", task->reward);
        // Only the last row's label follows the state of its task; the other rows keep the label
        // they were loaded with.
        if (index == last) row.Text("ObtainBtn/Label", TextPart(CommonText::kClaimGoNotYet, task->completed ? 0 : 1));
    });
}

void EveryDayExperiencePanel::OnGetPeaceTask(Ref<Node> button) {
    const TaskPtr task = BoundTask(button);
    if (!task || task->reward) return;
    if (task->completed) return TaskManager::Inst().SendTaskReward(task->id(), false);
    if (!task->taskCfgEx() || task->taskCfgEx()->referPanels.empty()) return AddBroadcast(TextOf(kNoWayFromHere));
    // The panel closes only once the jump has succeeded, so a jump that fails leaves the player
    // here and not on an empty screen.
    if (UIManager::Inst().SkipPanel(task->taskCfgEx()->referPanels.front())) OnClosePanel();
}

void EveryDayExperiencePanel::OnOnKeyComplete() {
    const TaskList* tasks = PeaceTasks();
    // The price is that of the last two tasks; a shorter list has none.
    if (!tasks || tasks->size() < 2) return;
    // Empty entries count as completed, so they cannot keep the list from being reported as done.
    if (std::ranges::all_of(*tasks, [](const TaskPtr& task) { return !task || task->completed; })) {
        return AddBroadcast(TextOf(kAllDone));
    }
    // The size test above makes this index valid; with fewer than two tasks the unsigned
    // subtraction would wrap or `back` would have no second task to pair with.
    const Counts a = CountsOf((*tasks)[tasks->size() - 2]);
    const Counts b = CountsOf(tasks->back());

    const auto parts = StringDataParser::Cut(GameConstant::GetStr(ConstantType::AkeyPeaceTaskConfig), ';');
    if (parts.size() < kOneKeyConfigParts) return;
    // The first price belongs to the second-to-last task and the second to the last one, the same
    // order in which `a` and `b` are taken. A part that is no number ends the attempt, so no
    // question is asked with a wrong price.
    const std::optional<u32> priceA = StringExtension::TryParse<u32>(parts[0]);
    const std::optional<u32> priceB = StringExtension::TryParse<u32>(parts[1]);
    if (!priceA || !priceB) return;

    const u32 cost = OneKeyCost(*priceA, *priceB, a.required, a.current, b.required, b.current);
    // The question appears only for a price above 0 that the player's diamonds cover.
    if (cost == 0 || cost > Diamonds()) return;
    Confirm(this, TextOf(kPayToFinish, cost), [this, cost] { OnKeyConfirmComplete(cost); });
}

// The balance is tested again because diamonds may have been spent while the question was open.
// `value` is used for this test only; the request itself names no price.
void EveryDayExperiencePanel::OnKeyConfirmComplete(u32 value) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || value == 0 || Diamonds() < value) return AddBroadcast(TextOf(CommonText::kLackDiamonds));
    player->UpdateNumerical(NumericalType::ClientUseUpdate, ClientUseUpdateType::AkeyFinishPeaceTask, 0);
}

}  // namespace ombrix
