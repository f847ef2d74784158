/*
 * Draws the pilgrim's welfare page: models of the top players, the reward, the activation and the
 * reward boxes. The first Init wires the buttons, asks for the ranking and binds each box to its
 * task; later calls go straight to ShowPanel, which repaints from current data. The ranking comes
 * back through UpdateRankList, which builds the models. A claim takes the box held in
 * _selectBoxItem, and SuccessTaskReward then repaints the boxes. The models are tracked in
 * _shapeDic and must be released through DestroyShowModel, which the hall calls at each change of
 * tab.
 */
#include "game/view/panels/welfare/welfare_xi_you_component.h"

#include "engine/core/engine_object_extension.h"
#include "engine/core/string_extension.h"
#include "engine/datacfg/ombrix_data_func.h"
#include "game/battle/battle_unit_component.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kBoxNotEarned{328};
constexpr TextId kRules{4009};

// How many entries are asked for; how many are drawn also depends on the slots under "RolesShape".
constexpr u32 kPlayersShown = 3;
// Those who lag this far behind the world are paid in experience: this share of a level two above their own.
constexpr u32 kLevelsAhead = 2;
// With 1005 points to the level the share is 301.5, shown as 301.
constexpr float kExpShare = 0.3f;

// A box without a task of its own reads as id 0 and gives null, so callers need only test the
// pointer.
TaskPtr BoundTask(Ref<Node> box) {
    const u16 id = OmbrixParamBinder::GetParam<u16>(box);
    return id != 0 ? TaskManager::Inst().GetTaskData(id) : nullptr;
}

}  // namespace

OMBRIX_COMPONENT(WelfareXiYouComponent);

void WelfareXiYouComponent::Init() {
    if (!_isInit) {
        // Set before the early return below, so the handlers and listeners are added once even
        // when there is no task list.
        _isInit = true;
        OnClick("BtnGet", &WelfareXiYouComponent::OnGetReward);
        view().OnClick("ExplainBtn", this, [] { OnShowTips(); });
        view().OnClick("GotoBtn", this, [] { OnLink(); });
        // Stays hidden until ShowPlayers has a ranking to draw.
        view().Hide("RolesShape");
        RankListManager& ranks = RankListManager::Inst();
        // Cleared before the request, since ShowPanel at the end of this same call would otherwise
        // draw a ranking left from before.
        ranks.ClearRankList();
        ranks.RequestRankListData(RankListArea::Server, RankListType::Level, 0, kPlayersShown);
        Listen<EventTypes::SuccessTaskReward>(&WelfareXiYouComponent::SuccessTaskReward);
        Listen<EventTypes::UpdateRankList>(&WelfareXiYouComponent::UpdateRankList);

        TaskManager& tasks = TaskManager::Inst();
        // A missing list ends this first call here, ShowPanel included; an empty one goes on.
        if (!tasks.HasTaskList(TaskType::Daily, TaskSubType::XiYouWelfare)) return;
        // An empty list still draws the page, with the first box chosen and nothing to claim.
        const TaskList& list = tasks.GetTaskList(TaskType::Daily, TaskSubType::XiYouWelfare);

        const ui::View boxes = view("RewardsGroup");
        for (int index = 0; index < boxes->childCount(); ++index) {
            const Row box = boxes.Child(index);
            box.Hide("Select");
            if (index >= Count(list)) break;
            const TaskPtr& task = list[index];
            if (!task) continue;
            box.Show("Finish", task->reward);
            // The first claimable box is chosen: if box 0 is claimed and boxes 1 and 2 are
            // claimable, box 1 is marked.
            if (!_selectBoxItem && task->isClaimable()) _selectBoxItem = box;
            OmbrixParamBinder::BindParams(box, {task->id()});
            // The activation is the progress of the boxes that ask for any; the last of them stands for all.
            if (const TaskProgress* progress = task->firstProgress(); progress && progress->maxValue != 0) _task = task;
            box.OnClick(this, [this](Ref<Node> clicked) { OnSelectItem(clicked); });
        }
        if (!_selectBoxItem) _selectBoxItem = boxes.Child(0);
        ui::View(_selectBoxItem).Show("Select");
    }
    ShowPanel();
}

