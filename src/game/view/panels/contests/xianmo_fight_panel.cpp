/*
 * Runs the war's hub panel: it draws every part once on start and then redraws single parts as
 * events arrive. The match button and the automatic countdown both end in the match panel, and
 * _isInMatch holds the countdown back from then until a match status other than MatchStart comes
 * in. What is drawn comes from the managers or from the event itself; the panel keeps only the
 * figures, the state of the countdown and the task that a click would claim. Destroy releases the
 * figures and the timer.
 */
#include "game/view/panels/contests/xianmo_fight_panel.h"

#include "game/battle/battle_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/types/contest_records.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTopScore{646};
constexpr TextId kStreakRecord{647};
constexpr TextId kWinRecord{648};
constexpr TextId kStreakEndRecord{652};
constexpr TextId kAutoMatch{661};  // idle; counting down, with the seconds left
constexpr TextId kBuff{665};

constexpr SceneRuleType kWar = SceneRuleType::XianMoDaZhan;
constexpr u16 kBuffLevel = 1;
constexpr u32 kTick = 1000;
constexpr u8 kStreakShown = 3;  // wins in a row from which a record tells the streak
constexpr u32 kFirstRecordName = 10000;

// Values of `MiscNumerical` that only this war uses.
constexpr Subtype kEntered{85};
constexpr Subtype kCamp{88};  // 0 the immortals, else the demons
constexpr Subtype kBuffStacks{89};

constexpr std::string_view kRedName = "[db0000]{0}[-]";
constexpr std::string_view kBlueName = "[0806FB]{0}[-]";
constexpr std::string_view kBelowGoal = TextColor::kRed;
constexpr std::string_view kGoalMet = TextColor::kEnough;
constexpr std::string_view kTaskProgress = "[{0}]{1}/[009500]{2}";
constexpr std::string_view kEvil = "ImgEvil";
constexpr std::string_view kImmortal = "ImgImmortal";
constexpr std::string_view kRecords = "RecordGroup/ScrollView/Grid";
constexpr std::string_view kTaskGroup = "TaskGroup";

u32 Misc(Subtype subtype) {
    return MainNumerical(NumericalType::MiscNumerical, subtype);
}

TaskList& WarTasks() {
    return TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::ImmortalEvilTask);
}

}  // namespace

std::string XianMoFightPanel::RecordText(const XianMoFightRecord& record) {
    // Only one camp is read from the record: the target gets the colour the attacker does not
    // have.
    const std::string attacker = Format(record.camp ? kRedName : kBlueName, record.attackerName);
    const std::string target = Format(record.camp ? kBlueName : kRedName, record.targetName);
    // The end of a streak goes first, whatever its length: 5 wins with isEnd set report the end.
    // Otherwise 3 wins or more tell the streak, and fewer give the plain line, which leaves the
    // count out.
    if (record.isEnd) return TextOf(kStreakEndRecord, attacker, target, record.winCount, record.score);
    if (record.winCount >= kStreakShown) return TextOf(kStreakRecord, attacker, target, record.winCount, record.score);
    return TextOf(kWinRecord, attacker, target, record.score);
}

