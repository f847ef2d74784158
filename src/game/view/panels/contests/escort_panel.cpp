/*
 * Drives the escort window, which shows one of three views at a time: the road, the grade choice
 * or the history, with the current one in _view. The carts on the road are built from the player
 * manager's escort dictionary, and each row carries its player ID, grade and end time as bound
 * params that the ticking update and the clicks read back. Requests go out through the player
 * manager and results come back as events, which redraw the road only while it is visible.
 * Repeating timers keep the countdowns current until Destroy cancels them.
 */
#include "game/view/panels/contests/escort_panel.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/event/system_event_type.h"
#include "engine/time/ombrix_time.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/record_data.h"
#include "game/scene/scene_manager.h"
#include "game/scene/sound_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/contests/escort_rules.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"

namespace ombrix {
namespace {

constexpr TextId kLootsLeft{249};
constexpr TextId kEscortCaptions{250};
constexpr TextId kOwnEscort{252};
constexpr TextId kNoLootsLeft{253};
constexpr TextId kNoEscortsLeft{259};
constexpr TextId kEscortQuestion{260};
constexpr TextId kRecordDesc{274};
constexpr TextId kTitles{291};
constexpr TextId kLootedBefore{802};
constexpr TextId kRules{5000};

constexpr u32 kTick = 1000;
constexpr int kLanes = 5;
constexpr float kLaneStartX = -400;
constexpr float kLaneEndX = 400;
constexpr float kLaneGap = 105;
constexpr float kFirstLaneY = -192;

constexpr std::string_view kLaneArea = "EscortGroup/Road/LaneArea";
constexpr std::string_view kSelfTime = "EscortGroup/SelfTimeLab";
constexpr std::string_view kFastComplete = "EscortGroup/FastCompleteLab";
constexpr std::string_view kRecordGrid = "HistoryGroup/ScrollView/Grid";

PlayerManager& Players() {
    return PlayerManager::Inst();
}

// Held completion data takes precedence over a new escort: OnOpenEscortPanel shows the result
// instead of starting one, and drawing the road opens the result as well.
bool ResultPending() {
    return Players().GetEscortCompleteData().has_value();
}

void OpenResult() {
    OpenPanel(PanelEnum::EscortRewardPanel);
}

/// The cart's time left, as the road and the player's own countdown show it.
std::string TimeLeft(u32 endTime) {
    // Counts from the current timestamp to the end: at 1000 with an end of 1090, the text stands
    // for 90 seconds.
    return GameHelper::GetDateStr(OmbrixTime::timestamp(), endTime, DurationStyle::MinuteClock);
}

}  // namespace

void EscortPanel::Describe(ClassBuilder<EscortPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnOpenEscortRefresh", &EscortPanel::OnOpenEscortRefresh)
        .Handler("OnUpgrade", &EscortPanel::OnUpgrade)
        .Handler("OnOneKeyUpgrade", &EscortPanel::OnOneKeyUpgrade)
        .Handler("OnStartEscort", &EscortPanel::OnStartEscort)
        .Handler("OnOpenEscortHistory", &EscortPanel::OnOpenEscortHistory)
        .Handler("ShowExplinTips", &EscortPanel::ShowExplinTips);
}

void EscortPanel::OnStart(const Args&) {
    if (!MainPlayer()) return;
    _selectTimer = 0;
    Players().QueryEscort();
    // The window is drawn at once from the data already held; a SyncEscort event draws the road
    // again when newer data arrives.
    ShowView(View::Escort);
    ShowEscortPanel();
    ShowEscort();
    SoundManager::Inst().PlayNpcSound(SoundType::Escort);

    Listen<EventTypes::EscortEvent>(&EscortPanel::OnEscortEvent);
    Listen<EventTypes::EscortComplete>(&EscortPanel::OnEscortComplete);
    Listen<EventTypes::EscortCompleteReward>(&EscortPanel::OnEscortCompleteReward);
    Listen<EventTypes::UpdateNumerical>(&EscortPanel::OnUpdateNumerical);
    Listen<EventTypes::QueryRecord>([this](RecordType type, Subtype) {
        if (type == RecordType::EscortLoot) ShowRecords();
    });
    // Start, end and trigger all lead to the same check, so the double mark follows the window
    // both when it opens and when it closes.
    Listen<SystemEventType::TimerGroupStart>(&EscortPanel::OnTimerGroup);
    Listen<SystemEventType::TimerGroupEnd>(&EscortPanel::OnTimerGroup);
    Listen<SystemEventType::TimerGroupTrigger>(&EscortPanel::OnTimerGroup);
}

void EscortPanel::Destroy() {
    // These timers call back into the panel, so they must end with it. Cancelling also covers
    // timers that were never started in this session.
    CancelTimer(_escortTimerObj);
    CancelTimer(_selfEscortTimerObj);
    CancelTimer(_showEscortTimerObj);
    CancelTimer(_escortSelectTimerObj);
    SoundManager::Inst().ClearNPCSound();
}

void EscortPanel::OnClosePanel() {
    // From the history, closing only steps back to the road; from the other views it closes the
    // window.
    if (_view == View::History) return OnOpenEscort();
    Close();
}

void EscortPanel::ShowExplinTips() {
    OpenPanel(PanelEnum::RuleTipsPanel, {TextOf(kRules)});
}

void EscortPanel::ShowView(View view) {
    // _view is stored along with the visible group because the event handlers ask IsShown before
    // they draw. Changing the groups elsewhere would let the two drift apart.
    _view = view;
    panel().Show("EscortGroup", view == View::Escort)
        .Show("GradeGroup", view == View::Grade)
        .Show("HistoryGroup", view == View::History);
}

bool EscortPanel::IsShown(View view) const {
    return _view == view;
}

// The road

void EscortPanel::ShowEscortPanel() {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    // OnUpdateNumerical has no branch for Viewed, so marking the window as seen cannot lead back
    // into this drawing.
    player->UpdateNumerical(NumericalType::EscortsRelated, EscortsSubType::Viewed, 1);
    if (ResultPending()) OpenResult();

    const ui::View group = panel()["EscortGroup"];
    group.Text("EscortCountLab", escort::EscortsLeftText());
    ShowLootsLeft();
    ShowSelfEscortTime();

    UpdateEscortTime();
    // This method runs again on many events, so the timer is created only once; without the test
    // each call would add another tick.
    if (!_escortTimerObj) _escortTimerObj = Every(kTick, &EscortPanel::UpdateEscortTime);

    // A running escort wins over a pending result: 2 while escorting, 1 with a result waiting,
    // otherwise 0.
    const int caption = Players().IsEscorting() ? 2 : ResultPending() ? 1 : 0;
    group.Text("EscortBtn/Label", TextPart(kEscortCaptions, caption));
    ShowDoubleEscort();
    panel().OnClick(kFastComplete, this, [this] { OnFastComplete(); });
}

void EscortPanel::ShowLootsLeft() {
    panel().Text("EscortGroup/LootCountLab", TextOf(kLootsLeft, escort::LootsLeft(), escort::DailyLoots()));
}

void EscortPanel::ShowSelfEscortTime() {
    const bool escorting = Players().IsEscorting();
    panel().Show(kSelfTime, escorting).Show(kFastComplete, escorting);
    // The end time is bound into the timer, so the old one is dropped before a new one starts.
    // Otherwise a timer with an earlier end could hide the label of a later escort.
    CancelTimer(_selfEscortTimerObj);
    if (!escorting) return;
    const u32 end = MainNumerical(NumericalType::EscortsRelated, EscortsSubType::EndTime);
    panel().Text(kSelfTime, TimeLeft(end));
    _selfEscortTimerObj = Every(kTick, &EscortPanel::UpdateSelfEscortTime, end);
}

void EscortPanel::UpdateSelfEscortTime(u32 end) {
    if (OmbrixTime::timestamp() >= end) {
        // Hiding the label does more than tidy up: OnOpenEscortPanel takes its active state as the
        // sign that an escort is still running.
        panel().Hide(kSelfTime);
        CancelTimer(_selfEscortTimerObj);
        return;
    }
    panel().Text(kSelfTime, TimeLeft(end));
}

void EscortPanel::ShowDoubleEscort() {
    panel().Show("EscortGroup/EscortBtn/DoubleMark", escort::IsDoubleWindow());
}

void EscortPanel::ShowEscort() {
    ClearRows(panel()[kLaneArea]);
    int position = 0;
    for (const EscortPtr& escort : Players().GetEscortDic().Values()) {
        if (escort) AddEscort(*escort, position++);
    }
}

void EscortPanel::AddEscort(const EscortData& data, int position) {
    // An escort ending exactly now still gets a row here, and the next UpdateEscortTime removes
    // it, because that one keeps only rows with now < end.
    if (data.endTime < OmbrixTime::timestamp()) return;
    const ui::View lanes = panel()[kLaneArea];
    // Counted before AddRow, so the new cart is not included. For the first cart on an empty road
    // it is 0, and no rebuild is scheduled.
    const int present = lanes->childCount();
    const Row row = AddRow(lanes, "EscortItem");
    if (!row) return;
    const int lane = OmbrixRandom::Range(0, kLanes);
    const int offset = position < present ? StartOffset(position, present, OmbrixRandom::Range(1, 3)) : 0;
    if (present >= 1) {
        // Each further cart replaces the pending rebuild, so after a full drawing only the last
        // cart's delay remains. When it fires, ShowEscort clears the road and sends the carts out
        // again.
        CancelTimer(_showEscortTimerObj);
        _showEscortTimerObj = After(RebuildDelay(offset), [this] { ShowEscort(); });
    }
    // Lanes lie 105 apart: lane 0 is at -192 and lane 4 at 4 * 105 - 192 = 228. An offset of 60
    // moves the start left to -460, so the cart enters later.
    const Vec3 start{kLaneStartX - static_cast<float>(offset), kLaneGap * static_cast<float>(lane) + kFirstLaneY, 0};
    row->SetLocalPosition(start);

    const DCUiConfig* grade = DataConfigFactory::GetUiConfig(escort::kGradeConfig, data.type);
    if (!grade) return;
    const std::string color = escort::GradeColor(data.type);
    GameHelper::SetTextColor(row.Find<ui::Label>("NameLab"), color, data.playerName);
    GameHelper::SetTextColor(row.Find<ui::Label>("TimeLab"), color, TimeLeft(data.endTime));
    row.Text("PowerLab", TextOf(CommonText::kPlayerPower, GameHelper::GetNumberStrFormat(data.fightPower, 5)))
        .Sprite("", grade->res);

    // The duration follows from the distance, which keeps carts at the same speed whatever their
    // offset. From -400 the way is 800 long, from -500 it is 900.
    const float seconds = (kLaneEndX - start.x) / static_cast<float>(kSpeed);
    ui::TweenPosition::Begin(row, seconds, Vec3{kLaneEndX, start.y, 0});
    // The order is a contract with UpdateEscortTime, OnLoot and OnEscortEvent: 0 is the player, 1
    // the grade, 2 the end time. The grade is widened to u32 because it is read back as one.
    OmbrixParamBinder::BindParams(row, {data.playerID, u32{data.type}, data.endTime});
    row.OnClick(this, [this](Ref<Node> clicked) { OnLoot(clicked); });
}

void EscortPanel::UpdateEscortTime() {
    const u32 now = OmbrixTime::timestamp();
    std::vector<Ref<Node>> arrived;
    ForEachRow(panel()[kLaneArea], [&](Row row, int) {
        const u32 playerID = OmbrixParamBinder::GetParam<u32>(row, 0);
        const u32 grade = OmbrixParamBinder::GetParam<u32>(row, 1);
        const u32 end = OmbrixParamBinder::GetParam<u32>(row, 2);
        if (now < end) {
            GameHelper::SetTextColor(row.Find<ui::Label>("TimeLab"), escort::GradeColor(grade), TimeLeft(end));
            return;
        }
        // The entry leaves the dictionary too, or the next ShowEscort would have to deal with an
        // escort that has already arrived.
        Players().GetEscortDic().erase(playerID);
        arrived.push_back(row);
    });
    // Rows are destroyed after the walk, so the children do not change while they are being
    // visited.
    for (const Ref<Node>& row : arrived) row->Destroy();
}

void EscortPanel::OnLoot(Ref<Node> row) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    const u32 playerID = OmbrixParamBinder::GetParam<u32>(row, 0);
    if (playerID == player->playerID()) return AddBroadcast(TextOf(kOwnEscort));
    if (escort::LootsLeft() <= 0) return AddBroadcast(TextOf(kNoLootsLeft));
    // The entry is looked up at the click, since a row may outlast its escort. If it is gone, the
    // click has no effect and no message.
    const EscortPtr escort = Players().GetEscortDic().Get(playerID);
    if (!escort) return;
    // One raid per cart and player: the player's own ID in the list of looters means this cart was
    // already raided.
    if (std::ranges::count(escort->lootPlayerIDs, player->playerID()) != 0) return AddBroadcast(TextOf(kLootedBefore));
    OpenPanel(PanelEnum::EscortFightPanel, {EscortFightType::Loot, escort});
}

