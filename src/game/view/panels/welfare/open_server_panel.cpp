/*
 * Runs the opening-server activities, one page per tab. Opening first decides which tabs are
 * visible and where to start, then binds them and draws the page. `ShowTab` switches the groups,
 * picks the countdown's label and calls the page's builder; most builders list the activities of
 * one type, take the first as `_dynTaskData` and start the countdown from it. Four tabs share one
 * page and two share another, so the fields hold values of the tab on show only. Updates rebuild a
 * page only while it is visible.
 */
#include "game/view/panels/welfare/open_server_panel.h"

#include <array>

#include "engine/core/string_extension.h"
#include "game/data/game_res_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/view/panels/welfare/gift_package_parts.h"
#include "game/view/panels/welfare/open_server_activity.h"
#include "game/view/panels/welfare/growth_rank_page.h"
#include "game/view/panels/welfare/growth_rank_types.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/recharge_parts.h"
#include "host/ui/grid.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using enum OpenServerTabType;
using Task = DynTaskType;

// The first three numbers are positions within the `kClaimCaptions` text, the next four within
// `kRechargeLabels`.
constexpr int kGoPart = 0;
constexpr int kClaimPart = 1;
constexpr int kNotYetPart = 2;
constexpr int kRechargePart = 0;
constexpr int kLevelPart = 1;
constexpr int kPowerPart = 2;
constexpr int kRechargedPart = 3;
constexpr TextId kTodaysRecharge{866};
constexpr TextId kBoughtOfLimit{457};
// The part of the `kEndsIn` text that frames the countdown of the beast pages; the other tabs use
// part 1.
constexpr u32 kBeastTimePart = 2;
constexpr u16 kTitleConfig = 310;
constexpr int kPowerDigits = 5;
/// Past the last tab: no page shows.
constexpr auto kNoTab = static_cast<OpenServerTabType>(11);

bool IsGroupBuy(DynTaskType type) {
    // The range test needs the tiers to lie side by side in the enum, with no other activity type
    // between them.
    return type >= Task::FirstTuanGou10 && type <= Task::FirstTuanGou200;
}

/// The first progress of an activity's task; none counts as the target `Max` at 0 of 0.
TaskProgress FirstProgress(const DynTaskData& activity) {
    // The loop returns on its first pass; it is only a way to take the first entry of the map, or
    // none when it is empty.
    for (const auto& [key, progress] : activity.task()->progress()) return progress;
    return {.targetType = TaskTargetType::Max};
}

std::string DescPart(const DynTaskData& activity, size_t part) {
    // A missing part becomes an empty text, so callers can write it to a label without a test.
    return PackageTextPart(activity.desc, part).value_or(std::string());
}

/// The page, title image and activity type of the tabs that share one list.
struct SharedTab {
    OpenServerTabType tab;
    DynTaskType type;
    std::string_view titleImage;
};

// A tab sharing the list page needs a row here, as `ShowTab` reads its row without a null check.
// The row also supplies the title image and lets updates find the tab.
constexpr std::array kSharedTabs{
    SharedTab{LianXuCharge, Task::ContinuousCharge, "LianxuTitleImg"},
    SharedTab{AllPeopleLevel, Task::AllPeopleLevel, "AllPeopleTitleImg"},
    SharedTab{PowerTarget, Task::PowerTarget, "PowerTitleImg"},
    SharedTab{PlayMethodTarget, Task::PlayMethodTarget, "PlayTitleImg"},
};

const SharedTab* FindSharedTab(OpenServerTabType tab) {
    for (const SharedTab& shared : kSharedTabs)
        if (shared.tab == tab) return &shared;
    return nullptr;
}

const SharedTab* FindSharedType(DynTaskType type) {
    for (const SharedTab& shared : kSharedTabs)
        if (shared.type == type) return &shared;
    return nullptr;
}

struct TabDot {
    PromptType type;
    std::string_view widget;
};

