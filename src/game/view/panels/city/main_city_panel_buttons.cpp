/*
 * Binds the names of the city's button handlers to methods that open other panels. Three Describe
 * methods, called from MainCityPanel::Describe, register the handlers by group: buildings and
 * fixed icons, activities, and packages. Nearly all are instances of the OnOpen template, which
 * closes the open panels and then opens the one fixed at compile time. Troops choose their panel
 * when pressed, and private chat opens with a partner known only at run time.
 */
#include "game/view/panels/city/main_city_panel.h"

#include "game/social/troops_manager.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {

// Turns a panel and its opening arguments into a member function without parameters, so one
// template serves as handler for dozens of buttons. Each argument is wrapped in a Value:
// OnOpen<MailPanel> passes an empty list, OnOpen<PackagePanel, PackageType::Totem> a list of one.
// Arguments have to be compile-time constants.
template <PanelEnum Panel, auto... Arguments>
void MainCityPanel::OnOpen() {
    // Closing has to come first; the other way round, the panel just opened would be among those
    // closed.
    UIManager::Inst().CloseAllPanel();
    OpenPanel(Panel, {Value(Arguments)...});
}

void MainCityPanel::DescribeBuildings(ClassBuilder<MainCityPanel> type) {
    using enum PanelEnum;
    // The string is the name a handler is registered under, independent of the method's own name.
    // Change it only together with whatever refers to it. The last two rows name ordinary methods
    // because their target depends on the state of the game.
    type.Handler("OnOpenFriendPanel", &MainCityPanel::OnOpen<FriendPanel>)
        .Handler("OnOpenMailPanel", &MainCityPanel::OnOpen<MailPanel>)
        .Handler("OnOpenEquipMallPanel", &MainCityPanel::OnOpen<EquipMallPanel>)
        .Handler("OnOpenMallPanel", &MainCityPanel::OnOpen<MallPanel>)
        .Handler("OnOpenAuctionPanel", &MainCityPanel::OnOpen<AuctionPanel>)
        .Handler("OnOpenShituPanel", &MainCityPanel::OnOpen<ShiTuPanel>)
        .Handler("OnOpenYinyuanPanel", &MainCityPanel::OnOpen<YinYuanPanel>)
        .Handler("OnOpenTutengPanel", &MainCityPanel::OnOpen<TotemPanel>)
        .Handler("OnOpenFatePanel", &MainCityPanel::OnOpen<FatePanel>)
        .Handler("OnOpenIllustrationPanel", &MainCityPanel::OnOpen<IllustrationPanel>)
        .Handler("OnOpenJingjiPanel", &MainCityPanel::OnOpen<ArenaPanel>)
        .Handler("OnOpenBossPanel", &MainCityPanel::OnOpen<BossPanel>)
        .Handler("OnOpenCopyMapPanel", &MainCityPanel::OnOpen<CopyMapPanel>)
        .Handler("OnOpenActivityPanel", &MainCityPanel::OnOpen<ActivityPanel>)
        .Handler("OnOpenMaoXianPanel", &MainCityPanel::OnOpen<MaoXianPanel>)
        .Handler("OnOpenAcrossPanel", &MainCityPanel::OnOpen<AcrossPanel>)
        .Handler("OnOpenTroopsPanel", &MainCityPanel::OnOpenTroopsPanel)
        .Handler("OnOpenPrivateChatPanel", &MainCityPanel::OnOpenPrivateChatPanel);
}

void MainCityPanel::DescribeActivities(ClassBuilder<MainCityPanel> type) {
    using enum PanelEnum;
    // Names are registered as spelled, OnOpnenInvestment and OnOpnenGrowthPanel included. Those
    // two open the same LuxuryPayPanel and differ only in the tab they pass, so a further tab
    // needs another row and no new method.
    type.Handler("OnOpenMysteryMallPanel", &MainCityPanel::OnOpen<MysteryMallPanel>)
        .Handler("OnOpenWelfarePanel", &MainCityPanel::OnOpen<WelfareHallPanel>)
        .Handler("OnOpenFirstPayPanel", &MainCityPanel::OnOpen<FirstRechargePanel>)
        .Handler("OnOpenTreasurePanel", &MainCityPanel::OnOpen<TreasurePanel>)
        .Handler("OnOpenSeverPanel", &MainCityPanel::OnOpen<OpenServerPanel>)
        .Handler("OnOpenAscendGiftPanel", &MainCityPanel::OnOpen<AscendPanel>)
        .Handler("OnOpnenInvestment", &MainCityPanel::OnOpen<LuxuryPayPanel, LuxuryPayTabType::Investment>)
        .Handler("OnOpnenGrowthPanel", &MainCityPanel::OnOpen<LuxuryPayPanel, LuxuryPayTabType::GrowthFund>)
        .Handler("OnOpenLoginGiftPanel", &MainCityPanel::OnOpen<LoginGiftPanel>)
        .Handler("OpenSaintessDescendPanel", &MainCityPanel::OnOpen<SaintessDescendPanel>)
        .Handler("OnOpenBeastComingPanel", &MainCityPanel::OnOpen<GodBeastComingPanel>)
        .Handler("OnOpenPayFeedBack", &MainCityPanel::OnOpen<PayFeedbackPanel>)
        .Handler("OnOpenBeiMingKunPanel", &MainCityPanel::OnOpen<BeiMingKunPanel>)
        .Handler("OnOpenRecruitspiritPanel", &MainCityPanel::OnOpen<RecruitspiritPanel>)
        .Handler("OnOpenLuckyWheelPanel", &MainCityPanel::OnOpen<LuckyWheelPanel>)
        .Handler("OnOpenServerLuxuryPanel", &MainCityPanel::OnOpen<OpenServerLuxuryPanel>)
        .Handler("OnOpenTameGodBeastPanel", &MainCityPanel::OnOpen<TameGodBeastPanel>)
        .Handler("OnOpenSkyGodComingPanel", &MainCityPanel::OnOpen<SkyGodComingPanel>)
        .Handler("OnOpenDailyFirstPayPanel", &MainCityPanel::OnOpen<EveryDayFirstRechargePanel>)
        .Handler("OnOpenXingJunJinShiPanel", &MainCityPanel::OnOpen<StargentlemanComingPanel>)
        .Handler("OnOpenPeachActive", &MainCityPanel::OnOpen<PeachActivationPanel, PeachType::Watering>);
}