void EscortPanel::OnOpenEscortRefresh() {
    OnOpenEscortPanel();
    panel().Text("TitleLab", TextPart(kTitles, 1));
}

void EscortPanel::OnOpenEscortPanel() {
    // The checks run from the most pressing: a waiting result, then no escorts left, then one
    // still running. Each ends the attempt with its own panel or message.
    if (ResultPending()) return OpenResult();
    if (escort::EscortsLeft() <= 0) return AddBroadcast(TextOf(kNoEscortsLeft));
    if (panel()[kSelfTime]->active()) return AddBroadcast(TextOf(escort::kEscortRunning));
    // In the double window the escort goes ahead without a question; outside it the player has to
    // confirm first.
    if (escort::IsDoubleWindow()) return OnConfirmEscort();
    Confirm(this, WithLineBreaks(TextOf(kEscortQuestion)), [this] { OnConfirmEscort(); });
}

void EscortPanel::OnOpenEscort() {
    ShowView(View::Escort);
    Players().QueryEscort();
    ShowEscortPanel();
    ShowEscort();
    panel().Text("TitleLab", TextPart(kTitles, 1));
}

void EscortPanel::OnFastComplete() {
    const OmbrixDataFunc cost = OmbrixDataFunc::FromText(GameConstant::GetStr(ConstantType::QuickComplete),
                                                         ConfigType::Capital);
    const ConfigCapital* first = cost.GetCapital();
    // A cost that does not parse, or names no capital, costs nothing to ask about.
    if (!first) return Players().QuickCompleteEscort();
    // The parsed cost is local to this method, but the callback runs after it has returned. The
    // price is therefore copied into shared ownership instead of keeping a pointer into the cost.
    const auto price = std::make_shared<ConfigCapital>(*first);
    RemindData remind{
        .type = ReminderType::TwoButton, .msg = TextOf(CommonText::kPayInstead, GameHelper::GetPriceText(*price)), .func = price};
    remind.confirmCallback = [price](const Args&) { OnConfirmFastComplete(*price); };
    Remind(std::move(remind));
}

