#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group.h"
#include "engine/time/timer_group_manager.h"
#include "game/battle/battle_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/open_function_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompt_manager.h"
#include "game/types/tab_enums.h"
#include "game/view/panels/main/main_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kStartsAt{533};
constexpr u16 kLimitActivityConfig = 910;

constexpr float kFirstChargeIconSize = 88;
constexpr float kDailyChargeIconSize = 70;

/// The rank button stands for the first of these races that is running.
constexpr DynTaskType kRankTypes[] = {
    DynTaskType::MountRank,    DynTaskType::GuardingRank, DynTaskType::GodWeaponRank, DynTaskType::WingRank,
    DynTaskType::FaZhenRank,   DynTaskType::XianWeiRank,  DynTaskType::TongLingRank,  DynTaskType::ShouHunRank,
    DynTaskType::LingTongRank, DynTaskType::MingGeRank,   DynTaskType::TianShenRank,
};

/// The timer group during which an activity's button is live. For the tournament that is the time to sign up.
u32 WindowOf(SceneRuleType rule) {
    SceneManager& scenes = SceneManager::Inst();
    return rule == SceneRuleType::XianDaoHui ? scenes.GetXianDaoHuiApplyGroupID()
                                             : scenes.GetSceneOpenTimerGroupID(rule);
}

bool MayTakePart(SceneRuleType rule) {
    const DCSceneRuleEx* row = DataConfigExtraFactory::GetSceneRuleEx(rule, 1);
    return row && MainPlayer()->itemContainer().CheckItemByList(row->needNumerical, /*isPrompt=*/false);
}

void EnterLimitActivity(SceneRuleType rule) {
    switch (rule) {
        case SceneRuleType::XianDaoHui: return OpenPanel(PanelEnum::ArenaPanel, {AreanTabType::XianDaoHui});
        case SceneRuleType::XianMoDaZhan: return OpenPanel(PanelEnum::XianMoFightPanel);
        case SceneRuleType::TroopsBattle:
            if (MainPlayer()->troopsID() == 0) return AddBroadcast(TextOf(CommonText::kJoinGuildFirst));
            return OpenPanel(PanelEnum::TroopsFightPanel);
        default: return SceneManager::Inst().RequestSceneRule(rule, 1, /*checkConfig=*/true);
    }
}

/// The first press during a run presents the activity, and later ones enter it.
void OnOpenLimitActivityPanel(LimitActivityType type, SceneRuleType rule) {
    SceneManager& scenes = SceneManager::Inst();
    if (std::ranges::count(scenes.GetLimitActiveList(), type) != 0) return EnterLimitActivity(rule);

    const auto window = TimerGroupManager::Inst().GetGroup(WindowOf(rule));
    if (window && window->Contain(OmbrixTime::timestamp())) scenes.AddLimitActive(type);
    if (type == LimitActivityType::XianDaoHui) return OpenPanel(PanelEnum::ArenaPanel, {AreanTabType::XianDaoHui});
    OpenPanel(PanelEnum::LimitActivityPanel, {type});
}

bool FirstChargeWaits() {
    return DynTaskManager::Inst().CheckHavTaskReward(DynTaskType::FirstChargeFive);
}

}  // namespace

void MainPanel::TimerGroupTrigger(u32 groupID) {
    SceneManager& scenes = SceneManager::Inst();
    if (groupID == scenes.GetDoubleEscortStartGroupID()) {
        _topGroup.Show("TimeActivities/ConvoyBtn", scenes.CheckTimeGroup(groupID));
    }

    const auto activity = std::ranges::find(_limitActivities, groupID,
                                            [](const LimitActivityButton& button) { return WindowOf(button.rule); });
    if (activity != _limitActivities.end()) UpdateLimitActivityBtn(*activity, /*alert=*/true);

    if (groupID == scenes.GetSceneOpenTimerGroupID(SceneRuleType::TroopsBattle)) UpdatePrompt(PromptType::TroopsWar);
    // The guild boss's button follows its lair's hours as well as the boss.
    if (groupID == scenes.GetSceneOpenTimerGroupID(SceneRuleType::TroopsBoss)) UpdateTroopsIcon();
    if (groupID == scenes.GetAcrossTeamStartGroup()) UpdatePrompt(PromptType::AcrossTeamTab);
}

void MainPanel::InitLimitActivityBtns() {
    for (int number = 0; number < ToNumber(LimitActivityType::Max); ++number) {
        const DCUiConfig* config = DataConfigFactory::GetUiConfig(kLimitActivityConfig, number);
        if (!config) continue;

        const auto type = static_cast<LimitActivityType>(number);
        const auto rule = static_cast<SceneRuleType>(StringExtension::ToUInt8(config->configs));
        const Row button = AddRow(_topGroup["TopTimeActivities"], "LimitActivityBtn");
        // Ahead of the template's own buttons.
        button->SetSiblingIndex(static_cast<int>(_limitActivities.size()));
        button.Sprite("", config->res).Text("", config->name);
        button.OnClick(this, [type, rule] { OnOpenLimitActivityPanel(type, rule); });
        _limitActivities.push_back({button, type, rule});
    }
}