// Each group-buy tier has a dot on its own tab, beside the dot for the group buys as a whole. The
// widget paths are relative to the panel.
constexpr std::array kTabDots{
    TabDot{PromptType::AdvanceReward, "Toggles/Grid/AdvanceReward"},
    TabDot{PromptType::LeijiCharge, "Toggles/Grid/LeijiCharge"},
    TabDot{PromptType::LianXuCharge, "Toggles/Grid/LianXuCharge"},
    TabDot{PromptType::AllPeopleLevel, "Toggles/Grid/AllPeopleLevel"},
    TabDot{PromptType::PowerTarget, "Toggles/Grid/PowerTarget"},
    TabDot{PromptType::PlayMethodTarget, "Toggles/Grid/PlayMethodTarget"},
    TabDot{PromptType::FirstTuanGou, "Toggles/Grid/FirstTuanGou"},
    TabDot{PromptType::FirstTuanGou10, "FirstRechargeGroupBuyGroup/GroupBuyTabs/Grid/Tabs10"},
    TabDot{PromptType::FirstTuanGou20, "FirstRechargeGroupBuyGroup/GroupBuyTabs/Grid/Tabs20"},
    TabDot{PromptType::FirstTuanGou60, "FirstRechargeGroupBuyGroup/GroupBuyTabs/Grid/Tabs60"},
    TabDot{PromptType::FirstTuanGou100, "FirstRechargeGroupBuyGroup/GroupBuyTabs/Grid/Tabs100"},
    TabDot{PromptType::FirstTuanGou200, "FirstRechargeGroupBuyGroup/GroupBuyTabs/Grid/Tabs200"},
};

/// Where the go button of a growth reward leads, by the growth line that it counts.
struct GoTarget {
    NumericalType line;
    PanelEnum panel;
    i32 tab;
};

// Several growth lines may lead to the same page, as the last two do. A line missing here opens no
// panel.
constexpr std::array kGoTargets{
    GoTarget{NumericalType::MountLevel, PanelEnum::PlayerPanel, ToNumber(PlayerTabType::Mount)},
    GoTarget{NumericalType::WingLevel, PanelEnum::PlayerPanel, ToNumber(PlayerTabType::Wing)},
    GoTarget{NumericalType::GodWeaponLevel, PanelEnum::GuardingPanel, ToNumber(GuardingTabType::GodWeapon)},
    GoTarget{NumericalType::GuardingLevel, PanelEnum::GuardingPanel, ToNumber(GuardingTabType::Guarding)},
    GoTarget{NumericalType::FaZhenLevel, PanelEnum::GodCouplePanel, ToNumber(GodCoupleTabType::FaZheng)},
    GoTarget{NumericalType::XianWeiLevel, PanelEnum::GodCouplePanel, ToNumber(GodCoupleTabType::XianWei)},
    GoTarget{NumericalType::TongLingLevel, PanelEnum::PetPanel, ToNumber(PetTabType::Tongling)},
    GoTarget{NumericalType::ShouHunLevel, PanelEnum::PetPanel, ToNumber(PetTabType::Shouhun)},
    GoTarget{NumericalType::SoulBoyLevel, PanelEnum::LingTongPanel, ToNumber(LingtongTabType::LingTong)},
    GoTarget{NumericalType::MingGeIntensifyLevel, PanelEnum::LingTongPanel, ToNumber(LingtongTabType::LingTong)},
};

}  // namespace

void OpenServerPanel::Describe(ClassBuilder<OpenServerPanel> type) {
    // The base class registers its own part first; the two handlers are added to it under string
    // names, which do not follow when a method is renamed.
    OmbrixUIPanel::Describe(type);
    type.Handler("OnChangeLeft", &OpenServerPanel::OnChangeLeft)
        .Handler("OnChangeright", &OpenServerPanel::OnChangeright);
}

void OpenServerPanel::OnStart(const Args& args) {
    _firstTabType = Task::FirstTuanGou10;
    _curValue = 0;
    _passLevel = 0;
    _timerObj.Stop();
    _timeLable = panel().Find<ui::Label>("FirstRechargeGroupBuyGroup/ActivationTime");

    // Visibility is decided before the binding, because the requested tab may be hidden and its
    // turn passed on to a later one.
    const OpenServerTabType current = DecideTabs(args.Get(0, AdvanceReward));
    _tabs.Bind(panel()["Toggles/Grid"], current, [this] { ShowTab(); });

    panel().OnClick("AdvanceGroup/GotoBtn", this, [](Ref<Node> button) { OnGoToPanel(button); });
    panel().OnClick("FirstRechargeGroupBuyGroup/GotoBtn", this, [] { OnOpneChargePanel(); });
    panel().OnClick("AccumulateGroup/GotoBtn", this, [] { OnOpneChargePanel(); });
    beast().OnClick("TopGroup/ChallengeBtn", this, [this] { OnChallenge(); });
    beast().OnClick("TopGroup/ViewAttrBtn", this, [](Ref<Node> button) { ShowShenShouAtt(button); });

    AddPromptPoints();
    ShowTab();
    Listen<EventTypes::UpdateDynTask>(&OpenServerPanel::UpdateDynTask);
    Listen<EventTypes::AcrossDay>(&OpenServerPanel::ShowTab);
}

