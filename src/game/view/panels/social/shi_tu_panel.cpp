/*
 * Runs the mentor and apprentice pages: the player's mentor, up to two apprentices, and the
 * invitations. _relations is a snapshot of the player's relations that the pages draw from,
 * renewed by ReadRelations. Most relation buttons send a request and leave the page as it is; the
 * numerical, record and task events that follow call the drawing method of the open tab. An id can
 * be known before its record has arrived, so Init and UpdateNumerical ask for records and the
 * cards are filled when the record's event comes. ShiTuPanel is the frame that loads the component
 * and calls Init on it.
 */
#include "game/view/panels/social/shi_tu_panel.h"

#include <algorithm>

#include "engine/time/ombrix_time.h"
#include "game/player/item_container.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/panel_data.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum MentorAndPupiltype;

// The profile lines: a mentor's name, an apprentice's name, the level and the status.
constexpr int kMentorNamePart = 0;
constexpr int kApprenticeNamePart = 1;
constexpr int kLevelPart = 2;
constexpr int kStatusPart = 3;
constexpr TextId kPresence{37};  // part 0: online
constexpr TextId kDaysLeft{822};
constexpr TextId kNotGiven{219};
constexpr TextId kServed{799};
constexpr TextId kAskBreak{821};
constexpr TextId kPunished{836};
constexpr TextId kOwnMentor{897};
constexpr TextId kRules{4006};

/// A mentor must be this many levels above the apprentice.
constexpr u32 kLevelGap = 3;
/// Teaching rows: list 0 holds the reward of each own task, list 1 the experience of a transfer.
constexpr int kTaskReward = 0;
constexpr int kTransferExp = 1;
constexpr int kRewardDigits = 5;

constexpr std::string_view kMentorGroup = "MentorGroup";
constexpr std::string_view kPupilGroup = "PupilGroup";
constexpr std::string_view kInviteGroup = "InviteGroup";
constexpr std::string_view kInviteGrid = "InviteGroup/ScrollView/Grid";

u32 Mentoring(MentorAndPupiltype subtype) {
    return MainNumerical(NumericalType::MentorAndPupilData, subtype);
}

// PunitiveTime is the end of the penalty, as a timestamp, so a value of 0 means no penalty.
bool Punished() {
    return OmbrixTime::timestamp() < Mentoring(PunitiveTime);
}

// Sends a change or a question; without a player nothing is sent. For a relation's own subtype the
// value 0 asks for that person's record. Callers get no result and wait for the event.
void Request(MentorAndPupiltype subtype, u32 value) {
    if (const Ref<PlayerUnit> player = MainPlayer()) player->UpdateNumerical(NumericalType::MentorAndPupilData, subtype, value);
}

TaskList& RelationTasks() {
    return TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::TeacherAndPupil);
}

const ConfigCapital* TeachingCapital(int list) {
    const Ref<PlayerUnit> player = MainPlayer();
    const OmbrixDataFunc* func = player ? player->GetDynamicFunc(DynamicDataType::MentorTeachData, list, false) : nullptr;
    return func ? func->GetCapital() : nullptr;
}

std::string TransferExp() {
    const ConfigCapital* exp = TeachingCapital(kTransferExp);
    return exp ? std::to_string(exp->count.value) : "0";
}

// The entry that comes last in the order of progress() is the one shown. Null for a task without
// progress, which callers draw with a maximum of 0.
const TaskProgress* LastProgress(const TaskData& task) {
    const TaskProgress* last = nullptr;
    for (const auto& [key, progress] : task.progress()) last = &progress;
    return last;
}

/// Rows are named by their place, from 1, so that a script can tell them apart.
Row Named(Row row, int index) {
    if (row) row->SetName(Format("Item{0}", index + 1));
    return row;
}