// Players, boxes and world level are drawn in any case; the activation and the reward need a task
// that Init found to have a goal.
void WelfareXiYouComponent::ShowPanel() {
    ShowPlayers();
    ShowBoxItem();
    const u32 worldLevel = PlayerManager::Inst().GetWorldLevel();
    view().Text("WorldLevel", worldLevel);
    if (!_task) return;

    const TaskProgress* progress = _task->firstProgress();
    const u32 current = progress ? progress->curValue : 0;
    const u32 required = progress ? progress->maxValue : 0;
    // A goal of zero fills the slider and avoids dividing by it; 30 of 120 gives 0.25.
    view().Text("ActivationValue", current)
        .Progress("Slider", required == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(required));
    ShowRewardItem(worldLevel);
}

void WelfareXiYouComponent::ShowRewardItem(u32 worldLevel) {
    // The row only decides whether there is a reward to draw for this world level; its own values
    // are not shown. Without it the icon is left as it is.
    const DCDynamic* row = PlayerManager::Inst().GetDynamicData(DynamicDataType::XiYouWelfareReward, worldLevel);
    if (!row || !DataConfigExtraFactory::GetDynamicEx(row->type, row->subtype)) return;
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    const u32 level = player->level();
    const u32 lag = GameConstant::GetValue(ConstantType::XiYouWelfareLevel);
    // Widened to 64 bits so that the sum cannot wrap. The test is strict: at level 50 with a lag
    // of 10, world level 60 still gives the fixed gift and 61 gives experience.
    if (u64{level} + lag < worldLevel) {
        // A player at level 50 is measured by the row of level 52. Near the top of the table there
        // may be no such row, and the amount is then 0.
        const DCLevelUp* ahead = DataConfigFactory::GetLevelUp(static_cast<u16>(level + kLevelsAhead));
        // Worked in single precision and cut to whole points, from the low half of the level's experience.
        const float amount = kExpShare * static_cast<float>(ahead ? static_cast<u32>(ahead->exp) : 0u);
        // Built by hand in the shape of a configured reward, so that the same call can draw it.
        ConfigCapital experience;
        experience.type = CapitalType::Numerical;
        experience.subType = static_cast<u8>(NumericalType::Exp);
        experience.count = suint32(static_cast<u32>(amount));
        GameHelper::ShowItemData(view("IconItem"), experience);
        return;
    }
    // The fixed gift is kept as text in a constant and parsed at each drawing; if it holds no
    // capital, the icon is left alone.
    const OmbrixDataFunc gift =
        OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::XiYouWelfareReward), ConfigType::Capital);
    if (const ConfigCapital* reward = gift.GetCapital()) GameHelper::ShowItemData(view("IconItem"), *reward);
}

void WelfareXiYouComponent::ShowPlayers() {
    // This runs at each showing and each new ranking. Models still held must go first, since
    // storing a new one under the same slot would lose the only handle to the old.
    DestroyShowModel();
    const RankList* ranking = RankListManager::Inst().GetRankList(RankListArea::Server, RankListType::Level);
    if (!ranking) return;
    const ui::View players = view("RolesShape");
    players->SetActive(true);
    const Ref<PlayerUnit> player = MainPlayer();
    ForEachRow(players, [&](Row slot, int index) {
        // Slots beyond the ranking, or with an empty entry, are switched off: two entries leave
        // the third slot hidden.
        const bool isRanked = index < Count(*ranking) && (*ranking)[index];
        slot->SetActive(isRanked);
        if (!isRanked) return;
        const RankListData& entry = *(*ranking)[index];
        slot.Text("TopGroup/Name", entry.name).Text("TopGroup/Level", Format("Lv.{0}", entry.level));
        // Name and level need only the entry, but the model is made through the main player's
        // unit.
        if (!player) return;
        // The rest of the look is the player's own.
        const Ref<Node> model = player->CreateShowModel(slot["ModelShow"], entry.job, entry.sex, PlayerUnit::kChosenLook,
                                                        PlayerUnit::kChosenLook, PlayerUnit::kChosenLook, 0);
        if (!model) return;
        if (const auto unit = model->Get<BattleUnitComponent>()) {
            unit->EquipWeapon(StringExtension::ToUInt16(GetShapeResName(UIConfigType::GodWeapon, entry.godWeaponID)));
            unit->EquipWing(StringExtension::ToUInt16(GetShapeResName(UIConfigType::Wing, entry.wingID)));
        }
        // Stored only once the model exists, so DestroyShowModel never meets an empty one.
        _shapeDic[index] = model;
    });
}