void XianMoFightPanel::OnStart(const Args&) {
    if (const Ref<PlayerUnit> player = MainPlayer()) player->UpdateNumerical(NumericalType::MiscNumerical, kEntered, 0);

    // Both scores stand at 0 with no camp in the lead until the first UpdateXianMoCampScore brings
    // the figures.
    panel()
        .Hide("BuffTips")
        .Hide("CampGroup/Left/LeadMark")
        .Hide("CampGroup/Right/LeadMark")
        .Hide("CampGroup/Left/OwnMark")
        .Hide("CampGroup/Right/OwnMark")
        .Text("CampGroup/Left/ScoreLab", "0")
        .Text("CampGroup/Right/ScoreLab", "0");

    // OnAutoMatch stores this choice in the client values, so a panel opened with it on starts
    // counting down at once.
    _isAuto = PlayerManager::Inst().GetClientValues(SaveValuesType::AutoMatchXianMo);
    panel().Show("ButtonGroup/AutoBtn/Selected", _isAuto);
    ShowAutoMatchTime();

    ShowOwnCamp();
    ShowTask();
    ShowRecords();
    UpdateRankPlayer();

    OnClick("Panel/ButtonGroup/RankBtn", &XianMoFightPanel::OpenRanking);
    OnClick("Panel/ButtonGroup/MatchBtn", &XianMoFightPanel::OnMatch);
    OnClick("Panel/ButtonGroup/ScoreRewardBtn", &XianMoFightPanel::OpenScoreRewards);
    OnClick("Panel/ButtonGroup/AutoBtn", &XianMoFightPanel::OnAutoMatch);
    OnClick("Panel/ButtonGroup/BuffBtn", &XianMoFightPanel::OnShowBuff);
    OnClick("Panel/BuffTips/Mask", &XianMoFightPanel::HideBuff);
    OnClick("Panel/TaskGroup", &XianMoFightPanel::OnGetTaskReward);

    Listen<EventTypes::UpdateMatchStatus>(&XianMoFightPanel::UpdateMatchStatus);
    Listen<EventTypes::UpdateXianMoCampScore>(&XianMoFightPanel::UpdateCampScore);
    Listen<EventTypes::UpdateNumerical>(&XianMoFightPanel::UpdateNumerical);
    Listen<EventTypes::UpdateXianMoRecords>(&XianMoFightPanel::UpdateXianMoRecords);
    Listen<EventTypes::UpdateTask>(&XianMoFightPanel::UpdateTask);
    Listen<EventTypes::UpdateXianMoTopRank>(&XianMoFightPanel::UpdateRankPlayer);
}

void XianMoFightPanel::Destroy() {
    // The figures and the timer belong to this panel, and the timer calls back into it, so both
    // end here.
    DestroyModels();
    CancelTimer(_autoTimerObj);
}

void XianMoFightPanel::OpenRanking() {
    OpenPanel(PanelEnum::ImmortalEvilRankPanel);
}

void XianMoFightPanel::OpenScoreRewards() {
    OpenPanel(PanelEnum::XianMoScoreRewardPanel);
}

// The camps

void XianMoFightPanel::ShowOwnCamp() {
    const bool immortal = Misc(kCamp) == 0;
    panel().Show("CampGroup/Left/OwnMark", immortal).Show("CampGroup/Right/OwnMark", !immortal);
}

void XianMoFightPanel::UpdateCampScore(u32 redScore, u32 blueScore) {
    // On a tie both comparisons fail and neither side has the lead mark.
    panel()
        .Text("CampGroup/Left/ScoreLab", std::to_string(redScore))
        .Text("CampGroup/Right/ScoreLab", std::to_string(blueScore))
        .Show("CampGroup/Left/LeadMark", redScore > blueScore)
        .Show("CampGroup/Right/LeadMark", blueScore > redScore);
}

void XianMoFightPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    // Other changes are passed over. The buff stacks, for one, are read when their tip is opened.
    if (type == NumericalType::MiscNumerical && subType == kCamp) ShowOwnCamp();
}

// The automatic match

void XianMoFightPanel::UpdateMatchStatus(MatchStatus status) {
    // The start of a search leaves _isInMatch as it is, so the countdown does not open the match
    // panel again while the search runs.
    if (status == MatchStatus::MatchStart) return;
    _isInMatch = false;
    // However the search ended, refused, cancelled or with nobody found, matching on its own counts down to the next.
    ShowAutoMatchTime();
}

void XianMoFightPanel::ShowAutoMatchTime() {
    const ui::View label = panel()["ButtonGroup/AutoBtn/TimeLab"];
    if (!_isAuto) {
        label.Text("", TextPart(kAutoMatch, 0));
        CancelTimer(_autoTimerObj);
        return;
    }
    _autoTime = kAutoSeconds;
    label.Text("", Format(TextPart(kAutoMatch, 1), _autoTime));
    // Armed again, the countdown starts afresh: a timer left running would have fewer ticks than seconds to count.
    CancelTimer(_autoTimerObj);
    _autoTimerObj = Repeat(kTick, kAutoSeconds, &XianMoFightPanel::UpdateAutoMatchTime);
}