// The text takes the enough colour once value reaches maxValue: 2/3 is neutral, 3/3 is enough, and
// so is 0/0.
void ShowFraction(ui::View label, u32 value, u32 maxValue) {
    GameHelper::SetTextColor(label.Find<ui::Label>(""), value < maxValue ? TextColor::kNeutral : TextColor::kEnough,
                             Format("{0}/{1}", value, maxValue));
}

/// Name, level and status of a mentor's or an apprentice's card; `namePart` says which of the two it is.
void ShowPerson(ui::View card, const MentorOrPupilData& person, int namePart) {
    card.Text("NameLab", TextPart(CommonText::kProfileLines, namePart, person.name))
        .Text("LevelLab", TextPart(CommonText::kProfileLines, kLevelPart, person.level))
        .Text("ExpLab", TransferExp());
    GameHelper::SetTextColor(card.Find<ui::Label>("StatusLab"), TextColor::kNeutral,
                             TextPart(CommonText::kProfileLines, kStatusPart, TextPart(kPresence, 0)));
}

}  // namespace

OMBRIX_COMPONENT(ShiTuPanelComponent);

void ShiTuPanelComponent::Describe(ClassBuilder<ShiTuPanelComponent> type) {
    type.Handler("OnLookForMentor", &ShiTuPanelComponent::OnLookForMentor)
        .Handler("OnOpenMall", &ShiTuPanelComponent::OnOpenMall)
        .Handler("OnOpenHelp", &ShiTuPanelComponent::OnOpenHelp);
}

void ShiTuPanelComponent::Init() {
    if (!MainPlayer()) return;
    ReadRelations();
    const std::pair<MentorAndPupiltype, u32> relations[]{
        {MentorID, _relations.mentorID}, {BigPupil, _relations.bigPupilID}, {LittlePupil, _relations.littlePupilID}};
    const MentorOrPupilPtr records[]{_relations.mentor, _relations.bigPupil, _relations.littlePupil};
    for (int k = 0; k < 3; ++k) {
        // An id without a record: 0 asks for the person's data, and UpdateMentorOrPupilData draws
        // it when it arrives. The two arrays must keep the same order, as k pairs them.
        if (relations[k].second != 0 && !records[k]) Request(relations[k].first, 0);
    }

    _tabType = kMyMentor;
    _tabs.Bind(view("TogglesGroup"), _tabType, [this] {
        _tabType = _tabs.current();
        ShowTab();
    });
    ShowTab();
    // The prompts hang on the tab buttons, so Bind has to come first.
    AddPromptPoint(PromptType::LookMaster, _tabs.button(kInvitations), 0, 0);
    AddPromptPoint(PromptType::MyMaster, _tabs.button(kMyMentor), 0, 0);

    Listen<EventTypes::UpdateNumerical>(&ShiTuPanelComponent::UpdateNumerical);
    Listen<EventTypes::UPdateMentorOrPupilData>(&ShiTuPanelComponent::UpdateMentorOrPupilData);
    Listen<EventTypes::UpdatePupilDataTask>(&ShiTuPanelComponent::UpdatePupilDataTask);
    Listen<EventTypes::LookForMentorList>(&ShiTuPanelComponent::ShowYaoqing);
    Listen<EventTypes::UpdateTask>(&ShiTuPanelComponent::UpdateTask);
}

void ShiTuPanelComponent::ReadRelations() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    _relations = MentorRelations::Of(*player);
}

void ShiTuPanelComponent::ShowTab() {
    _tabs.ShowPage(view(), {kMentorGroup, kPupilGroup, kInviteGroup});
    switch (_tabType) {
        case kMyMentor: return ShowShifu();
        case kMyApprentices: return ShowTudi();
        default: return ShowYaoqing();
    }
}

void ShiTuPanelComponent::ToInvitations() {
    _tabs.Select(kInvitations);
}

// ---- My mentor ----

