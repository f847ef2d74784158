/*
 * Decides which activity and package icons the top row shows, and starts their countdowns.
 * Constant tables tie each button to an activity type and subtype; IsOnOffer and IsOnSale hold the
 * conditions, and the update methods apply them to the buttons. Server changes arrive in
 * UpdateDynTask, which refreshes the entries of one type, while opening the panel and a change of
 * day run UpdateAllEntries. Icons that need more than a table row, such as the growth fund or the
 * login gift, have methods of their own. Countdowns start only for keys found in _activityBtnDic,
 * apart from packages, which pass their label directly.
 */
#include "game/view/panels/city/main_city_panel.h"

#include "engine/datacfg/string_data_parser.h"
#include "engine/time/ombrix_time.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/player/task_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// The packages that can be bought only once; subtypes of `DynTaskBuyCount`.
enum class BuyGiftType : u16 { GodEquipGift, PayGodWeapon, Max };

/// Subtypes of `DynTaskType::TabType`.
enum class ActivityTab : u16 { OpenServer = 1, MoneyPackage = 2, Luxury = 3, Peach = 5, Saintess = 6, SevenLogin = 7 };

}  // namespace

// The button is a name below TopIcons. A tabType of 0 serves activities without subtypes, and
// showTime asks for a countdown once the icon has been updated.
struct MainCityPanel::ActivityEntry {
    std::string_view button;
    DynTaskType type;
    Subtype tabType = 0;
    bool showTime = true;
};

// Unlike an ActivityEntry, a package takes its end time from the player's own numericals. A
// buyGiftType of Max means that no purchase count limits it.
struct MainCityPanel::PackageEntry {
    std::string_view button;
    DynTaskType type;
    Subtype tabType;
    Subtype lastProduct;  // of a package that is paid for: its products run from `tabType` to this one
    PackageType packageType;
    BuyGiftType buyGiftType = BuyGiftType::Max;
};