void XianMoFightPanel::UpdateAutoMatchTime() {
    // OnMatch only sets the flag and leaves a running timer alone; the next tick then ends the
    // countdown here.
    if (!_isAuto || _isInMatch) return RevertAutoTime();
    // The timer runs for five ticks: the first four show 4, 3, 2 and 1, and the fifth reaches 0
    // and opens the match panel.
    if (--_autoTime == 0) {
        _isInMatch = true;
        RevertAutoTime();
        OpenPanel(PanelEnum::MatchPanel, {CrossMatchType::XianMoDaZhan});
        return;
    }
    panel().Text("ButtonGroup/AutoBtn/TimeLab", Format(TextPart(kAutoMatch, 1), _autoTime));
}

void XianMoFightPanel::RevertAutoTime() {
    // Returns to the idle text but leaves _isAuto alone: if matching is still on when the search
    // ends, UpdateMatchStatus has ShowAutoMatchTime arm the next countdown.
    _autoTime = kAutoSeconds;
    panel().Text("ButtonGroup/AutoBtn/TimeLab", TextPart(kAutoMatch, 0));
    CancelTimer(_autoTimerObj);
}

void XianMoFightPanel::OnAutoMatch() {
    _isAuto = !_isAuto;
    panel().Show("ButtonGroup/AutoBtn/Selected", _isAuto);
    PlayerManager::Inst().SetClientValues(SaveValuesType::AutoMatchXianMo, _isAuto);
    // Switched on during a search, this starts a countdown that its first tick ends again, as
    // _isInMatch is still set.
    ShowAutoMatchTime();
}

void XianMoFightPanel::OnMatch() {
    _isInMatch = true;
    OpenPanel(PanelEnum::MatchPanel, {CrossMatchType::XianMoDaZhan});
}

// The fights

void XianMoFightPanel::ShowRecords() {
    const ui::View grid = panel()[kRecords];
    // The grid is emptied first, since AddRecord only appends and would list the same fights
    // twice.
    UIManager::ClearUIGrid(grid.Find<ui::Grid>(""));
    const std::vector<XianMoFightRecord>& records = PlayerManager::Inst().GetXianMoRecordsList();
    if (records.empty()) return;
    for (const XianMoFightRecord& record : records) AddRecord(record);
    ShowNewestRecords();
}

void XianMoFightPanel::UpdateXianMoRecords(const XianMoFightRecord& record) {
    AddRecord(record);
    ShowNewestRecords();
}

void XianMoFightPanel::ShowNewestRecords() {
    if (const auto table = panel().Find<ui::Grid>(kRecords)) table->Reposition();
    // The scroll view measures the grid after its layout, in the next frame.
    NextFrame([this] {
        if (const auto scroll = panel().Find<ui::ScrollView>("RecordGroup/ScrollView")) scroll->ResetPosition();
    });
}

void XianMoFightPanel::AddRecord(const XianMoFightRecord& record) {
    ShowReocrdItem(AddRow(panel()[kRecords], "XianMoRecordItem"), record);
}

void XianMoFightPanel::ShowReocrdItem(Row row, const XianMoFightRecord& record) {
    row.Text("RecordLab", RecordText(record));
    // The grid sorts by name: later rows get smaller names and stand above.
    row->SetName(std::to_string(kFirstRecordName - static_cast<u32>(panel()[kRecords]->childCount())));
}

// The best fighters

void XianMoFightPanel::DestroyModels() {
    for (ModelPreview& preview : _showModelList) preview.Clear();
    _showModelList.clear();
}

void XianMoFightPanel::UpdateRankPlayer() {
    // The old figures go first, because the loop below appends a new preview for each slot it
    // fills.
    DestroyModels();
    const Ref<PlayerUnit> player = MainPlayer();
    FillSlots(panel()["TopGroup"], BattleManager::Inst().GetXianMoTopRank(), [&](Row slot, const DefierData& fighter) {
        // The figure is made through the main player's unit, so without one the slots still get
        // their texts and sprites but no figure.
        if (player) {
            // This reference is good only until the next slot appends its preview, which may move
            // the vector's elements. It must not be kept beyond this block.
            ModelPreview& preview = _showModelList.emplace_back(slot["ModelShow"]);
            preview.Show(player->CreateShowModel(preview.holder(), fighter.job, fighter.sex, fighter.godWeaponShow,
                                                 fighter.wingShow, fighter.fashionShow, 0));
        }
        slot.Text("ScoreLab", TextOf(kTopScore, fighter.value))
            .Text("NameLab", fighter.name)
            .Show("RankSprite", fighter.xianweiLevel != 0)
            .Sprite("CampSprite", fighter.extraID != 0 ? kEvil : kImmortal);
        // At level 0 the sprite is hidden above and no picture is looked up for it.
        if (fighter.xianweiLevel != 0) slot.Sprite("RankSprite", GameHelper::GetPlayerXianRes(fighter.xianweiLevel, true));
    });
}