void ShiTuPanelComponent::ShowShifu() {
    ReadRelations();
    const ui::View group = view(kMentorGroup);
    group.Show("NoMentorLab", _relations.mentorID == 0).Show("MentorPart", _relations.mentorID != 0);
    if (_relations.mentorID == 0) return;

    const ui::View card = group["MentorPart/Card"];
    // The mentor's id may be there before the record; the card stays hidden until then, while the
    // part below it is drawn regardless.
    card.Show("", _relations.mentor != nullptr);
    if (_relations.mentor) {
        ShowPerson(card, *_relations.mentor, kMentorNamePart);
        card.OnClick("DismissBtn", this, [this, mentor = _relations.mentor] { OnCancelRelation(mentor); })
            .OnClick("WorkBtn", this, [this, id = _relations.mentorID] { OnWorkMask(id); });
        // Bit 0 of AcceptWorkMask tells that the player has taken the mentor's transfer; the card
        // then shows the days left in place of the button and its reward. Until then the button
        // works only if bit 0 of TheWorkMask says the mentor has given one.
        const bool received = (Mentoring(AcceptWorkMask) & 1) != 0;
        card.Show("DaysLab", received).Show("WorkBtn", !received).Show("ExpIcon", !received).Show("ExpLab", !received);
        if (!received) GameHelper::EnableControl(card["WorkBtn"].node(), (Mentoring(TheWorkMask) & 1) != 0);
    }
    if (CanGraduate()) return ShowGraduation();
    ShowMentorTaskGroup();
}

// Besides answering, this writes the days-left label, so each call refreshes it. Whole days count:
// if ApprenticeshipDays were 7 and two and a half days had passed, days is 2 and the label says 5.
bool ShiTuPanelComponent::CanGraduate() const {
    // Signed 64-bit, because a start time ahead of the clock would wrap in unsigned arithmetic;
    // here it turns negative and counts as 0 days.
    const i64 since = static_cast<i64>(OmbrixTime::timestamp()) - static_cast<i64>(Mentoring(MentorTime));
    const i64 days = std::max<i64>(since, 0) / kSecondsPerDay;
    const i64 needed = GameConstant::GetValue(ConstantType::ApprenticeshipDays);
    view(kMentorGroup).Text("MentorPart/Card/DaysLab", TextOf(kDaysLeft, std::max<i64>(needed - days, 0)));
    return days >= needed;
}

void ShiTuPanelComponent::ShowGraduation() {
    const ui::View part = view(kMentorGroup)["MentorPart"];
    part.Show("GraduateGroup").Hide("TaskGroup");
    // Row 0 is the high graduation and row 1 the low one, the same numbering OnGraduate uses;
    // further rows are ignored.
    ForEachRow(part["GraduateGroup"], [this](Row kind, int index) {
        if (index > 1) return;
        const MentorAndPupiltype type = index == 0 ? HighApprenticeship : LowApprenticeship;
        const DCNumericalEx* row =
            DataConfigExtraFactory::GetNumericalEx(ToNumber(NumericalType::MentorAndPupilData), ToNumber(type), 0);
        if (!row) return;
        GameHelper::ShowCapitalData(kind["MentorGrid"], row->incomes);
        GameHelper::ShowCapitalData(kind["PupilGrid"], row->incomes);
        if (const ConfigCapital* cost = row->materials.GetCapital()) ShowCost(kind["CostIcon"], kind["CostLab"], *cost);
        kind.OnClick("GraduateBtn", this, [this, index] { OnGraduate(index); });
    });
}

void ShiTuPanelComponent::OnGraduate(int index) {
    if (!CanGraduate()) return;
    Request(index == 0 ? HighApprenticeship : LowApprenticeship, _relations.mentorID);
}