namespace {

using ActivityEntry = MainCityPanel::ActivityEntry;
using PackageEntry = MainCityPanel::PackageEntry;
using enum DynTaskType;

constexpr bool kNoCountdown = false;
/// The subtype under which a fund or a plan is bought.
constexpr u32 kPurchase = 100;

// The fund has one button but two entries: the offer, under subtype 100 and with a countdown, and
// the payouts, under subtype 0 and without one. ShowGrowthFundBtn picks between them.
constexpr ActivityEntry kGrowthFundOffer{"ChengZhangJiJin", GrowthFund, kPurchase};
constexpr ActivityEntry kGrowthFundPayouts{"ChengZhangJiJin", GrowthFund, 0, kNoCountdown};
constexpr ActivityEntry kInvestPlan{"TouZiJiHua", InvestPlan};
constexpr ActivityEntry kGodBeast{"ShenShouJiangLin", GodBeastComing};
constexpr ActivityEntry kHeavenGift{"BtnHeavenGift", HeavenGift};
constexpr ActivityEntry kBeiMingKun{"BtnBeiMingKun", BeiMingKun};
constexpr ActivityEntry kLuxury{"OpenServerLuxury", TabType, ActivityTab::Luxury};
constexpr ActivityEntry kMoneyPackage{"PackageMoney", TabType, ActivityTab::MoneyPackage};
constexpr ActivityEntry kPayFeedback{"PayFeedback", ChargeFeedback};
constexpr ActivityEntry kPeach{"PanTao", TabType, ActivityTab::Peach};
constexpr ActivityEntry kZeroGift{"PackageZeroGift", ZeroYuanGiftReward, 0, kNoCountdown};
constexpr ActivityEntry kDailyFirstPay{"DailyFirstCharge", DailyDayFirstPay, 0, kNoCountdown};
constexpr ActivityEntry kSpecialOffer{"PackageSpecialOffer", SpecialGiftBag};

/// These follow each change of their activity.
constexpr ActivityEntry kFollowingEntries[] = {kInvestPlan,  kGodBeast,   kHeavenGift,    kZeroGift,
                                               kPayFeedback, kBeiMingKun, kDailyFirstPay, kSpecialOffer};
/// These are looked at only in a full refresh.
constexpr ActivityEntry kDailyEntries[] = {
    {"GodWeaponDis", GodWeaponDiscount, 0, kNoCountdown},
    kMoneyPackage,
    kLuxury,
    {"PackageSoulBoy", Pay, PaySubType::PaySoulBoy25, kNoCountdown},
    {"GrowthPackage", Pay, PaySubType::PayGrowthPackage},
};
// InitDynTaskBtns registers these buttons for countdowns. An entry's showTime alone is not enough:
// UpdateActivityTime skips an activity whose key has not been registered.
constexpr ActivityEntry kTimedEntries[] = {kGrowthFundOffer, kInvestPlan,   kGodBeast,    kHeavenGift, kBeiMingKun,
                                           kLuxury,          kMoneyPackage, kPayFeedback, kPeach};
/// These show while their activity runs, and also when the server has not defined it.
constexpr ActivityEntry kTabEntries[] = {
    {"KaiFuHuoDong", TabType, ActivityTab::OpenServer},
    kPeach,
    {"MingGeDisGift", MingGeDiscount},
    {"DailyBigGiftBtn", TodayBigGift},
};

// For a Pay row, tabType is both the product that IsOnSale looks up and the low end of the range
// for which UpdatePayEntry refreshes the button. The gift rows use 1 for both ends.
constexpr PackageEntry kPackages[] = {
    {"PackageShenHun", ShenHunGiFt, 1, 1, PackageType::ShenHun},
    {"PackageFeiSheng", FeiShengGift, 1, 1, PackageType::Rise},
    {"PackageGodEquip", GodEquipGift, 1, 1, PackageType::GodEquip, BuyGiftType::GodEquipGift},
    {"PackageLingZhuang", Pay, PaySubType::PayLingZhuang98, PaySubType::PayLingZhuang98, PackageType::LingZhuang},
    {"PackageTotem", Pay, PaySubType::PayTuTeng30, PaySubType::PayTuTeng198, PackageType::Totem},
    {"PackageShenQi", Pay, PaySubType::PayGodWeapon50, PaySubType::PayGodWeapon128, PackageType::ShenQi,
     BuyGiftType::PayGodWeapon},
    {"PackageMingGe", Pay, PaySubType::PayMingGe98, PaySubType::PayMingGe98, PackageType::MingGe},
    {"PackageIllustrated", Pay, PaySubType::PayTuJian30, PaySubType::PayTuJian98, PackageType::Illustrated},
    {"PackageWuXing", Pay, PaySubType::PayWuXing30, PaySubType::PayWuXing98, PackageType::WuXing},
    {"ZhanWenPackage", Pay, PaySubType::PayZhanWen30, PaySubType::PayZhanWen98, PackageType::ZhanWen},
};

constexpr u32 kFirstMoneyPackage = ToNumber(PaySubType::PayOpenSever1);
constexpr u32 kLastMoneyPackage = ToNumber(PaySubType::PayOpenSever8);

// The time window is a condition for every type; the switch adds what else a type needs, be it the
// required number, a task reward or both.
bool IsOnOffer(const DynTaskData& activity) {
    const DynTaskManager& activities = DynTaskManager::Inst();
    const DynTaskType type = activity.type;
    if (!activities.CheckTime(type, activity.subtype)) return false;

    const bool qualifies = activities.CheckNeedNum(type, activity.subtype);
    switch (type) {
        case ShootUpOne: return qualifies && !activity.isReward();
        case InvestPlan:
        case DailyDayFirstPay: return qualifies && activities.CheckHavTaskReward(type);
        // No required number is checked for these. ShowGrowthFundBtn has already tested the
        // fund's, under subtype 0, before it gets here.
        case GrowthFund:
        case ChargeFeedback:
        case TodayBigGift:
        case ZeroYuanGiftReward: return activities.CheckHavTaskReward(type);
        case GodBeastComing:
        case FirstChargeFive: return qualifies;
        // Of the tabs only Luxury must also meet its required number: subtype 2 passes on time
        // alone, subtype 3 needs both.
        case TabType: return qualifies || activity.subtype != kLuxury.tabType;
        default: return true;
    }
}

bool IsOnSale(const PackageEntry& package) {
    const DynTaskManager& activities = DynTaskManager::Inst();
    // The test against Max comes first so that the purchase count is never read for a package that
    // has none.
    const bool isUsedUp = package.buyGiftType != BuyGiftType::Max &&
                          MainNumerical(NumericalType::DynTaskBuyCount, package.buyGiftType) != 0;
    return activities.GetDynTask(package.type, package.tabType) &&
           !activities.CheckPackageReward(package.packageType) && activities.CheckTime(package.type, package.tabType) &&
           !isUsedUp;
}

/// The picture of the gift that waits on this day of the seven-day login.
std::string_view LoginGiftIcon(u32 day) {
    // Day 0 comes from UpdateLoginGiftBtn when the task has no progress to read a day from.
    if (day == 0) return "";
    if (day == 2) return "IconBaigujing";
    // Days 3 to 7 share a picture, and whatever is left takes the other: day 5 gives
    // IconZhizhujing, day 1 IconSongyuanbao.
    return day >= 3 && day <= 7 ? "IconZhizhujing" : "IconSongyuanbao";
}

}  // namespace