void EscortPanel::OnConfirmFastComplete(const ConfigCapital& price) {
    const Ref<PlayerUnit> player = MainPlayer();
    // The price is checked when the player confirms, not when the question opens, because the
    // holdings may change in between.
    if (player && player->itemContainer().CheckItem(&price, /*isPrompt=*/true)) Players().QuickCompleteEscort();
}

void EscortPanel::OnEscortEvent(EscortEventType type, u32 playerID) {
    if (type == EscortEventType::SyncEscort) {
        // The road of a hidden view is drawn again when it shows.
        if (IsShown(View::Escort)) ShowEscort();
    } else if (type == EscortEventType::RemoveEscort) {
        // Removing one cart takes out just its entry and its row, so the other carts keep moving
        // without a new drawing. This happens in a hidden view as well.
        Players().GetEscortDic().erase(playerID);
        std::vector<Ref<Node>> gone;
        ForEachRow(panel()[kLaneArea], [&](Row row, int) {
            if (OmbrixParamBinder::GetParam<u32>(row, 0) == playerID) gone.push_back(row);
        });
        for (const Ref<Node>& row : gone) row->Destroy();
    }
}

void EscortPanel::OnEscortComplete() {
    OpenResult();
    if (IsShown(View::Escort)) ShowEscortPanel();
}