void ShiTuPanelComponent::ShowMentorTaskGroup() {
    const ui::View part = view(kMentorGroup)["MentorPart"];
    part.Hide("GraduateGroup").Show("TaskGroup");
    if (const auto scroll = part.Find<ui::ScrollView>("TaskGroup/ScrollView")) scroll->ResetPosition();
    TaskList& tasks = RelationTasks();
    // Sorts the manager's list itself, not a copy. The apprentices' rows are drawn from the same
    // list, and UpdatePupilDataTask finds a row by its position there.
    TaskManager::SortTaskList(tasks);
    // One reward for all rows, taken from teaching list 0 and not from the task's config as on the
    // apprentices' page.
    const ConfigCapital* reward = TeachingCapital(kTaskReward);
    FillRows(part["TaskGroup/ScrollView/Grid"], "ShiTuTaskItem", tasks, [this, reward](Row row, const TaskPtr& task, int index) {
        Named(row, index);
        const TaskProgress* progress = LastProgress(*task);
        row.Text("NameLab", task->taskCfg() ? task->taskCfg()->name : "")
            .Show("RewardBtn", task->isClaimable())
            .Show("GoBtn", !task->completed)
            .Show("ClaimedImg", task->reward)
            .Show("Reward", reward != nullptr)
            .OnClick("RewardBtn", this, [this, task] { OnTaskReward(task); });
        ShowFraction(row["ProgressLab"], progress ? progress->curValue : 0, progress ? progress->maxValue : 0);
        const std::vector<PanelData>& targets = task->taskCfgEx()->referPanels;
        // The pointer leads into the task's config and the click handler keeps it, so that config
        // must outlive the row's handler.
        const PanelData* target = targets.empty() ? nullptr : &targets.front();
        row.OnClick("GoBtn", this, [this, target] { OnGoPanel(target); });
        if (reward) {
            GameHelper::ShowItemData(row["Reward"], *reward);
            row.Text("Reward/Count", GameHelper::GetNumberStrFormat(reward->count.value, kRewardDigits));
        }
    });
}

// Claimable is tested again because the row's button may be older than the task's state.
void ShiTuPanelComponent::OnTaskReward(const TaskPtr& task) {
    if (task && task->isClaimable()) TaskManager::Inst().SendTaskReward(task->id(), false);
}

void ShiTuPanelComponent::OnGoPanel(const PanelData* target) {
    // A task that names no panel: the click does nothing and this panel stays open.
    if (!target) return;
    if (target->panel == PanelEnum::BossPanel || target->panel == PanelEnum::EveryDayExperiencePanel) {
        OpenPanel(target->panel, {target->tabIndex});
    } else {
        OpenPanel(target->panel);
    }
    ClosePanel(PanelEnum::ShiTuPanel, true);
}

// ---- My apprentices ----

void ShiTuPanelComponent::ShowTudi() {
    ReadRelations();
    ForEachRow(view(kPupilGroup)["PupilToggles"], [this](Row toggle, int index) {
        toggle.Checked("", index == _tab).OnClick(this, [this, index] { OnPopilTaskList(index); });
    });
    ShowPupilDate();
    ShowPopilTaskGroup();
}

void ShiTuPanelComponent::OnPopilTaskList(int tab) {
    // The marks are set even when the tab is unchanged, so a click on the current toggle cannot
    // leave it unchecked.
    ForEachRow(view(kPupilGroup)["PupilToggles"], [tab](Row toggle, int index) { toggle.Checked("", index == tab); });
    if (tab == _tab) return;
    _tab = tab;
    ShowPopilTaskGroup();
}