// These two icons depend on achievement tasks, so they are refreshed here and in UpdateTask, and
// UpdateAllEntries does not touch them.
void MainCityPanel::ShowActivityIcon() {
    UpdateLoginGiftBtn();
    UpdataSaintessDescend();
}

// The keys are built from type and subtype exactly as UpdateActivityTime builds them from the live
// activity, which is how a countdown finds its label.
void MainCityPanel::InitDynTaskBtns() {
    for (const ActivityEntry& entry : kTimedEntries) {
        _activityBtnDic.emplace(ActivityKey(entry.type, entry.tabType), _topIcons[entry.button]);
    }
}

void MainCityPanel::UpdateTask(TaskEventType, TaskType type, TaskSubType subType) {
    if (type != TaskType::Achievement) return;
    if (subType == TaskSubType::SevenLogin) UpdateLoginGiftBtn();
    if (subType == TaskSubType::VipReward) UpdataSaintessDescend();
}

void MainCityPanel::AcrossDay() {
    UpdateAllEntries();
}

// Cases that return are handled completely by their own method. InvestPlan breaks instead, because
// its icon is still refreshed by the loop over kFollowingEntries. The subtype matters only for
// Pay, where it is the product; other types refresh all their rows. A type found in no case and no
// row, such as TabType, changes nothing until the next full refresh.
void MainCityPanel::UpdateDynTask(DynTaskType type, Subtype subType) {
    switch (type) {
        case None: return UpdateAllEntries();
        case Pay: return UpdatePayEntry(subType);
        case ShootUpOne: return UpdateZhiShengYiJieIcon();
        case TodayBigGift: return UpdateTodayGiftIcon();
        case FirstChargeFive: return UpdateFirstChargeIcon();
        case GrowthFund: ShowGrowthFundBtn(); return ShowItemTime(kGrowthFundOffer.button, GrowthFund, kPurchase);
        case InvestPlan: ShowItemTime(kInvestPlan.button, InvestPlan, kPurchase); break;
        default: break;
    }
    for (const ActivityEntry& entry : kFollowingEntries) {
        if (entry.type == type) UpdateActivityIconState(entry);
    }
    for (const PackageEntry& package : kPackages) {
        if (package.type == type) ShowPackageBtn(package);
    }
}

