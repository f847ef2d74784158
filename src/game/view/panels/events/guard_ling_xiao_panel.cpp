/*
 * Shows the player's guard posts one at a time, with level, income, patrol and occupation time,
 * beside a tab for seeking other posts. `_curIndex` picks the post and ShowGuardDoor derives
 * `_curNumType` from it, which the other draw methods and the buttons then read, so ShowGuardDoor
 * has to run first after a change of post. Countdowns run under one handle each for the patrol,
 * the header and every page, and redraw their part when they end. Claims write a zero end time,
 * and the screen follows when the numerical event comes back.
 */
#include "game/view/panels/events/guard_ling_xiao_panel.h"

#include "engine/time/ombrix_time.h"
#include "game/battle/battle_manager.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "game/types/remind_data.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum LingXiaoTabType;

constexpr TextId kTimeOnPosts{552};
constexpr TextId kTimeLeft{553};
constexpr TextId kAttempts{572};
constexpr TextId kTimeElsewhere{588};

constexpr std::string_view kEnded = "00:00:00";
constexpr u32 kTick = 1000;
constexpr DurationStyle kClock = DurationStyle::TotalClock;
/// The button of a page that has both moves aside for the other.
constexpr float kSharedX = -140;

// The keys of a post under its own numerical type.
constexpr Subtype kLevel = 0;
// Zero means that nobody patrols the post.
constexpr Subtype kGod = 1;
// This and the next key hold end times on the clock of Now(). A time that is not later than now
// counts as ended, and so does zero.
constexpr Subtype kPatrolEnd = 2;
constexpr Subtype kOccupyEnd = 3;

constexpr std::string_view kDoor = "Panel/DoorGroup";
constexpr std::string_view kPatrol = "Panel/DoorGroup/PatrolGroup";
constexpr std::string_view kPages = "Panel/DoorGroup/DoorView/DoorGrid";

u32 Now() {
    return OmbrixTime::timestamp();
}

const DCNumerical* LevelRow(NumericalType post, u32 level) {
    return DataConfigFactory::GetNumerical(ToNumber(post), kLevel, level);
}

const DCNumericalEx* LevelRowEx(NumericalType post, u32 level) {
    // Null for a level the table does not have; GuardDoorList asks for level + 1 to learn whether
    // an upgrade exists.
    return DataConfigExtraFactory::GetNumericalEx(ToNumber(post), kLevel, level);
}

void MoveX(ui::View widget, float x) {
    Vec3 at = widget->localPosition();
    at.x = x;
    widget->SetLocalPosition(at);
}

}  // namespace

void GuardLingXiaoPanel::Describe(ClassBuilder<GuardLingXiaoPanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("OnLast", &GuardLingXiaoPanel::OnLast)
        .Handler("OnNext", &GuardLingXiaoPanel::OnNext)
        .Handler("OnLookAround", &GuardLingXiaoPanel::OnLookAround)
        .Handler("AttackPlunder", &GuardLingXiaoPanel::AttackPlunder)
        .Handler("OnBuyCount", &GuardLingXiaoPanel::OnBuyCount);
}

void GuardLingXiaoPanel::OnCreate() {
    _showModel = Find("Panel/LingXiaoGroup/Palace/ModelShow");
}

void GuardLingXiaoPanel::OnStart(const Args&) {
    _tabType = GuardDoor;
    _tabs.Bind(panel()["TogglesGroup"], _tabType, [this] {
        // ShowTab and the running timers read `_tabType`, not the tab bar, so it has to be updated
        // before the redraw.
        _tabType = _tabs.current();
        ShowTab();
    });
    _numeTypeList = {NumericalType::GuardingCloud1, NumericalType::GuardingCloud2, NumericalType::GuardingCloud3,
                     NumericalType::GuardingCloud4};
    _curIndex = 0;
    _curNumType = _numeTypeList[0];
    _timerDic.clear();

    const ui::View patrol = view(kPatrol);
    patrol.OnClick("AddBtn", this, [this] { OnAddGod(); })
        .OnClick("PatrolTitleGroup/GetRewardBtn", this, [this] { OnGetPatrolReward(); });
    Listen<EventTypes::UpdateNumerical>(&GuardLingXiaoPanel::UpdateNumerical);
    Listen<EventTypes::UpdateRankList>([this](RankListArea, RankListType) {
        if (_showModel) GameResManager::Inst().DestroyObject(_showModel, /*imm=*/true);
    });
    ShowTab();
}