void OpenServerPanel::Destroy() {
    DestroyShowModel();
    _timerObj.Stop();
}

// Rankings are tried in the order of the table, and the first one running wins. `Max` means that
// none runs, which hides the ranking tab.
DynTaskType OpenServerPanel::GetDynTaskType() {
    const DynTaskManager& activities = DynTaskManager::Inst();
    for (const GrowthRanking& ranking : GrowthRankings()) {
        // A ranking that the server has not defined is not running, whatever the window check makes of it.
        if (!activities.GetDynTask(ranking.type, DynTaskManager::kHeader)) continue;
        if (activities.CheckTime(ranking.type, DynTaskManager::kHeader, nullptr, false, false)) return ranking.type;
    }
    return Task::Max;
}

// Sets each tab's visibility and returns the tab to open. The calls of `decide` must follow the
// enum order: a hidden tab raises `current` by one, and only a later call can raise it again. If
// the requested tab and the next one are both hidden, the result is two further on. Earlier tabs
// are never tried, so a request that finds nothing open ends past the last tab, where no page
// shows.
OpenServerTabType OpenServerPanel::DecideTabs(OpenServerTabType current) {
    const ui::View toggles = panel()["Toggles/Grid"];
    const DynTaskType ranking = GetDynTaskType();
    const auto decide = [&](OpenServerTabType tab, bool shown) {
        // The enum value is used as the child index, so the buttons in the grid must stand in the
        // order of the enum.
        const Row button = toggles.Child(ToNumber(tab));
        // A missing button is passed over, but the turn is still handed on below.
        if (button) button->SetActive(shown);
        // A hidden tab hands its turn on to the next.
        if (!shown && current == tab) current = static_cast<OpenServerTabType>(ToNumber(tab) + 1);
        return button;
    };
    if (const Row button = decide(AdvanceReward, OnCheckBtnShow(Task::OpenAdvanceReward, false)))
        ShowRewardBtn(Task::OpenAdvanceReward, button);
    if (const Row button = decide(AdvanceRank, ranking != Task::Max)) {
        const DynTaskPtr header = DynTaskManager::Inst().GetDynTask(ranking, DynTaskManager::kHeader);
        // The empty path addresses the button itself, not a child of it.
        if (const auto sprite = header ? open_server::RankingTabSprite(*header) : std::nullopt) button.Sprite("", *sprite);
    }
    decide(DiscountMall, OnCheckBtnShow(Task::DiscountMall, false));
    decide(LeijiCharge, OnCheckBtnShow(Task::AddUpCharge, false));
    decide(LianXuCharge, OnCheckBtnShow(Task::ContinuousCharge, false));
    // The only tab that also asks whether the player meets the activity's own requirement.
    decide(ChiYanMo, OnCheckBtnShow(Task::ChiYanMo, true));
    decide(JinChiDaPeng, OnCheckBtnShow(Task::JinChiDaPeng, false));
    decide(AllPeopleLevel, OnCheckBtnShow(Task::AllPeopleLevel, false));
    decide(PowerTarget, OnCheckBtnShow(Task::PowerTarget, false));
    if (const Row button = decide(PlayMethodTarget, OnCheckBtnShow(Task::PlayMethodTarget, false)))
        ShowRewardBtn(Task::PlayMethodTarget, button);
    // Only the first tier decides for all the group buys.
    decide(FirstTuanGou, OnCheckBtnShow(Task::FirstTuanGou10, false));
    // The grid is laid out again so that hidden buttons leave no gaps.
    if (const auto layout = toggles.Find<ui::Grid>("")) layout->Reposition();
    return current;
}