void EscortPanel::OnEscortCompleteReward() {
    // The query goes out in any view, so the data is fresh when the road is shown next; the
    // drawing waits for that.
    Players().QueryEscort();
    if (!IsShown(View::Escort)) return;
    ShowEscort();
    ShowEscortPanel();
}

void EscortPanel::OnUpdateNumerical(NumericalType type, Subtype subtype) {
    // Of the escort values, only the escort count, the raid count and the grade cause a redraw.
    // EndTime and Viewed pass through without effect.
    if (type != NumericalType::EscortsRelated) return;
    if (subtype == EscortsSubType::EscortCount) {
        // Drawing the road's view sends a request and starts its countdowns: only while it shows.
        if (IsShown(View::Escort)) ShowEscortPanel();
        ShowRemainingEscorts();
    } else if (subtype == EscortsSubType::LootCount) {
        ShowLootsLeft();  // a raid made from this window: only its count, without a new drawing of the road
    } else if (subtype == EscortsSubType::Grade) {
        ShowEscortSelectPanel();
    }
}

void EscortPanel::OnTimerGroup(u32 groupID) {
    if (groupID == SceneManager::Inst().GetDoubleEscortStartGroupID()) ShowDoubleEscort();
}

// The history

void EscortPanel::OnOpenEscortHistory() {
    ShowView(View::History);
    Players().QueryRecord(RecordType::EscortLoot, 0);
    // Records already held appear immediately, and the QueryRecord listener draws them again when
    // the answer comes.
    ShowRecords();
    panel().Text("TitleLab", TextPart(kTitles, 0));
}