// The day's task

void XianMoFightPanel::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    if (type == TaskType::Daily && subType == TaskSubType::ImmortalEvilTask) ShowTask();
}

void XianMoFightPanel::ShowTask() {
    const TaskList& tasks = WarTasks();
    // An empty list leaves the group and _task as they were; it is not taken to mean that all is
    // claimed.
    if (tasks.empty()) return;
    // Takes the first unclaimed task in list order, finished or not, and skips null entries.
    const auto shown = std::ranges::find_if(tasks, [](const TaskPtr& task) { return task && !task->reward; });
    _task = shown != tasks.end() ? *shown : nullptr;
    const ui::View group = panel()[kTaskGroup];
    group.Show("RewardIcon", _task != nullptr);
    if (!_task) {
        group.Text("ConditionLab", TextPart(CommonText::kAllTasksDone, 0))
            .Text("DescLab", TextPart(CommonText::kAllTasksDone, 1))
            .Text("RewardCount", "")
            .Text("ProgressLab", "");
        return;
    }

    // The goal is the task's, the progress the player's own score.
    const TaskProgress* goal = _task->firstProgress();
    const u32 score = BattleManager::Inst().GetXianMoPlayerScore();
    // A task without progress data gets a goal of 0, which every score meets.
    const u32 max = goal ? goal->maxValue : 0;
    if (const DCTask* row = _task->taskCfg()) group.Text("ConditionLab", row->name).Text("DescLab", row->desc);
    // A score of 30 towards a goal of 50 is drawn in the colour for falling short; from 50 on it
    // has the one for a goal met.
    group.Text("ProgressLab", Format(kTaskProgress, score < max ? kBelowGoal : kGoalMet, score, max));
    const ConfigCapital* reward = _task->taskCfgEx() ? _task->taskCfgEx()->rewards.GetCapital() : nullptr;
    if (reward) {
        group.Sprite("RewardIcon", GameHelper::GetItemIcon(reward->id, reward->subType, reward->type, /*isSmall=*/true))
            .Text("RewardCount", std::to_string(reward->count.value));
    }
}

void XianMoFightPanel::OnGetTaskReward() {
    // The whole group takes clicks in every state, so the task is tested here: there must be one,
    // finished and not yet claimed. Nothing is redrawn now; that waits for the UpdateTask event.
    if (_task && _task->completed && !_task->reward) TaskManager::Inst().SendTaskReward(_task->id(), false);
}

// The fervour

void XianMoFightPanel::OnShowBuff() {
    panel().Show("BuffTips");
    const u32 stacks = Misc(kBuffStacks);
    const DCNumericalEx* buff = DataConfigExtraFactory::GetNumericalEx(ToNumber(NumericalType::RuleSceneBuff),
                                                                       ToNumber(kWar), kBuffLevel);
    // Stacks without a config row for the buff leave the tip open with the text it already had.
    if (stacks != 0 && !buff) return;
    const ConfigAttribute* bonus = buff ? buff->tempAttributes.GetAttribute() : nullptr;
    // No stacks, or a buff without a bonus, show 0. Otherwise 3 stacks of a value of 250 make 750
    // / 100, cut down to 7.
    const u32 shown = stacks == 0 || !bonus ? 0 : BuffOf(stacks, bonus->value.value);
    panel().Text("BuffTips/Bg/DescLab", TextOf(kBuff, shown));
}

void XianMoFightPanel::HideBuff() {
    panel().Hide("BuffTips");
}

}  // namespace ombrix