void ShiTuPanelComponent::ShowPupilDate() {
    const ui::View group = view(kPupilGroup);
    const u32 mask = Mentoring(TheWorkMask);
    ForEachRow(group["CardGroup"], [&](Row card, int index) {
        if (index > 1) return;
        const u32 id = index == 0 ? _relations.bigPupilID : _relations.littlePupilID;
        const MentorOrPupilPtr& pupil = index == 0 ? _relations.bigPupil : _relations.littlePupil;
        const ui::View empty = group["NoPupilGroup"].Child(index);
        card.Show("", id != 0);
        empty.Show("", id == 0);
        if (id == 0) {
            empty.OnClick(this, [this] { ToInvitations(); });
            return;
        }
        // The record is still on its way; its event calls ShowTudi again.
        if (!pupil) return;
        ShowPerson(card, *pupil, kApprenticeNamePart);
        card.OnClick("DismissBtn", this, [this, pupil] { OnCancelRelation(pupil); })
            .OnClick("WorkBtn", this, [this, id] { OnWorkMask(id); });
        // Card 0 goes with bit 1 and card 1 with bit 2; bit 0 is the player's own mentor. A mask
        // of 2 therefore disables the big pupil's button and leaves the little pupil's enabled.
        GameHelper::EnableControl(card["WorkBtn"].node(), (mask & (1u << (index + 1))) == 0);
    });
}

MentorOrPupilPtr ShiTuPanelComponent::ShownPupil() const {
    return _tab == 0 ? _relations.bigPupil : _relations.littlePupil;
}

void ShiTuPanelComponent::ShowPopilTaskGroup() {
    const ui::View group = view(kPupilGroup);
    const MentorOrPupilPtr pupil = ShownPupil();
    // A pupil whose record has not arrived counts as none here, unlike on the cards, which go by
    // the id.
    group.Show("TaskGroup", pupil != nullptr).Show("NoPupilBtn", pupil == nullptr);
    if (!pupil) {
        group.OnClick("NoPupilBtn", this, [this] { ToInvitations(); });
        return;
    }
    // Rows follow the player's own task list and its maximum; only the value done comes from the
    // pupil's record, with 0 for a task not found there. UpdatePupilDataTask relies on the rows
    // standing in list order.
    FillRows(group["TaskGroup/ScrollView/Grid"], "TudiTaskItem", RelationTasks(), [&](Row row, const TaskPtr& task, int index) {
        Named(row, index);
        const MentorOrPupilTask* done = pupil->tasks.Find(task->id());
        const TaskProgress* progress = LastProgress(*task);
        row.Text("NameLab", task->taskCfg() ? task->taskCfg()->name : "");
        const ConfigCapital* reward = task->taskCfgEx()->rewards.GetCapital();
        row.Show("Reward", reward != nullptr);
        if (reward) GameHelper::ShowItemData(row["Reward"], *reward);
        ShowFraction(row["StatusLab"], done ? done->value : 0, progress ? progress->maxValue : 0);
    });
}

// ---- Invitations ----

void ShiTuPanelComponent::ShowYaoqing() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    if (const auto scroll = view(kInviteGroup).Find<ui::ScrollView>("ScrollView")) scroll->ResetPosition();
    // Two sources share one grid and one running index: first the invitations the player has
    // received, then the people who seek a mentor. Rows are reused and may have held the other
    // sort, so each loop sets the buttons of both.
    const ui::View grid = view(kInviteGrid);
    int index = 0;
    for (const RecruitNotifyPtr& invitation : player->recruitNotifylist()) {
        Named(ReuseRow(grid, index, "ShiTuYaoQingItem"), index)
            .Text("NameLab", invitation->name)
            .Text("LevelLab", TextOf(CommonText::kLevel, invitation->level))
            .Hide("InviteBtn")
            .Hide("InvitedLab")
            .Show("AcceptBtn")
            .Show("RefuseBtn")
            .OnClick("AcceptBtn", this, [this, invitation] { OnTongyi(invitation); })
            .OnClick("RefuseBtn", this, [this, invitation] { OnJujue(invitation); });
        ++index;
    }
    for (const auto& [id, seeker] : player->GetmentorListDatas()) {
        if (id == player->playerID()) continue;
        Named(ReuseRow(grid, index, "ShiTuYaoQingItem"), index)
            .Text("NameLab", seeker->name)
            .Text("LevelLab", TextOf(CommonText::kLevel, seeker->level))
            .Hide("AcceptBtn")
            .Hide("RefuseBtn")
            .Show("InviteBtn", !seeker->isHandle)
            .Show("InvitedLab", seeker->isHandle)
            .OnClick("InviteBtn", this, [this, seeker] { OnShoutu(seeker); });
        ++index;
    }
    HideRowsFrom(grid, index);
}