// Tells whether at least one activity of the type is open. Subtypes are tried from 0 up to the
// first gap: with 0, 1 and 2 defined and only 2 open the answer is yes, but if 1 is missing, 2 is
// never reached.
bool OpenServerPanel::OnCheckBtnShow(DynTaskType type, bool condition) {
    const DynTaskManager& activities = DynTaskManager::Inst();
    for (u32 subtype = 0; subtype < GameConstant::MAX_DYN_TASK_SUBTYPE; ++subtype) {
        const DynTaskPtr activity = activities.GetDynTask(type, subtype);
        if (!activity) break;
        // The requirement is read from the header and not from the subtype, so failing it once
        // settles the matter and the scan ends.
        if (condition && !activities.CheckNeedNum(type, DynTaskManager::kHeader)) break;
        if (activities.CheckTime(type, subtype, activity, false, false)) return true;
    }
    return false;
}

void OpenServerPanel::ShowRewardBtn(DynTaskType type, Row button) {
    const DynTaskList list = DynTaskManager::Inst().InitActivityList(type, false);
    // The list is used as it comes, so its first entry can be null and is tested together with
    // emptiness.
    if (list.empty() || !list.front()) return;
    // Part 1 of the description names the button's sprite; part 0 is the caption used in the
    // reward rows.
    if (const auto sprite = PackageTextPart(list.front()->desc, 1)) button.Sprite("", *sprite);
}

void OpenServerPanel::AddPromptPoints() {
    for (const TabDot& dot : kTabDots) AddPromptPoint(dot.type, panel()[dot.widget], 0, 0);
}

void OpenServerPanel::ShowTab() {
    // The value gathered for one tab means nothing on another, so it starts at 0 again before the
    // rows are drawn.
    _curValue = 0;
    _timeIdx = 1;
    const OpenServerTabType tab = _tabs.current();
    // Some groups serve several tabs, so their visibility goes by membership in a set and not by a
    // single comparison.
    const auto on = [tab](std::initializer_list<OpenServerTabType> tabs) { return std::ranges::find(tabs, tab) != tabs.end(); };
    panel()
        .Show("AdvanceGroup", tab == AdvanceReward)
        .Show("AdvanceRankGroup", tab == AdvanceRank)
        .Show("DiscountMallGroup", tab == DiscountMall)
        .Show("AccumulateGroup", tab == LeijiCharge)
        .Show("ContinuousPayGroup", on({LianXuCharge, AllPeopleLevel, PowerTarget, PlayMethodTarget}))
        .Show("ChiYanMoGroup", on({ChiYanMo, JinChiDaPeng}))
        .Show("FirstRechargeGroupBuyGroup", tab == FirstTuanGou)
        .Show("TitleBg", !on({AdvanceRank, ChiYanMo, JinChiDaPeng, kNoTab}))
        .Show("DragBg", !on({AdvanceRank, ChiYanMo, FirstTuanGou, kNoTab}));

    switch (tab) {
        case AdvanceReward:
            // The label is chosen before the page is built, because the builder starts the
            // countdown on whatever `_timeLable` then holds.
            SetTimeLabel(panel()["AdvanceGroup"], "ActivationTime");
            ChangeTitleImg(Task::OpenAdvanceReward);
            ShowAdvanceReward();
            break;
        case AdvanceRank:
            // The page is made once and set up again for the ranking that runs now at every showing.
            LoadPage(panel()["AdvanceRankGroup"], "AdvanceRankPanelComponent")
                ->GetOrAdd<AdvanceRankComponent>()
                ->Init(GetDynTaskType());
            break;
        case DiscountMall:
            SetTimeLabel(panel()["DiscountMallGroup"], "ActivationTime");
            ChangeTitleImg(Task::DiscountMall);
            ShowMallList();
            break;
        case LeijiCharge:
            SetTimeLabel(panel()["AccumulateGroup"], "ActivationTime");
            ChangeTitleImg(Task::AddUpCharge);
            ShowLeijiCharge();
            break;
        case LianXuCharge:
        case AllPeopleLevel:
        case PowerTarget:
        case PlayMethodTarget: {
            // The dereference holds because the four cases above are exactly the tabs listed in
            // `kSharedTabs`. A fifth case would need its own row there.
            const SharedTab& shared = *FindSharedTab(tab);
            const ui::View page = panel()["ContinuousPayGroup"];
            // The four titles lie on the same page, so showing one also has to hide the other
            // three.
            for (const SharedTab& other : kSharedTabs) page.Show(other.titleImage, other.tab == tab);
            ChangeTitleImg(shared.type);
            SetTimeLabel(page, "ActivationTime");
            ShowSharedList(shared.type);
            break;
        }
        case ChiYanMo:
        case JinChiDaPeng:
            // Replaces the 1 set at the top of this method, so it counts for the beast tabs only.
            _timeIdx = kBeastTimePart;
            SetTimeLabel(beast(), "TopGroup/CountDown");
            // Both beasts use one page; the activity type and the scene rule are what set them
            // apart.
            _dynTaskType = tab == ChiYanMo ? Task::ChiYanMo : Task::JinChiDaPeng;
            _ruleType = tab == ChiYanMo ? SceneRuleType::ChiYanMoCopymap : SceneRuleType::JinChiDaPengCopymap;
            ShowShenShou();
            break;
        case FirstTuanGou:
            // The title is that of the first tier, whichever tier is chosen.
            ChangeTitleImg(Task::FirstTuanGou10);
            ShowGroupBuy();
            break;
        default: break;
    }
}