void WelfareXiYouComponent::DestroyShowModel() {
    for (const auto& [slot, model] : _shapeDic) EngineObjectExtension::DestroyRes(model);
    // Emptied so that a second call, from the hall and then from ShowPlayers, releases nothing
    // twice.
    _shapeDic.clear();
}

// The id may name an item or an entry of the UI table of the given type; the item wins, and an id
// found in neither gives an empty name.
std::string WelfareXiYouComponent::GetShapeResName(UIConfigType type, u32 id) {
    if (const DCItem* item = DataConfigFactory::GetItem(id)) return item->shape;
    if (const DCUiConfig* config = DataConfigFactory::GetUiConfig(type, id)) return config->res;
    return {};
}

// Only the finish marks change here; the chosen box keeps its mark.
void WelfareXiYouComponent::ShowBoxItem() {
    ForEachRow(view("RewardsGroup"), [](Row box, int) {
        if (const TaskPtr task = BoundTask(box)) box.Show("Finish", task->reward);
    });
}

void WelfareXiYouComponent::OnSelectItem(Ref<Node> box) {
    // The old mark goes before the new one comes, so clicking the chosen box again leaves it
    // marked.
    if (_selectBoxItem) ui::View(_selectBoxItem).Hide("Select");
    _selectBoxItem = box;
    ui::View(box).Show("Select");
}

// A box without a task, or one already claimed, does nothing; an earned one sends the claim, and
// one not yet earned brings the message.
void WelfareXiYouComponent::OnGetReward() {
    const TaskPtr task = _selectBoxItem ? BoundTask(_selectBoxItem) : nullptr;
    if (!task || task->reward) return;
    if (task->completed) return TaskManager::Inst().SendTaskReward(task->id(), false);
    AddBroadcast(TextOf(kBoxNotEarned));
}

void WelfareXiYouComponent::OnLink() {
    // The activation is earned with the daily tasks; the hall closes for them.
    UIManager::Inst().CloseAllPanel(false, {});
    // Opened after the closing, which would otherwise take this panel along.
    OpenPanel(PanelEnum::EveryDayExperiencePanel);
}

void WelfareXiYouComponent::OnShowTips() {
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(kRules)});
}

// The event comes for tasks of other kinds too, so the task's type and subtype are checked before
// the boxes are repainted.
void WelfareXiYouComponent::SuccessTaskReward(u32 taskID) {
    const TaskPtr task = TaskManager::Inst().GetTaskData(taskID);
    if (task && task->taskCfg() && task->taskCfg()->type == TaskType::Daily &&
        task->taskCfg()->subtype == TaskSubType::XiYouWelfare) {
        ShowBoxItem();
    }
}

// Answers the request made in Init; rankings of another area or type are passed over.
void WelfareXiYouComponent::UpdateRankList(RankListArea area, RankListType type) {
    // Models built on a hidden page would only be dropped again; showing the page builds them.
    if (area == RankListArea::Server && type == RankListType::Level && node().activeInHierarchy()) ShowPlayers();
}

}  // namespace ombrix