// Some buttons are set twice, and the later call wins. UpdateActivityTabState shows
// DailyBigGiftBtn by time alone before UpdateTodayGiftIcon decides by the live list, and
// UpdateFirstChargeIcon sets DailyFirstCharge before the loop applies kDailyFirstPay. Keep this
// order when adding calls.
void MainCityPanel::UpdateAllEntries() {
    UpdateActivityTabState();
    UpdateZhiShengYiJieIcon();
    UpdateTodayGiftIcon();
    UpdateFirstChargeIcon();
    ShowGrowthFundBtn();
    ShowNYuanGiftIcon();
    for (const ActivityEntry& entry : kFollowingEntries) UpdateActivityIconState(entry);
    for (const ActivityEntry& entry : kDailyEntries) UpdateActivityIconState(entry);
    for (const PackageEntry& package : kPackages) ShowPackageBtn(package);
    ShowItemTime(kGrowthFundOffer.button, GrowthFund, kPurchase);
    ShowItemTime(kInvestPlan.button, InvestPlan, kPurchase);
}

void MainCityPanel::UpdatePayEntry(u32 product) {
    if (kFirstMoneyPackage <= product && product <= kLastMoneyPackage) ShowNYuanGiftIcon();
    for (const PackageEntry& package : kPackages) {
        // Any product within a package's range refreshes its button, so buying a middle tier
        // counts as much as buying the first.
        if (package.type == Pay && package.tabType <= product && product <= package.lastProduct)
            ShowPackageBtn(package);
    }
}

void MainCityPanel::UpdateActivityIconState(const ActivityEntry& entry) {
    const DynTaskPtr activity = DynTaskManager::Inst().GetDynTask(entry.type, entry.tabType);
    // An activity that the manager does not know leaves the button as it was, so a state set
    // earlier in the same refresh survives.
    if (!activity) return;
    _topIcons.Show(entry.button, IsOnOffer(*activity));
    if (entry.showTime) UpdateActivityTime(activity);
}

void MainCityPanel::ShowPackageBtn(const PackageEntry& package) {
    const ui::View button = _topIcons[package.button];
    if (!IsOnSale(package)) return button->SetActive(false);

    const u32 key = ActivityKey(package.type, package.tabType);
    // The end of the offer is stored per player under the same key as the countdown. If it is 0,
    // the comparison below fails and the button stays hidden.
    const u32 endTime = MainNumerical(NumericalType::PersonalPackTime, key);
    button->SetActive(OmbrixTime::timestamp() < endTime);
    StartCountdown(button["TimeLabel"], endTime, key);
}

void MainCityPanel::UpdateActivityTabState() {
    const DynTaskManager& activities = DynTaskManager::Inst();
    for (const ActivityEntry& tab : kTabEntries)
        _topIcons.Show(tab.button, activities.CheckTime(tab.type, tab.tabType));
    // The loop sets visibility only, so the peach countdown is started separately;
    // UpdateActivityTime accepts a null activity.
    UpdateActivityTime(activities.GetDynTask(kPeach.type, kPeach.tabType));
}

void MainCityPanel::UpdateZhiShengYiJieIcon() {
    constexpr std::string_view kButton = "ZhiShengYiJie";
    const DynTaskList live = DynTaskManager::Inst().InitActivityList(ShootUpOne, /*checkReward=*/false);
    if (live.empty()) return _topIcons[kButton]->SetActive(false);
    // The subtype is known only once an activity is live, so its key cannot be registered in
    // InitDynTaskBtns. It has to be added before the next call, which looks it up to start the
    // countdown. On later refreshes emplace finds the key present and does nothing.
    _activityBtnDic.emplace(ActivityKey(ShootUpOne, live[0]->subtype), _topIcons[kButton]);
    UpdateActivityIconState({kButton, ShootUpOne, live[0]->subtype});
}