// Each test that fails ends the attempt, and nothing is marked or sent before the last one passes.
void ShiTuPanelComponent::OnShoutu(const LookForMentorPtr& seeker) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player || !seeker) return;
    if (Punished()) return AddBroadcast(TextOf(kPunished));
    if (seeker->playerID == _relations.mentorID) return AddBroadcast(TextOf(kOwnMentor));
    // The gap is added to the seeker's level, so no unsigned subtraction can wrap. A level 50
    // player may invite level 47, while 48 fails because 50 < 51.
    if (player->level() < seeker->level + kLevelGap) return AddBroadcast(TextOf(CommonText::kTooFewLevels));
    const DCNumericalEx* cost =
        DataConfigExtraFactory::GetNumericalEx(ToNumber(NumericalType::MentorAndPupilData), ToNumber(MentorID), 0);
    if (!cost || !player->itemContainer().CheckItemByList(cost->materials, true)) return;
    // Marked on the shared record before ShowYaoqing, which then draws the invited label in place
    // of the button.
    seeker->isHandle = true;
    player->UpdateMentorDataList(seeker, false);
    player->OnRecruitNotify(seeker->playerID);
    AddBroadcast(TextOf(CommonText::kInvitationSent));
    ShowYaoqing();
}

void ShiTuPanelComponent::OnTongyi(const RecruitNotifyPtr& invitation) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // A penalty blocks accepting but not refusing: OnJujue has no such test.
    if (Punished()) return AddBroadcast(TextOf(kPunished));
    player->OnResponseRecruit(invitation->playerID, true);
    player->ClearRecruitNotifyList(0);
    ShowYaoqing();
}

void ShiTuPanelComponent::OnJujue(const RecruitNotifyPtr& invitation) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    player->OnResponseRecruit(invitation->playerID, false);
    player->ClearRecruitNotifyList(invitation->playerID);
    ShowYaoqing();
}

void ShiTuPanelComponent::OnLookForMentor() {
    if (Punished()) return AddBroadcast(TextOf(kPunished));
    PlayerManager::Inst().LookForMentor();
}

void ShiTuPanelComponent::OnOpenMall() {
    OpenPanel(PanelEnum::SingleMallPanel, {MallID::WeiWang});
}

// ---- Both sides ----

void ShiTuPanelComponent::OnCancelRelation(const MentorOrPupilPtr& relation) {
    if (!relation || relation->playerID == 0) return;
    // Keeps the id, not the record, while the question is open. The page changes only when the
    // relation's numerical drops to 0 and UpdateNumerical redraws it.
    Confirm(this, TextOf(kAskBreak, relation->name), [id = relation->playerID] { Request(CancelRelationship, id); });
}

// Serves the work button of the mentor's card and of the pupils' cards; the id decides the
// direction, receiving from the mentor or giving to a pupil.
void ShiTuPanelComponent::OnWorkMask(u32 id) {
    if (id == 0) return;
    const u32 given = Mentoring(TheWorkMask);
    if (id == _relations.mentorID) {
        if ((given & 1) != 0 && (Mentoring(AcceptWorkMask) & 1) == 0) {
            OpenPanel(PanelEnum::ChuanGongPanel, {ToNumber(AcceptWorkMask)});
        } else {
            AddBroadcast(TextOf(kNotGiven));
        }
        return;
    }
    // An id that is nobody's any more, as when a relation ends under an open card, gives 0 and
    // does nothing. For the little pupil bit is 2, tested as 1 << 2 = 4, the same bit that
    // ShowPupilDate reads for the button.
    const int bit = id == _relations.bigPupilID ? 1 : id == _relations.littlePupilID ? 2 : 0;
    if (bit == 0) return;
    if ((given & (1u << bit)) == 0) {
        OpenPanel(PanelEnum::ChuanGongPanel, {ToNumber(TheWorkMask), id});
    } else {
        AddBroadcast(TextOf(kServed));
    }
}