void MainCityPanel::DescribePackages(ClassBuilder<MainCityPanel> type) {
    using enum PanelEnum;
    // Most packages share PackagePanel, and the PackageType tells it which one to present.
    // MoneyPackagePanel is opened both without an argument and with SoulBoy. DiscountGiftPanel is
    // given a DynTaskType instead, so the two enums must not be mixed up when a row is copied.
    type.Handler("OnOpenShenHunPackage", &MainCityPanel::OnOpen<PackagePanel, PackageType::ShenHun>)
        .Handler("OnOpenLingZhuangPackage", &MainCityPanel::OnOpen<PackagePanel, PackageType::LingZhuang>)
        .Handler("OnOpenTotemPackage", &MainCityPanel::OnOpen<PackagePanel, PackageType::Totem>)
        .Handler("OnOpenShenQiPackage", &MainCityPanel::OnOpen<PackagePanel, PackageType::ShenQi>)
        .Handler("OnOpenMingGePackage", &MainCityPanel::OnOpen<PackagePanel, PackageType::MingGe>)
        .Handler("OnOpenRisePackage", &MainCityPanel::OnOpen<PackagePanel, PackageType::Rise>)
        .Handler("OnOpenIllustratedPackage", &MainCityPanel::OnOpen<PackagePanel, PackageType::Illustrated>)
        .Handler("OnOpenSpecialOfferPackage", &MainCityPanel::OnOpen<PackagePanel, PackageType::SpecialOffer>)
        .Handler("OnOpenWuXingPackage", &MainCityPanel::OnOpen<PackagePanel, PackageType::WuXing>)
        .Handler("OnOpenGodEquipPackage", &MainCityPanel::OnOpen<PackagePanel, PackageType::GodEquip>)
        .Handler("OnOpenZhanWenPackage", &MainCityPanel::OnOpen<PackagePanel, PackageType::ZhanWen>)
        .Handler("OnOpenMoneyPackage", &MainCityPanel::OnOpen<MoneyPackagePanel>)
        .Handler("OnOpenSoulBoyPackage", &MainCityPanel::OnOpen<MoneyPackagePanel, PackageType::SoulBoy>)
        .Handler("OnOpenZeroPackage", &MainCityPanel::OnOpen<ZeroYuanGiftPanel>)
        .Handler("OnOpenDailyPackagePanel", &MainCityPanel::OnOpen<DailyLuxuryPackagePanel>)
        .Handler("OnOpenHeavenGiftPanel", &MainCityPanel::OnOpen<HeavenlyDropPackagePanel>)
        .Handler("OnOpenGrowthPackagePanel", &MainCityPanel::OnOpen<GrowthPackagePanel>)
        .Handler("OnOpenMingGeDisGift", &MainCityPanel::OnOpen<DiscountGiftPanel, DynTaskType::MingGeDiscount>)
        .Handler("OnOpenShenQiDisGift", &MainCityPanel::OnOpen<DiscountGiftPanel, DynTaskType::GodWeaponDiscount>);
}

// The choice is made at each press, not when the city opens, so joining or leaving a troop in
// between is taken into account: with troop data the player's own panel opens, without it the
// list.
void MainCityPanel::OnOpenTroopsPanel() {
    if (TroopsManager::Inst().GetMainTroopsData()) return OnOpen<PanelEnum::TroopsPanel>();
    OnOpen<PanelEnum::TroopsListPanel>();
}

// Does not go through OnOpen, for the partner is a run-time value and cannot be a template
// argument. It also skips CloseAllPanel, so panels already open are not closed first. The partner
// is the one that ChatEvent stored last, or 0 if no private message has come since this panel was
// created.
void MainCityPanel::OnOpenPrivateChatPanel() {
    OpenPanel(PanelEnum::PrivateChatPanel, {_chatPartnerID});
}

}  // namespace ombrix