void GuardLingXiaoPanel::ShowTab() {
    _tabs.ShowPage(panel(), {"LingXiaoGroup", "DoorGroup", "RankGroup"});
    if (_tabType == GuardDoor) {
        // Must come before the next two calls, as it sets `_curNumType`, from which they read the
        // god, the end time and the level.
        ShowGuardDoor();
        ShowPatrolInfo();
        GuardDoorList();
    } else if (_tabType == GuardLingXiao) {
        ShowGuardLingXiao();
        // The arena object is requested only while the stored time is not zero.
        if (MainNumerical(NumericalType::MiscNumerical, ToNumber(MiscType::GuardingCloudTime)) != 0) {
            BattleManager::Inst().RequestArenaObject(SceneRuleType::GuardingCloud);
        }
    }
}

void GuardLingXiaoPanel::ShowGuardDoor() {
    const ui::View door = view(kDoor);
    // With four posts the index runs from 0 to 3: at 0 there is no way back, at 3 no way on.
    GameHelper::EnableControl(door["Header/LastBtn"].node(), _curIndex > 0);
    GameHelper::EnableControl(door["Header/NextBtn"].node(), _curIndex < kPosts - 1);
    _curNumType = _numeTypeList[_curIndex];
    const auto strip = door.Find<ui::ScrollView>("DoorView");
    if (const ui::View page = view(kPages).Child(_curIndex); strip && page) strip->Reveal(*page.node());

    const u32 level = MainNumerical(_curNumType, kLevel);
    const DCNumericalEx* parsed = LevelRowEx(_curNumType, level);
    // A level that lacks either config row ends the redraw here, before the reward and the
    // countdown are touched.
    if (!LevelRow(_curNumType, level) || !parsed) return;
    ShowLevelName(level);
    GameHelper::ShowCapitalData(door["Header/RewardGrid"], parsed->incomes);

    const u32 end = MainNumerical(_curNumType, kOccupyEnd);
    // The timer of the post shown before writes to this same label, so it has to stop before a new
    // one starts.
    CancelTimer(_occupyTimer);
    const Ref<ui::Label> label = door.Find<ui::Label>("Header/OccupyTimeLab");
    const bool ended = Now() >= end;
    label->SetText(TextOf(kTimeLeft, ended ? std::string(kEnded) : GameHelper::GetDateStr(Now(), end, kClock)));
    if (!ended) StartTime(_occupyTimer, label, end);
}

void GuardLingXiaoPanel::ShowLevelName(u32 level) {
    if (const DCNumerical* row = LevelRow(_curNumType, level)) {
        view(kDoor).Text("Header/LevelLab", Format("{0} Lv.{1}", row->name, level));
    }
}

