/*
 * Fills a two-tab panel whose pages are loaded on their first visit and kept, so that later visits
 * only redraw their contents. `ShowTab` loads the current page if needed and then has it write the
 * package on offer into `_dynTaskData`, which the one buy handler of both pages reads. An update
 * of a `Pay` activity redraws the current tab, while an update of a growth row touches only the
 * rows of that subtype.
 */
#include "game/view/panels/welfare/growth_package_panel.h"

#include "engine/core/string_extension.h"
#include "game/data/derived_rows.h"
#include "game/net/platform_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/activity_prompts.h"
#include "game/view/panels/welfare/gift_package_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/recharge_parts.h"

namespace ombrix {
namespace {

using enum GrowthPackageTabType;

// The claimable rows have a task type of their own, while the packages that cost money are
// subtypes of `Pay`.
constexpr DynTaskType kRows = DynTaskType::GrowthPackage;
constexpr u32 kGrowthPackage = ToNumber(PaySubType::PayGrowthPackage);
constexpr u32 kFirstSpecial = ToNumber(PaySubType::PayGrowthPackage1);
// The specials are tried by counting up to this subtype inclusive, so their numbers must stay
// consecutive.
constexpr u32 kLastSpecial = ToNumber(PaySubType::PayGrowthPackage10);
/// Its first row is done once the package has been bought.
constexpr u32 kFirstRow = 1;
/// The tab whose red dot says that a row can be claimed.
constexpr int kGrowthTab = 1;

constexpr TextId kPriceTexts{501};  // part 1 is the growth package's price
constexpr i32 kPricePart = 1;
constexpr TextId kCurrentPrice{514};
// Parts of the shared claim captions: 1 while a row's time window is open, 3 outside it.
constexpr i32 kClaimPart = 1;
constexpr i32 kOverPart = 3;
constexpr TextId kNotReached{515};
constexpr TextId kTooLate{516};

// A daily special's `desc`: its full price, then its title.
constexpr size_t kFullPricePart = 0;
constexpr size_t kTitlePart = 1;

constexpr ItemGridOptions kRewards{
    .isShowName = true, .isShowCount = true, .isShowTips = true, .clear = true, .isShowMaterial = false};
constexpr ItemGridOptions kRowRewards{
    .isShowName = false, .isShowCount = true, .isShowTips = true, .clear = true, .isShowMaterial = false};

bool IsOnSale(DynTaskType type, u32 subtype) {
    return DynTaskManager::Inst().CheckTime(type, subtype, nullptr, false, false);
}

}  // namespace

// Without a main player nothing is set up: no tab is bound, no page is loaded and no update is
// listened for.
void GrowthPackagePanel::OnStart(const Args&) {
    _player = MainPlayer();
    if (!_player) return;
    _tabType = Special;
    _tabs.Bind(panel()["Toggles"], _tabType, [this] {
        _tabType = _tabs.current();
        ShowTab();
    });
    panel()["Toggles"].Child(kGrowthTab).Show("Prompt", prompt::GrowthPackage());
    ShowTab();
    Listen<EventTypes::UpdateDynTask>(&GrowthPackagePanel::UpdateDynTask);
}

// The countdown's callback captures `this` to reach its label, so it is stopped with the panel.
void GrowthPackagePanel::Destroy() {
    _timerObj.Stop();
    _showModel.Clear();
}

// The page is loaded before it is drawn, because both drawing methods return at once when their
// page is empty.
void GrowthPackagePanel::ShowTab() {
    panel().Show("SpecialPackageGroup", _tabType == Special).Show("GrowthPackageGroup", _tabType == Growth);
    if (_tabType == Special) {
        InitSpecialPackagePanel();
        ShowDailySpecial();
    } else {
        InitGrowthPackagePanel();
        ShowGrowthPackage();
    }
}

// The guard keeps the page, its preview and its click handler from being set up twice. A failed
// load leaves the view empty, so the next `ShowTab` tries again.
void GrowthPackagePanel::InitSpecialPackagePanel() {
    if (_specialPackagePanel) return;
    _specialPackagePanel = LoadPage(panel()["SpecialPackageGroup"], "SpecialPackagePanelComponent");
    if (!_specialPackagePanel) return;
    _specialPackagePanel->SetLocalScale(1);
    _showModel = ModelPreview(_specialPackagePanel["ModelShow"]);
    _specialPackagePanel.OnClick("TopGroup/BuyBtn", this, [this] { OnBuy(); });
}

// A row's name and rewards are written only here; later redraws change just its claim button and
// its finish mark.
void GrowthPackagePanel::InitGrowthPackagePanel() {
    if (_growthPackagePanel) return;
    _growthPackagePanel = LoadPage(panel()["GrowthPackageGroup"], "GrowthPackagePanelComponent");
    if (!_growthPackagePanel) return;
    _growthPackagePanel->SetLocalScale(1);
    _growthPackagePanel.OnClick("BuyBtn", this, [this] { OnBuy(); });

    const ui::View grid = _growthPackagePanel["ScrollView/Grid"];
    ClearRows(grid);
    for (const DynTaskPtr& activity : DynTaskManager::Inst().GetSeries(kRows)) {
        const Row row = AddRow(grid, "GrowthPackageItem");
        // The row carries its activity, which is how later updates find the row of a subtype
        // without relying on its position.
        OmbrixParamBinder::BindParams(row, {activity});
        row.Text("Lab", activity->name);
        GameHelper::ShowCapitalData(row["RewardGroup"], activity->taskEx->rewards, kRowRewards);
        UpdateGrowthPackageItem(row, *activity);
        OmbrixParamBinder::BindParams(row["ObtainBtn"], {activity});
        row.OnClick("ObtainBtn", this, [this, activity] { OnReward(activity); });
    }
}

// The label is stored before the timer starts, since the timer's callback reads `_timeLab` and not
// the page.
void GrowthPackagePanel::StartCountdown(ui::View page, std::string_view label) {
    _timeLab = page.Find<ui::Label>(label);
    _timerObj.Show(ActivityCountdown::Lookup(DynTaskType::Pay, kGrowthPackage), [this] { return _timeLab; });
}

void GrowthPackagePanel::ShowDailySpecial() {
    const ui::View page = _specialPackagePanel;
    if (!page) return;
    StartCountdown(page, "TopGroup/ActivationTime");

    // The first special on sale. One that the server has not defined would pass the window test, so it is passed over
    // rather than taken for a package with nothing in it.
    _dynTaskData = nullptr;
    // `_dynTaskData` is emptied first, as a package left by the other tab would end this loop
    // before its first step. The lowest subtype wins: with the second and the fifth special both
    // on sale, the second is shown.
    for (u32 subtype = kFirstSpecial; subtype <= kLastSpecial && !_dynTaskData; ++subtype) {
        const DynTaskPtr package = DynTaskManager::Inst().GetDynTask(DynTaskType::Pay, subtype);
        if (package && IsOnSale(DynTaskType::Pay, subtype)) _dynTaskData = package;
    }
    if (_dynTaskData) {
        ShowPackageInfo(*_dynTaskData);
    } else {
        ShowNoPackage();
    }
}

void GrowthPackagePanel::ShowPackageInfo(const DynTaskData& package) {
    const ui::View top = _specialPackagePanel["TopGroup"];
    const std::vector<std::string> desc = PackageTextParts(package.desc);
    // The title has the higher index, so this one test covers both parts: a text of two parts has
    // size 2, which is above 1.
    if (desc.size() > kTitlePart) top.Text("Originalprice", desc[kFullPricePart]).Text("TitleLab", desc[kTitlePart]);
    // `ShowNoPackage` hides these, so they have to be shown again when a package comes back.
    top.Show("TitleLab").Show("Originalprice").Show("ContentGrid");
    GameHelper::ShowCapitalData(top["ContentGrid"], package.taskEx->rewards, kRewards);

    const ConfigCapital* price = package.taskEx->needCapitals.GetCapital();
    // A package without a needed capital hides the label, so that the price of an earlier package
    // does not stay.
    top.Show("Currentprice", price != nullptr);
    if (price) top.Text("Currentprice", TextOf(kCurrentPrice, price->count.value));

    // A reward count other than 0 means bought, the same test that `OnBuy` makes; either the
    // button or the mark shows, not both.
    const bool bought = package.task()->rewardCount != 0;
    top.Show("BuyBtn", !bought).Show("YiGouMaiImg", bought);

    _showModel.Clear();
    // The package's `icon` holds a monster's id written as text.
    _showModel.ShowMonster(StringExtension::ToUInt32(package.icon));
}

// Has to hide whatever `ShowPackageInfo` shows. The countdown is left alone because it belongs to
// the growth package and not to a special.
void GrowthPackagePanel::ShowNoPackage() {
    _showModel.Clear();
    const ui::View top = _specialPackagePanel["TopGroup"];
    ClearRows(top["ContentGrid"]);
    for (const std::string_view part :
         {"TitleLab", "Originalprice", "Currentprice", "ContentGrid", "BuyBtn", "YiGouMaiImg"})
        top.Hide(part);
}

void GrowthPackagePanel::ShowGrowthPackage() {
    const ui::View page = _growthPackagePanel;
    if (!page) return;
    StartCountdown(page, "TimeRemain");

    const DynTaskManager& activities = DynTaskManager::Inst();
    // From here on the buy button means the growth package. When the server has not defined it,
    // this is null and `OnBuy` does nothing.
    _dynTaskData = activities.GetDynTask(DynTaskType::Pay, kGrowthPackage);
    if (!_dynTaskData) return;
    if (const ConfigCapital* price = _dynTaskData->taskEx->needCapitals.GetCapital())
        page.Text("Price", TextPart(kPriceTexts, kPricePart, price->count.value));

    // Row updates that arrive while the other tab is open are not drawn, so each visit refreshes
    // all rows.
    ForEachRow(page["ScrollView/Grid"], [this](Row row, int) {
        if (const auto activity = OmbrixParamBinder::GetParam<DynTaskPtr>(row)) UpdateGrowthPackageItem(row, *activity);
    });
    if (const DynTaskPtr first = activities.GetDynTask(kRows, kFirstRow)) {
        page.Show("BuyBtn", !first->isCompleted()).Show("YiMaiImg", first->isCompleted());
    }
}

// A claimed row shows only its mark. An unclaimed one keeps a usable button even before its goal
// is met or after its time, because `OnReward` answers the press with the reason.
void GrowthPackagePanel::UpdateGrowthPackageItem(Row row, const DynTaskData& activity) {
    const bool claimed = activity.isReward();
    row.Show("FinishImg", claimed).Show("ObtainBtn", !claimed);
    if (claimed) return;
    const bool open = IsOnSale(activity.type, activity.subtype);
    ShowClaimButton(row["ObtainBtn"], /*usable=*/true,
                    TextPart(CommonText::kClaimCaptions, open ? kClaimPart : kOverPart));
}

// Checks the reward count again at the press, so a package already bought is not ordered a second
// time.
void GrowthPackagePanel::OnBuy() {
    if (_dynTaskData && _dynTaskData->task()->rewardCount == 0)
        PlatformManager::Inst().BuyProduct(_dynTaskData->type, _dynTaskData->subtype);
}

// The goal is tested before the time, so a row that fails both reports the goal. Nothing is
// redrawn here; the row changes when its `UpdateDynTask` event arrives.
void GrowthPackagePanel::OnReward(const DynTaskPtr& activity) {
    if (!activity->isCompleted()) return AddBroadcast(TextOf(kNotReached));
    if (!IsOnSale(activity->type, activity->subtype)) return AddBroadcast(TextOf(kTooLate));
    DynTaskManager::Inst().DynTaskReward(activity->type, activity->subtype);
}

// A `Pay` update redraws the whole tab, since it can change which special is on offer as well as
// whether it is bought.
void GrowthPackagePanel::UpdateDynTask(DynTaskType type, Subtype subtype) {
    if (type == kRows && _tabType == Growth && _growthPackagePanel) {
        ForEachRow(_growthPackagePanel["ScrollView/Grid"], [this, subtype](Row row, int) {
            const auto activity = OmbrixParamBinder::GetParam<DynTaskPtr>(row);
            if (activity && Subtype(activity->subtype) == subtype) UpdateGrowthPackageItem(row, *activity);
        });
    } else if (type == DynTaskType::Pay) {
        ShowTab();
    }
}

}  // namespace ombrix