void OpenServerPanel::ChangeTitleImg(DynTaskType type) {
    // The picture's name is looked up by the number of the activity type, so the pages need no
    // names of their own in the code.
    ShowTexture(panel()["TitleBg"], GameHelper::GetUIConfigRes(kTitleConfig, ToNumber(type), 0),
                PanelEnum::OpenServerPanel);
}

void OpenServerPanel::SetTimeLabel(ui::View page, std::string_view path) {
    _timeLable = page.Find<ui::Label>(path);
}

// The reward lists ---------------------------------------------------------------------------------------------------

bool OpenServerPanel::ShowRewardList(DynTaskType type, ui::View page, bool scrollBack, bool stopWhenEmpty) {
    // Scrolling back is left to the caller, so a list that should keep its place across a redraw
    // can do so.
    if (scrollBack) {
        if (const auto scroll = page.Find<ui::ScrollView>("ScrollView")) scroll->ResetPosition();
    }
    DynTaskList list = DynTaskManager::Inst().InitActivityList(type, false);
    // Null entries go before the sorting and the drawing, since the row builder reads the activity
    // without a test.
    std::erase(list, nullptr);
    DynTaskManager::ActivityListSort(list);
    // Returning here leaves the rows as they are and tells the caller to skip its labels. Without
    // `stopWhenEmpty` the filling goes on and empties the list on screen.
    if (list.empty() && stopWhenEmpty) return false;
    // Whatever the list, the countdown and the labels follow this page's activity once it has one.
    if (!list.empty()) _dynTaskData = list.front();

    const ui::View grid = page["ScrollView/Grid"];
    // Hidden rows keep nothing to claim.
    FillRows(grid, "OpenServerItem", list, Unbind("ObtainBtn"),
             [this](Row row, const DynTaskPtr& activity) { ShowLeijiChargeData(row, activity); });
    if (const auto layout = grid.Find<ui::Grid>("")) layout->Reposition();
    return true;
}

void OpenServerPanel::ShowAdvanceReward() {
    const ui::View page = panel()["AdvanceGroup"];
    // The list comes first because it sets `_dynTaskData`, which the countdown and the lines below
    // work from.
    if (!ShowRewardList(Task::OpenAdvanceReward, page, false, true)) return;
    UpdateDayTime();
    if (!_dynTaskData) return;
    // The growth line is the subtype of the last target.
    auto line = static_cast<NumericalType>(0);
    // Bits 16 to 23 of the key hold the line: a key of 0x020C0001 gives 0x0C, which is 12. Each
    // pass overwrites the one before, and without targets the line stays 0.
    for (const auto& [key, target] : _dynTaskData->taskEx->targets) line = static_cast<NumericalType>(key >> 16 & 0xff);
    const Ref<PlayerUnit> player = MainPlayer();
    page.Text("CurrentLevel", Format(open_server::ProgressPattern(*_dynTaskData), player ? player->GetNumerical(line, 0) : 0));
    // `OnGoToPanel` reads this back as a `NumericalType`, so the bound value has to keep that
    // type.
    OmbrixParamBinder::BindParams(page["GotoBtn"], {line});
}