void GuardLingXiaoPanel::ShowPatrolInfo() {
    const ui::View patrol = view(kPatrol);
    const u32 god = MainNumerical(_curNumType, kGod);
    const u32 end = MainNumerical(_curNumType, kPatrolEnd);
    const bool ended = Now() >= end;
    // Without a god only the add button and its description show. With one, the reward and the
    // title group take their place, and within that group the claim button replaces the time once
    // the patrol has ended.
    patrol.Show("AddBtn", god == 0)
        .Show("DescLab", god == 0)
        .Show("RewardItem", god != 0)
        .Show("RewardLab", god != 0)
        .Show("PatrolTitleGroup", god != 0)
        .Show("PatrolTitleGroup/GetRewardBtn", ended)
        .Show("PatrolTitleGroup/PatrolTimeLab", !ended);

    CancelTimer(_patrolTimer);
    const Ref<ui::Label> label = patrol.Find<ui::Label>("PatrolTitleGroup/PatrolTimeLab");
    label->SetText(TextOf(kTimeLeft, ended ? std::string(kEnded) : GameHelper::GetDateStr(Now(), end, kClock)));
    // The redraw at the end finds the patrol ended and starts no further timer, so this does not
    // loop.
    if (!ended) StartTime(_patrolTimer, label, end, [this] { ShowPatrolInfo(); });

    // The patrol's reward is the first material of the exchange row under the god's number; with
    // no god there is no reward to show.
    const DCExchangeEx* exchange = god != 0 ? DataConfigExtraFactory::GetExchangeEx(god, ToNumber(ExchangeType::TianShen)) : nullptr;
    const ConfigCapital* reward = exchange ? exchange->materials.GetCapital() : nullptr;
    if (!reward) return;
    GameHelper::ShowItemData(patrol["RewardItem"], *reward);
    patrol.Text("RewardLab", Format("{0}*{1}", GameHelper::GetItemName(reward->id, reward->subType, reward->type, true),
                                    reward->count.value));
}

void GuardLingXiaoPanel::GuardDoorList() {
    const u32 level = MainNumerical(_curNumType, kLevel);
    const bool upgradable = LevelRowEx(_curNumType, level + 1) != nullptr;
    ForEachRow(view(kPages), [&](Row page, int k) {
        if (k >= kPosts) return;
        const u32 end = MainNumerical(_numeTypeList[k], kOccupyEnd);
        const bool ended = Now() >= end;
        page.Show("UpgradeBtn", upgradable).Show("RewardBtn", ended);
        if (upgradable) {
            // The upgrade button sits at x = -140 while the reward button is up beside it, and at
            // 0 when it stands alone.
            MoveX(page["UpgradeBtn"], ended ? kSharedX : 0);
        } else {
            MoveX(page["RewardBtn"], 0);
        }

        // Creates an empty handle the first time a post is seen. Entries of a std::map keep their
        // address while others come and go, which lets StartTime hold a pointer to this one.
        TimerHandle& timer = _timerDic[k];
        CancelTimer(timer);
        const Ref<ui::Label> label = page.Find<ui::Label>("TimeLab");
        if (!ended) {
            // Fills the label now instead of leaving it to the timer.
            UpdateTime(label, end);
            StartTime(timer, label, end, [this] { GuardDoorList(); });
        } else {
            // `timer` refers to this entry and must not be used after the erase.
            _timerDic.erase(k);
            label->SetText("");
        }
        page.OnClick("UpgradeBtn", this, [this] { OnUpgrade(); }).OnClick("RewardBtn", this, [this] { OnGetIncome(); });
    });
}

void GuardLingXiaoPanel::StartTime(TimerHandle& timer, Ref<ui::Label> label, u32 end, std::function<void()> onEnd) {
    // The handle lives in this panel (a member or an entry of the timer table), which outlives its own timers.
    TimerHandle* handle = &timer;
    timer = Every(kTick, [this, handle, label, end, onEnd = std::move(onEnd)] {
        if (UpdateTime(label, end)) return;
        // Ended: the count goes, and what it held back is drawn once.
        CancelTimer(*handle);
        if (_tabType == GuardLingXiao) ShowTab();
        // Away from the guard tab the redraw is skipped, since ShowTab draws all of its parts
        // again when the player returns.
        if (onEnd && _tabType == GuardDoor) onEnd();
    });
}

bool GuardLingXiaoPanel::UpdateTime(const Ref<ui::Label>& label, u32 end) {
    // A missing label counts as still running, so it does not set off the redraw at the end.
    if (!label) return true;
    // The end second itself still counts as running. With `end` at 100, time 100 shows zero left
    // and 101 returns false; by then the `Now() >= end` checks in the redraws hold as well, and no
    // new timer starts.
    if (Now() <= end) {
        const TextId pattern = _tabType == GuardDoor ? kTimeOnPosts : kTimeElsewhere;
        label->SetText(TextOf(pattern, GameHelper::GetDateStr(Now(), end, kClock)));
        return true;
    }
    label->SetText("");
    return false;
}