void MainCityPanel::UpdateTodayGiftIcon() {
    constexpr std::string_view kButton = "DailyBigGiftBtn";
    const DynTaskList live = DynTaskManager::Inst().InitActivityList(TodayBigGift, /*checkReward=*/false);
    if (live.empty()) return _topIcons[kButton]->SetActive(false);
    UpdateActivityIconState({kButton, TodayBigGift, live[0]->subtype, kNoCountdown});
}

// Swaps two buttons on one flag: ShouChong until the first-charge reward is claimed,
// DailyFirstCharge afterwards. If the activity is not defined, both stay as they are.
void MainCityPanel::UpdateFirstChargeIcon() {
    if (const DynTaskPtr firstCharge = DynTaskManager::Inst().GetDynTask(FirstChargeFive, 1)) {
        _topIcons.Show("ShouChong", !firstCharge->isReward()).Show(kDailyFirstPay.button, firstCharge->isReward());
    }
}

void MainCityPanel::ShowGrowthFundBtn() {
    if (!DynTaskManager::Inst().CheckNeedNum(GrowthFund, 0)) {
        _topIcons.Hide(kGrowthFundOffer.button);
    } else if (const DynTaskPtr offer = DynTaskManager::Inst().GetDynTask(GrowthFund, kPurchase)) {
        // A reward count of 0 means the fund has not been bought, so the offer and its time apply;
        // after that the payouts decide whether the button stays.
        UpdateActivityIconState(offer->task()->rewardCount == 0 ? kGrowthFundOffer : kGrowthFundPayouts);
    }
}

void MainCityPanel::ShowNYuanGiftIcon() {
    constexpr size_t kIconPart = 2;
    for (u32 product = kFirstMoneyPackage; product <= kLastMoneyPackage; ++product) {
        const DynTaskPtr package = DynTaskManager::Inst().GetDynTask(Pay, product);
        // Stops at the first product that is defined and not yet bought. With the first two
        // bought, the third supplies the picture; with all bought, the last product is let through
        // so that the button still has one.
        if (!package || (package->task()->rewardCount != 0 && product != kLastMoneyPackage)) continue;
        const auto parts = StringDataParser::Cut(package->desc, ';');
        // The sprite name is the third field of the description, so "a;b;c" gives c. A shorter
        // description keeps the current picture.
        if (parts.size() > kIconPart) _topIcons.Sprite(kMoneyPackage.button, parts[kIconPart]);
        return;
    }
}

void MainCityPanel::UpdateLoginGiftBtn() {
    TaskManager& tasks = TaskManager::Inst();
    const bool shown = DynTaskManager::Inst().CheckNeedNum(TabType, ActivityTab::SevenLogin) &&
                       !tasks.IsActivityComplete(TaskSubType::SevenLogin);
    _topIcons.Show("LoginGift", shown);
    if (!shown) return;

    const TaskList& days = tasks.GetTaskList(TaskType::Achievement, TaskSubType::SevenLogin);
    // Finds the first day in list order whose reward is unclaimed; the projection reads the flag
    // through each task pointer. If every day is claimed, the picture stays unchanged.
    const auto next = std::ranges::find(days, false, &TaskData::reward);
    if (next == days.end()) return;
    const TaskProgress* progress = (*next)->firstProgress();
    _topIcons.Find<ui::Button>("LoginGift")->SetNormalSprite(LoginGiftIcon(progress ? progress->maxValue : 0));
}

void MainCityPanel::UpdataSaintessDescend() {
    constexpr u8 kSaintessGift = 9;
    const ui::View button = _topIcons["SaintessDescend"];
    if (!DynTaskManager::Inst().CheckNeedNum(TabType, ActivityTab::Saintess)) return button->SetActive(false);
    for (const TaskPtr& gift : TaskManager::Inst().GetTaskList(TaskType::Achievement, TaskSubType::VipReward)) {
        // The first gift on this tab settles the matter: the button shows until its reward is
        // claimed. If no gift matches, the button keeps its state.
        if (gift->taskCfg()->tabIdx == kSaintessGift) return button->SetActive(!gift->reward);
    }
}

}  // namespace ombrix
