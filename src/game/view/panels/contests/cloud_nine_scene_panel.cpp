/*
 * Runs the display over a scene from the scene rule that OnStart looks up once and keeps in
 * _sceneCfg. The task, the map and the countdown are set up only for the CloudNine type, while the
 * lower buttons work for other scene types too. Events then redraw single parts: the task line,
 * the automation button and the space above the chat. The automatic climb is a client value kept
 * by PlayerManager, which the button flips and leaving clears. The countdown and the exit button
 * both leave through OnExit.
 */
#include "engine/time/timer_group.h"
#include "engine/time/timer_group_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/scene/scene_manager.h"
#include "game/view/panels/contests/cloud_nine_panels.h"
#include "game/view/panels/contests/scene_task_parts.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/anchor.h"

namespace ombrix {
namespace {

using Rule = SceneRuleType;

constexpr TextId kFloorName{602};

/// The highest floor, where nobody is left to fight.
constexpr u32 kTopFloor = 9;
constexpr float kAboveBigChat = 647;
constexpr float kAboveSmallChat = 383;

constexpr std::string_view kTask = "Panel/TaskGroup";
constexpr std::string_view kAutoBtn = "Panel/BottomGroup/AutoBtn";

bool IsAutoChallenge() {
    return PlayerManager::Inst().GetClientValues(SaveValuesType::CloudNineAutoChallenge);
}

// The scene as it is now, whereas _sceneCfg stays the rule found when the panel started.
// EnterScene needs the current one, since it also runs on later scene changes.
Rule CurrentType() {
    return SceneManager::Inst().GetCurSceneType();
}

}  // namespace

void CloudScenePanel::Describe(ClassBuilder<CloudScenePanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnExit", &CloudScenePanel::OnExit)
        .Handler("OnAutoChallenge", &CloudScenePanel::OnAutoChallenge)
        .Handler("OnShowRankPanel", &CloudScenePanel::OnShowRankPanel)
        .Handler("OnShowTips", &CloudScenePanel::OnShowTips)
        .Handler("GetTaskRewwaard", &CloudScenePanel::GetTaskRewwaard);
}

void CloudScenePanel::OnStart(const Args&) {
    const SceneManager& scenes = SceneManager::Inst();
    _sceneCfg = DataConfigFactory::GetSceneRule(scenes.GetCurSceneType(), scenes.GetCurSceneIndex());
    // Without a rule no button or event is connected. The registered handlers can still be called
    // by name, which is why OnShowRankPanel and OnShowTips test _sceneCfg themselves.
    if (!_sceneCfg) return;

    InitPanel();
    EnterScene();
    OnClick(kAutoBtn, &CloudScenePanel::OnAutoChallenge);
    OnClick(kTask, &CloudScenePanel::GetTaskRewwaard);

    Listen<EventTypes::UpdateTask>([this](TaskEventType, TaskType type, TaskSubType subType) {
        if (type == TaskType::Daily && subType == TaskSubType::CloudNine && _sceneCfg) ShowNineCloudTask();
    });
    Listen<EventTypes::UpdateNumerical>([](NumericalType, Subtype) {});
    Listen<EventTypes::UpdateMainChatSize>(&CloudScenePanel::UpdateMainChatSize);
    Listen<EventTypes::EnterScene>(&CloudScenePanel::EnterScene);
}

void CloudScenePanel::Destroy() {
    // The countdown's callback calls into this panel, so it must not tick after the panel is gone.
    _timerObj.Stop();
}

void CloudScenePanel::InitPanel() {
    const bool isCloudNine = _sceneCfg->type == Rule::CloudNine;
    const ui::View hud = panel();
    hud.Show("TaskGroup", isCloudNine).Show("MapGroup", isCloudNine);
    ShowAutoMark();
    OnClick("Panel/BottomGroup/RankBtn", &CloudScenePanel::OnShowRankPanel);
    OnClick("Panel/BottomGroup/TipsBtn", &CloudScenePanel::OnShowTips);
    OnClick("Panel/BottomGroup/ExitBtn", &CloudScenePanel::OnExit);
    // The buttons above are connected before this return so that other scene types get them as
    // well; what follows is for the climb alone.
    if (!isCloudNine) return;

    ShowNineCloudTask();
    hud.Text("MapGroup/FloorLab", TextOf(kFloorName, GameHelper::GetChineseNumerals(_sceneCfg->index)));
    // Without the opening window nothing counts down, and the label keeps what the layout says.
    hud.Show("MapGroup/TimeLab");
    const auto window =
        TimerGroupManager::Inst().GetGroup(SceneManager::Inst().GetSceneOpenTimerGroupID(_sceneCfg->type));
    if (!window) return;
    _timerObj.Start(window->nearEndTime(), [this](u32 secondsLeft) { UpdateTime(secondsLeft); });
}

void CloudScenePanel::UpdateTime(u32 secondsLeft) {
    const ui::View label = panel()["MapGroup/TimeLab"];
    if (secondsLeft == 0) {
        // The climb is over for this player: out, as by the exit button.
        label.Hide("");
        _timerObj.Stop();
        return OnExit();
    }
    const std::string left = GameHelper::GetDateStr(secondsLeft, DurationStyle::TotalClock);
    label.Text("", _sceneCfg->type == Rule::CloudNine ? TextOf(CommonText::kTimeLeft, left) : left);
}

// Called once at the start and again on each EnterScene event. Floor 8 still offers the automatic
// climb and floor 9 hides its button.
void CloudScenePanel::EnterScene() {
    if (CurrentType() != Rule::CloudNine) return;
    panel().Show("BottomGroup/AutoBtn", SceneManager::Inst().GetCurSceneIndex() != kTopFloor);
}

// Reads the saved switch back, so it has to run after the switch is written. The Select mark is
// visible while the automation is off.
void CloudScenePanel::ShowAutoMark() {
    view(kAutoBtn).Show("Select", !IsAutoChallenge());
}

void CloudScenePanel::ShowNineCloudTask() {
    const TaskList& tasks = TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::CloudNine);
    // An empty list leaves both the texts and _task as they were. That differs from a list with no
    // task to show, which clears _task and writes the all-done texts below.
    if (tasks.empty()) return;
    const ui::View group = view(kTask);
    const SceneTask shown = ShownSceneTask(tasks);
    // Kept for GetTaskRewwaard, so that a click claims the same task that the group displays.
    _task = shown.task;
    if (!_task) {
        group.Text("Condition", TextPart(CommonText::kAllTasksDone, 0))
            .Text("LabDesc", TextPart(CommonText::kAllTasksDone, 1))
            .Text("AwardNum", "")
            .Text("Completed", "");
        return;
    }
    // The basic and the extra config row are looked up separately, and either may be missing; the
    // texts that depend on a missing one stay unchanged.
    if (const DCTask* row = _task->taskCfg()) group.Text("Condition", row->name).Text("LabDesc", row->desc);
    group.Text("Completed", SceneTaskProgress(shown));
    const ConfigCapital* reward = _task->taskCfgEx() ? _task->taskCfgEx()->rewards.GetCapital() : nullptr;
    if (reward) {
        group.Text("AwardNum", GameHelper::GetItemName(reward->id, reward->subType, reward->type, /*needColor=*/true));
    }
}