void ShiTuPanelComponent::UpdateNumerical(NumericalType type, Subtype subType) {
    if (type != NumericalType::MentorAndPupilData) return;
    switch (subType.As<MentorAndPupiltype>()) {
        case MentorID:
        case BigPupil:
        case LittlePupil: {
            ReadRelations();
            if (Mentoring(subType.As<MentorAndPupiltype>()) != 0) {
                Request(subType.As<MentorAndPupiltype>(), 0);  // the card follows with its own event
            } else {
                ShowTab();  // the relation has ended: no card of the former partner may stay
            }
            return;
        }
        case TheWorkMask:
        case AcceptWorkMask:
            if (_tabType == kMyMentor) ShowShifu();
            // Only the cards depend on the masks, so the task list is left alone.
            if (_tabType == kMyApprentices) ShowPupilDate();
            return;
        case MentorTime:
            if (_tabType == kMyMentor) ShowShifu();
            return;
        case BigPupilTime:
        case LittlePupilTime:
            if (_tabType == kMyApprentices) ShowTudi();
            return;
        default:
            return;
    }
}

void ShiTuPanelComponent::UpdateMentorOrPupilData(const MentorOrPupilPtr& data) {
    if (!data) return;
    // Done before the comparisons and on every tab, so the ids are current and _relations is up to
    // date when another tab opens.
    ReadRelations();
    if (data->playerID == _relations.mentorID && _tabType == kMyMentor) ShowShifu();
    if ((data->playerID == _relations.bigPupilID || data->playerID == _relations.littlePupilID) &&
        _tabType == kMyApprentices)
        ShowTudi();
}

// Changes one fraction in place instead of refilling the list, and only when the notice is about
// the pupil now shown.
void ShiTuPanelComponent::UpdatePupilDataTask(SyncPupilDataTask notice) {
    const MentorOrPupilPtr pupil = ShownPupil();
    if (_tabType != kMyApprentices || !pupil || pupil->playerID != notice.playerID) return;
    const TaskList& tasks = RelationTasks();
    const auto found = std::ranges::find(tasks, notice.taskID, &TaskData::id);
    if (found == tasks.end()) return;
    const TaskProgress* progress = LastProgress(**found);
    // The task's index in the list is its row's index, which holds as long as the rows were filled
    // in this order.
    const ui::View row = view(kPupilGroup)["TaskGroup/ScrollView/Grid"].Child(static_cast<int>(found - tasks.begin()));
    if (row) ShowFraction(row["StatusLab"], notice.value, progress ? progress->maxValue : 0);
}

void ShiTuPanelComponent::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    if (type != TaskType::Daily || subType != TaskSubType::TeacherAndPupil) return;
    if (_tabType == kMyMentor) {
        // While the graduation choice is shown TaskGroup is inactive, and ShowMentorTaskGroup
        // would put the tasks back in its place.
        if (_relations.mentorID != 0 && view(kMentorGroup)["MentorPart/TaskGroup"]->active()) ShowMentorTaskGroup();
    } else if (_tabType == kMyApprentices) {
        ShowPopilTaskGroup();
    }
}

// ---- The frame ----

void ShiTuPanel::OnStart(const Args&) {
    const ui::View holder = panel()["ComponentGroup"];
    const ui::View page = LoadPage(holder, "ShiTuPanelComponent");
    panel().OnClick("RuleTipsBtn", this, [] { OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(kRules)}); });
    // Init needs the loaded page, because it binds the tabs and draws at once; without a page it
    // is skipped.
    if (page) page->GetOrAdd<ShiTuPanelComponent>()->Init();
}

}  // namespace ombrix