void EscortPanel::ShowRecords() {
    if (const auto scroll = panel().Find<ui::ScrollView>("HistoryGroup/ScrollView")) scroll->ResetPosition();
    // The history is asked for once, when it opens; an empty answer is drawn as it is and not asked for again.
    const RecordList& records = Players().GetRecords(RecordType::EscortLoot, 0);
    FillRows(panel()[kRecordGrid], "EscortHistoryItem", records, [this](Row row, const std::shared_ptr<RecordData>& entry, int index) {
        const auto record = std::dynamic_pointer_cast<EscortLootRecordData>(entry);
        // An entry of another record type is hidden rather than dropped, so the index of each row
        // stays equal to its position in the record list. OnRevenge passes that index on.
        if (!record) return row->SetActive(false);
        const bool robbed = record->lootStatus == 1;
        // At most one of the three shows. For lootStatus 1, status 0 offers revenge, 1 shows the
        // won mark and 2 the lost mark; any other lootStatus hides them all.
        row.Show("RevengeBtn", robbed && record->status == 0)
            .Show("WonMark", robbed && record->status == 1)
            .Show("LostMark", robbed && record->status == 2);
        // The callback shares ownership of the record, so the click still has its data if the list
        // is replaced after this drawing.
        row.OnClick("RevengeBtn", this, [this, index, record] { OnRevenge(index, record); });
        const DCUiConfig* grade = DataConfigFactory::GetUiConfig(escort::kGradeConfig, record->escortType);
        if (!grade) return;
        const std::string name = GameHelper::GetQualityText(grade->name, GameHelper::GetEscortQuality(record->escortType));
        row.Text("DescLab", TextOf(kRecordDesc, record->fightPower, record->name, name));
        GameHelper::ShowCapitalData(row["RewardGrid"], escort::RevengeReward(record->escortType),
                                    {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true});
    });
    if (const auto grid = panel().Find<ui::Grid>(kRecordGrid)) grid->Reposition();
}

void EscortPanel::OnRevenge(int index, const std::shared_ptr<EscortLootRecordData>& record) {
    // Repeats the condition that showed the button, since the record's status may have changed
    // after the row was drawn.
    if (!record || record->lootStatus != 1 || record->status != 0) return;
    OpenPanel(PanelEnum::EscortFightPanel, {EscortFightType::Revenge, index, record});
}

}  // namespace ombrix