void MainPanel::UpdateAllLimitActivityBtns() {
    for (const LimitActivityButton& activity : _limitActivities) UpdateLimitActivityBtn(activity, /*alert=*/false);
}

void MainPanel::UpdateLimitActivityBtn(const LimitActivityButton& activity, bool alert) {
    const auto window = TimerGroupManager::Inst().GetGroup(WindowOf(activity.rule));
    if (!window || !MayTakePart(activity.rule)) return activity.button->SetActive(false);

    const u32 now = OmbrixTime::timestamp();
    const u32 nextStart = window->nearBeginTime();
    const bool running = window->Contain(now);
    activity.button.Show("", running || !OmbrixTime::HasAcrossDay(now, nextStart))
        .Show("InTime", running)
        .Show("TimeLabel", !running)
        .Text("TimeLabel", TextOf(kStartsAt, GameHelper::GetDateFormatEx(nextStart, DateStyle::HourMinute)));

    if (running && alert && activity.type != LimitActivityType::XianDaoHui && !BattleManager::Inst().IsInBattle()) {
        OpenPanel(PanelEnum::LimitActivityPanel, {activity.type});
    }
}

void MainPanel::UpdateDynTask(DynTaskType type, Subtype) {
    const bool all = type == DynTaskType::None;
    if (all || type == DynTaskType::FirstChargeFive) ShowChargeIcon();
    if (all || type == DynTaskType::DailyDayFirstPay) UpdateDailyFirstChargeBtn();
    if (all || type == DynTaskType::ChargeLuxuryGift) UpdateLuxuryPayBtn();
    if (!all) return;
    OnShowRankBtn();
    ShowOfferButton("TextWelfareBtn", DynTaskType::TextLoginGift, /*onOffer=*/true);
}

void MainPanel::AcrossDay() {
    UpdateDynTask(DynTaskType::None);
    UpdateAllLimitActivityBtns();
}

void MainPanel::ShowChargeIcon() {
    const bool first = FirstChargeWaits();
    const ui::View button = _topGroup["LeftBtns/DailyFirstCharge"];
    button.Sprite("", first ? "ImgSouChong" : "IconMeirishouchong");
    button->Get<ui::Sprite>()->SetSize(Vec2(first ? kFirstChargeIconSize : kDailyChargeIconSize));
}

void MainPanel::UpdateLuxuryPayBtn() {
    constexpr DynTaskType kType = DynTaskType::ChargeLuxuryGift;
    const DynTaskManager& activities = DynTaskManager::Inst();
    ShowOfferButton("LuxuryPay", kType, activities.CheckHavTaskReward(kType) && activities.CheckNeedNum(kType, 0));
}

void MainPanel::UpdateDailyFirstChargeBtn() {
    constexpr DynTaskType kType = DynTaskType::DailyDayFirstPay;
    if (!FirstChargeWaits())
        ShowOfferButton("DailyFirstCharge", kType, DynTaskManager::Inst().CheckHavTaskReward(kType));
}

/// The button stays as it is until the server has defined its activity.
void MainPanel::ShowOfferButton(std::string_view name, DynTaskType type, bool onOffer) {
    const DynTaskManager& activities = DynTaskManager::Inst();
    const DynTaskPtr activity = activities.GetDynTask(type, 0);
    if (!activity) return;
    _topGroup["LeftBtns"].Show(name, onOffer && activities.CheckTime(activity->type, activity->subtype, activity));
}

void MainPanel::OnShowRankBtn() {
    const DynTaskManager& activities = DynTaskManager::Inst();
    const ui::View button = _topGroup["RightUpBtns/RankBtn"];
    const auto type = std::ranges::find_if(kRankTypes, [&](DynTaskType race) { return activities.CheckTime(race, 0); });
    if (type == std::end(kRankTypes) || !OpenFunction(OpenFuncType::MainCity)) return button->SetActive(false);

    const DynTaskPtr race = activities.GetDynTask(*type, 0);
    if (!race) return;
    button->SetActive(true);
    const auto icons = StringDataParser::Cut(race->icon, ';');
    if (icons.size() > 1) button.Sprite("", icons[1]);
}

void MainPanel::OnOpenSeverPanel() {
    OnCloseZhuzhanGroup();
    OpenPanel(PanelEnum::OpenServerPanel, {OpenServerTabType::AdvanceRank});
}

}  // namespace ombrix