void OpenServerPanel::ShowLeijiCharge() {
    const ui::View page = panel()["AccumulateGroup"];
    if (!ShowRewardList(Task::AddUpCharge, page, true, true)) return;
    UpdateDayTime();
    if (!_dynTaskData) return;
    // The amount comes from the activity that the sorting put first, not from a sum over the rows.
    const u64 points = FirstProgress(*_dynTaskData).curValue;
    page.Text("PayCount", TextPart(CommonText::kRechargeLabels, kRechargedPart, RechargeAmount(points)));
}

void OpenServerPanel::ShowSharedList(DynTaskType type) {
    const ui::View page = panel()["ContinuousPayGroup"];
    // The result can be ignored: an empty list does not stop the filling here, and the caption is
    // written in any case.
    ShowRewardList(type, page, true, false);
    UpdateDayTime();
    const Ref<PlayerUnit> player = MainPlayer();
    std::string caption;
    switch (type) {
        case Task::ContinuousCharge:
            caption = TextPart(CommonText::kRechargeLabels, kRechargePart);
            page.OnClick("GotoBtn", this, [] { OnOpneChargePanel(); });
            break;
        case Task::AllPeopleLevel:
            caption = TextPart(CommonText::kRechargeLabels, kLevelPart, player ? player->level() : 0);
            break;
        case Task::PowerTarget:
            caption = TextPart(CommonText::kRechargeLabels, kPowerPart,
                               GameHelper::GetNumberStrFormat(player ? player->fightPower() : 0, kPowerDigits));
            break;
        case Task::PlayMethodTarget:
            // `_curValue` is ready only now, as the rows drawn by `ShowRewardList` above have
            // gathered it.
            if (_dynTaskData) caption = Format(open_server::ProgressPattern(*_dynTaskData), _curValue);
            break;
        default: break;
    }
    page.Text("GotoBtn/Label", caption);
}

void OpenServerPanel::ShowLeijiChargeData(Row row, const DynTaskPtr& activity) {
    row.Text("Lab", DescPart(*activity, 0));
    const TaskProgress progress = FirstProgress(*activity);
    // Gathers the value reached while the rows are drawn. Counts of 3, 7 and 5 leave 7, while
    // places of 40, 12 and 25 leave 12. For places, 0 stands for nothing gathered yet.
    if (progress.targetType != TaskTargetType::RankList) {
        _curValue = std::max(_curValue, progress.curValue);
    } else if (activity->type == Task::PlayMethodTarget && (_curValue == 0 || progress.curValue < _curValue)) {
        // A place counts better the lower it is; the first one drawn is taken as it stands.
        _curValue = progress.curValue;
    }
    // Replaces the plain label written above with one that ends in the progress, such as "2/5" for
    // two of five.
    if (activity->type == Task::ContinuousCharge)
        row.Text("Lab", DescPart(*activity, 0) + Format("{0}/{1}", progress.curValue, progress.maxValue));

    const bool claimed = activity->isReward();
    // A completed activity offers the claim, an unfinished group buy says not yet, and other
    // unfinished ones say go. The caption is also set for claimed rows, where the button is
    // hidden.
    const int caption = activity->isCompleted() ? kClaimPart : IsGroupBuy(activity->type) ? kNotYetPart : kGoPart;
    row.Show("FinishImg", claimed)
        .Show("ObtainBtn", !claimed)
        .Text("ObtainBtn/Label", TextPart(CommonText::kClaimCaptions, caption));
    GameHelper::ShowCapitalData(row["RewardGroup"], activity->taskEx->rewards,
                                {.isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true,
                                 .isShowMaterial = false});
    // The row carries its own activity, so a click acts on what the row shows now, even after rows
    // have been filled again for another list. `GetReward` expects exactly this pointer type.
    OmbrixParamBinder::BindParams(row["ObtainBtn"], {activity});
    row.OnClick("ObtainBtn", this, [this](Ref<Node> button) { GetReward(button); });
}