void CloudScenePanel::GetTaskRewwaard() {
    ClaimSceneTask(_task);
}

void CloudScenePanel::OnExit() {
    // The switch lives outside this panel and would otherwise stay on after the scene is left. It
    // is cleared before SceneQuit, so the automation finds it off while the scene closes.
    PlayerManager::Inst().SetClientValues(SaveValuesType::CloudNineAutoChallenge, false);
    SceneManager::Inst().SceneQuit();
}

void CloudScenePanel::OnAutoChallenge() {
    const bool isOn = !IsAutoChallenge();
    // The value is stored first, because ShowAutoMark and the automation both read it from there.
    // From off, isOn becomes true, the mark is redrawn and StartAI runs last.
    PlayerManager::Inst().SetClientValues(SaveValuesType::CloudNineAutoChallenge, isOn);
    ShowAutoMark();
    // The automation reads the switch before each step; turning it off also drops the walk to a guardian that it
    // has begun, which would otherwise end in a fight.
    const Ref<PlayerUnit> player = MainPlayer();
    // Without a main player the switch is still saved and its mark redrawn; only starting or
    // stopping the movement is skipped.
    if (!player) return;
    if (isOn) {
        player->StartAI();
    } else {
        player->StopMove();
    }
}

void CloudScenePanel::OnShowRankPanel() {
    // A missing rule is turned into Rule::Max, which matches no case and so opens nothing. The two
    // boss types share one panel and hand it the scene rule to work from.
    switch (_sceneCfg ? _sceneCfg->type : Rule::Max) {
        case Rule::CloudNine: return OpenPanel(PanelEnum::CloudNineRankPanel);
        case Rule::TroopsBoss:
        case Rule::CrossBoss: return OpenPanel(PanelEnum::BossPromptPanel, {BossPromptType::DamageRecord, _sceneCfg});
        default: return;
    }
}

void CloudScenePanel::OnShowTips() {
    // Other scenes have no rules of their own here: text 0 is no text.
    const bool isCloudNine = _sceneCfg && _sceneCfg->type == Rule::CloudNine;
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(isCloudNine ? CommonText::kCloudNineRules : TextId{})});
}

void CloudScenePanel::UpdateMainChatSize() {
    // The bottom group keeps clear of the chat window: its lower edge sits at 647 above the big
    // chat and at 383 above the small one.
    const float height = UIManager::Inst().GetIsBigChatSize() ? kAboveBigChat : kAboveSmallChat;
    Find<ui::Anchor>("Panel/BottomGroup")->SetEdge(ui::Edge::Bottom, 0, height);
}

}  // namespace ombrix