// Puts the tab back to its seeking state: opponent, palace and attack time are hidden, and both
// count labels get the same text, whichever group is shown later.
void GuardLingXiaoPanel::ShowGuardLingXiao() {
    const ui::View seek = panel()["LingXiaoGroup"];
    const std::string attempts =
        TextOf(kAttempts, MainNumerical(NumericalType::MiscNumerical, ToNumber(MiscType::GuardingCloudCount)),
               GameConstant::GetValue(ConstantType::GuardingCloudMaxCount));
    seek.Text("SeekGroup/CountLab", attempts)
        .Text("FindAgainGroup/CountLab", attempts)
        .Hide("Palace/FightPowerGroup")
        .Hide("Palace/PalaceBg")
        .Hide("Palace/OpponentInfo")
        .Hide("Palace/AttackTimeLab")
        .Show("SeekGroup")
        .Hide("FindAgainGroup");
}

void GuardLingXiaoPanel::OnLast() {
    // Keeps the index within `_numeTypeList`, which ShowGuardDoor reads without a check of its
    // own.
    if (_curIndex <= 0) return;
    --_curIndex;
    // The patrol and the pages follow the post as well, as when the tab opens.
    ShowGuardDoor();
    ShowPatrolInfo();
    GuardDoorList();
}

void GuardLingXiaoPanel::OnNext() {
    if (_curIndex >= kPosts - 1) return;
    ++_curIndex;
    // The patrol and the pages follow the post as well, as when the tab opens.
    ShowGuardDoor();
    ShowPatrolInfo();
    GuardDoorList();
}

void GuardLingXiaoPanel::OnAddGod() {
    OpenPanel(PanelEnum::GuardGodSelectPanel, {_curNumType});
}

void GuardLingXiaoPanel::OnGetPatrolReward() {
    // Zeroing the end time is the claim. Nothing is redrawn here; UpdateNumerical does that when
    // the change is reported.
    if (const Ref<PlayerUnit> player = MainPlayer()) player->UpdateNumerical(_curNumType, kPatrolEnd, 0);
}

void GuardLingXiaoPanel::OnUpgrade() {
    OpenPanel(PanelEnum::GuardUpgradePanel, {_curNumType});
}

void GuardLingXiaoPanel::OnGetIncome() {
    // The player may turn to another post before confirming, so the callback keeps the post that
    // was asked about.
    const NumericalType post = _curNumType;
    Remind({.type = ReminderType::GuardLingXiao,
            .value = ToNumber(post),
            .confirmCallback = [post](const Args&) {
                if (const Ref<PlayerUnit> player = MainPlayer()) player->UpdateNumerical(post, kOccupyEnd, 0);
            }});
}

void GuardLingXiaoPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    // Changes to the other posts are left alone here; their values are read afresh when the player
    // turns to them.
    if (type != _curNumType) return;
    if (subType == kGod || subType == kPatrolEnd) {
        ShowPatrolInfo();
    } else if (subType == kOccupyEnd) {
        GuardDoorList();
        ShowGuardDoor();
    } else if (subType == kLevel) {
        // A raised post yields what its new level does, and its way up ends at the last level.
        const u32 level = MainNumerical(type, kLevel);
        ShowLevelName(level);
        if (const DCNumericalEx* parsed = LevelRowEx(type, level); parsed && LevelRow(type, level)) {
            GameHelper::ShowCapitalData(view(kDoor)["Header/RewardGrid"], parsed->incomes);
            GuardDoorList();
        }
    }
}

// The timer callbacks hold `this` and pointers to the handles, so every timer has to be cancelled
// before the panel goes.
void GuardLingXiaoPanel::Destroy() {
    CancelTimer(_patrolTimer);
    CancelTimer(_occupyTimer);
    for (auto& [index, timer] : _timerDic) CancelTimer(timer);
    _timerDic.clear();
    if (_showModel) GameResManager::Inst().DestroyObject(_showModel, /*imm=*/true);
}

}  // namespace ombrix