void OpenServerPanel::GetReward(Ref<Node> button) {
    const DynTaskPtr activity = OmbrixParamBinder::GetParam<DynTaskPtr>(button);
    if (!activity) return;
    // Completion is tested at the click and not at the drawing, so the activity's present state
    // decides.
    if (activity->isCompleted()) return DynTaskManager::Inst().DynTaskReward(activity->type, activity->subtype);
    // An unfinished tier leads to the recharge instead, which is what moves a group buy forward.
    if (IsGroupBuy(activity->type)) OnOpneChargePanel();
}

void OpenServerPanel::OnOpneChargePanel() {
    // Closing comes first; the other way round the recharge panel would be closed along with the
    // rest.
    UIManager::Inst().CloseAllPanel();
    OpenRecharge();
}

void OpenServerPanel::OnGoToPanel(Ref<Node> button) {
    // The line is read before the panels close, while the panel that owns the button still stands.
    const auto line = OmbrixParamBinder::GetParam<NumericalType>(button);
    UIManager::Inst().CloseAllPanel();
    for (const GoTarget& target : kGoTargets) {
        // At most one panel opens, since the return ends the search at the first match.
        if (target.line == line) return OpenPanel(target.panel, {target.tab});
    }
}

// The discount shop --------------------------------------------------------------------------------------------------

void OpenServerPanel::ShowMallList() {
    DynTaskList list = DynTaskManager::Inst().InitActivityList(Task::DiscountMall, false);
    std::erase(list, nullptr);
    // Offers have a sorting of their own, different from that of the reward lists.
    DynTaskManager::ActivityBuyListSort(list);
    // As with the reward lists, the first offer lends its time to the countdown. An empty shop
    // leaves the activity as it was.
    if (!list.empty()) _dynTaskData = list.front();
    const ui::View grid = panel()["DiscountMallGroup/ScrollView/Grid"];
    FillRows(grid, "DiscountMallItem", list, Unbind("BuyBtn"),
             [this](Row row, const DynTaskPtr& activity) { ShowMallData(row, activity); });
    UpdateDayTime();
}

// Draws one offer. `needNumerial` is the condition for buying and `needCapitals` the price; they
// are checked and shown apart from each other.
void OpenServerPanel::ShowMallData(Row row, const DynTaskPtr& activity) {
    const DynTaskDataEx& extra = *activity->taskEx;
    const ConfigCapital* goods = extra.rewards.GetCapital();
    const ConfigCapital* price = extra.needCapitals.GetCapital();
    const u32 formerPrice = open_server::FormerPrice(*activity);
    const Ref<PlayerUnit> player = MainPlayer();
    // The check runs without a prompt, as it only decides what the row shows. Without a player the
    // offer counts as not allowed.
    const bool allowed = player && player->itemContainer().CheckItemByList(extra.needNumerial, false);

    const ConfigCapital* condition = extra.needNumerial.GetCapital();
    // The description is a pattern that takes the amount of the first condition, or 0 without one.
    row.Show("Desc", !allowed).Text("Desc", Format(activity->desc, condition ? condition->count.value : 0));
    row.Show("OriginalPrice", formerPrice > 0).Show("DiscountLab", formerPrice > 0);
    const u32 now = price ? static_cast<u32>(price->count.value) : 0;
    if (price) {
        ShowCost(row["Price/CapitalIcon"], row["Price/PriceLab"], *price);
        // The former price borrows the icon of the present one and replaces only the amount, since
        // the offer's text holds a bare number.
        ShowCost(row["OriginalPrice/CapitalIcon"], row["OriginalPrice/PriceLab"], *price, {.amount = formerPrice});
    } else {
        // An offer without a price costs nothing, in no money.
        row.Sprite("Price/CapitalIcon", "").Text("Price/PriceLab", "0");
        row.Sprite("OriginalPrice/CapitalIcon", "").Text("OriginalPrice/PriceLab", std::to_string(formerPrice));
    }
    // This test also keeps the division below from having a zero divisor.
    if (formerPrice > 0) {
        // The discount is the part of the old price still paid, in tenths: 30 now against 120
        // before gives 2.5. The cast comes before the multiplication, so no fraction is cut off.
        row.Text("DiscountLab",
                 TextOf(CommonText::kDiscount, Format("{0:F1}", static_cast<double>(now) * 10 / formerPrice)));
    }
    if (goods) {
        GameHelper::ShowItemData(row["IconItem"], *goods, {.isShowName = true, .isShowCount = true, .isShowTips = true});
        row.Text("ItemName", GameHelper::GetItemName(*goods, /*needColor=*/true));
    }
    const u32 bought = activity->task()->rewardCount;
    // Despite its name this label carries the number bought and the limit; the item's name goes to
    // "ItemName". It is written after `ShowItemData`, which draws into the same icon.
    row.Text("IconItem/ItemNameLab", TextOf(kBoughtOfLimit, bought, activity->maxCount));
    const auto count = row.Find<ui::Label>("IconItem/ItemNameLab");
    const auto former = row.Find<ui::Label>("OriginalPrice/PriceLab");
    // The count takes the colour of the former price's label, so the two stay alike when the
    // layout changes.
    if (count && former) count->SetColor(former->color());
    // At 2 bought of 2 the mark replaces the button. An unmet condition hides the button while the
    // mark stays off, and a limit of 0 counts as bought out.
    row.Show("Purchased", bought >= activity->maxCount).Show("BuyBtn", allowed && bought < activity->maxCount);
    OmbrixParamBinder::BindParams(row["BuyBtn"], {activity});
    row.OnClick("BuyBtn", this, [](Ref<Node> button) { OnBuy(button); });
}

void OpenServerPanel::OnBuy(Ref<Node> button) {
    const DynTaskPtr activity = OmbrixParamBinder::GetParam<DynTaskPtr>(button);
    // Each click buys a single piece.
    if (activity) DynTaskManager::Inst().DynTaskBuy(activity->type, activity->subtype, 1);
}

// The group buys -----------------------------------------------------------------------------------------------------

void OpenServerPanel::ShowGroupBuy() {
    const ui::View page = panel()["FirstRechargeGroupBuyGroup"];
    // `_firstTabType` goes back to the first tier only when the panel starts, so returning to this
    // tab restores the tier chosen last.
    _tierTabs.Bind(page["GroupBuyTabs/Grid"], _firstTabType, [this] { OnChangeTuanGouTab(); }, Task::FirstTuanGou10);
    page.Text("RechargeCount", TextOf(kTodaysRecharge, TodaysRecharge()));
    // The tier that is lit is the one listed, also when the tab is shown again.
    ShowGroupBuyList();
}

void OpenServerPanel::OnChangeTuanGouTab() {
    // The tier is stored before the list is drawn, because the list and the update filter both go
    // by the field.
    _firstTabType = _tierTabs.current();
    ShowGroupBuyList();
}

void OpenServerPanel::ShowGroupBuyList() {
    // An empty tier must still be filled, or the rows of the tier before would stay. The scroll
    // position is left alone.
    ShowRewardList(_firstTabType, panel()["FirstRechargeGroupBuyGroup"], false, false);
}

// Updates ------------------------------------------------------------------------------------------------------------

void OpenServerPanel::UpdateDynTask(DynTaskType type, Subtype) {
    // Only the page on show is drawn again, since a build takes over the countdown and its labels.
    const OpenServerTabType tab = _tabs.current();
    switch (type) {
        case Task::DiscountMall:
            if (tab == DiscountMall) ShowMallList();
            break;
        case Task::AddUpCharge:
            if (tab == LeijiCharge) ShowLeijiCharge();
            break;
        case Task::OpenAdvanceReward:
            if (tab == AdvanceReward) ShowAdvanceReward();
            break;
        default:
            // The shared tabs and the group buys are told apart by lookup. The found tab is
            // compared with the one on show, because the four draw into the same page.
            if (const SharedTab* shared = FindSharedType(type); shared && shared->tab == tab) ShowSharedList(type);
            // An update of another tier needs no drawing, since its list is built when its tab is
            // chosen.
            if (IsGroupBuy(type) && tab == FirstTuanGou && type == _firstTabType) ShowGroupBuyList();
            break;
    }
}

void OpenServerPanel::UpdateDayTime() {
    if (!_dynTaskData) return;
    // The frame is set before the countdown is shown, so the label starts with the wording of the
    // present tab.
    _timerObj.SetFrame(CountdownFrame::Part(CommonText::kEndsIn, static_cast<i32>(_timeIdx)));
    _timerObj.Show(_dynTaskData, _timeLable);
}

}  // namespace ombrix
