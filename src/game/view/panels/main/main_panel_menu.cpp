/*
 * Connects the main panel's menu buttons to the panels they open and runs the pop-up that lists
 * the companion kinds. DescribeMenu binds handler names to methods, many of them instances of one
 * template that differ only in the panel type. The pop-up and the button that opens it both depend
 * on how many companion functions are closed, which is counted anew on each use. The payment
 * handlers pass through FirstRechargeOr before they open anything.
 */
#include "game/player/dyn_task_manager.h"
#include "game/player/open_function_manager.h"
#include "game/view/panels/main/main_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// Ties a function that may still be closed to the name of its button under the pop-up's Grid, so a
// new kind needs both an entry here and a child of that name.
struct Assist {
    OpenFuncType function;
    std::string_view button;
};

constexpr Assist kAssists[] = {
    {OpenFuncType::LingTong, "Lingtong"}, {OpenFuncType::XianLv, "Lovers"},   {OpenFuncType::XuanNv, "Shengnv"},
    {OpenFuncType::TianShen, "SkyGod"},   {OpenFuncType::XingJun, "XingJun"},
};
// Width of the pop-up's background with every kind open. Each closed kind takes kPopUpEntryWidth
// off it.
constexpr int kFullPopUpWidth = 540;
constexpr int kPopUpEntryWidth = 105;

int CountClosedAssists() {
    return static_cast<int>(std::ranges::count_if(kAssists, [](const Assist& a) { return !OpenFunction(a.function); }));
}

/// With a single kind of companion there is nothing to choose from.
bool HasAssistChoice() {
    // At least two of the five kinds must be open. With three closed, 3 < 4 gives a choice; with
    // four or five closed, it does not. The signed std::ssize keeps the comparison with the int
    // count signed.
    return CountClosedAssists() < std::ssize(kAssists) - 1;
}

/// Until the first charge has been rewarded, every way to pay leads to it.
PanelEnum FirstRechargeOr(PanelEnum usual) {
    return DynTaskManager::Inst().CheckHavTaskReward(DynTaskType::FirstChargeFive) ? PanelEnum::FirstRechargePanel
                                                                                   : usual;
}

}  // namespace

// The panel type is a template argument, so every instance has the same parameterless signature
// and can be registered as a handler. The companion pop-up is hidden first, so it does not stay
// open beside the panel.
template <PanelEnum kType>
void MainPanel::OnToggle() {
    OnCloseZhuzhanGroup();
    UIManager::Inst().OpenOrClosePanel(kType);
}

// The strings are the names by which handlers are registered, so renaming a method does not change
// them, and changing a string breaks whatever refers to it.
void MainPanel::DescribeMenu(ClassBuilder<MainPanel>& type) {
    type.Handler("OnOpenPlayerPanel", &MainPanel::OnToggle<PanelEnum::PlayerPanel>)
        .Handler("OnOpenFoundryPanel", &MainPanel::OnToggle<PanelEnum::FoundryPanel>)
        .Handler("OnOpenPetPanel", &MainPanel::OnToggle<PanelEnum::PetPanel>)
        .Handler("OnOpenGodCouplePanel", &MainPanel::OnToggle<PanelEnum::GodCouplePanel>)
        .Handler("OnOpenSaintessPanel", &MainPanel::OnToggle<PanelEnum::SaintessPanel>)
        .Handler("OnOpenLingtongPanel", &MainPanel::OnToggle<PanelEnum::LingTongPanel>)
        .Handler("OnOpenTianShenPanel", &MainPanel::OnToggle<PanelEnum::GodPanel>)
        .Handler("OnOpenXingJunPanel", &MainPanel::OnToggle<PanelEnum::XingJunPanel>)
        .Handler("OnCloseZhuzhanGroup", &MainPanel::OnCloseZhuzhanGroup);

    type.Handler("OnOpenBagPanel", &MainPanel::OnOpen<PanelEnum::BagPanel>)
        .Handler("OnOpenEveryDayExperiencePanel", &MainPanel::OnOpen<PanelEnum::EveryDayExperiencePanel>)
        .Handler("OnOpenLuxuryPayPanel", &MainPanel::OnOpen<PanelEnum::LuxuryPayPanel>)
        .Handler("OnOpenAchievementPanel", &MainPanel::OnOpen<PanelEnum::AchievementPanel>)
        .Handler("OnOpenExchangeMoneyPanel", &MainPanel::OnOpen<PanelEnum::ExchangeMoneyPanel>)
        .Handler("OnOpenEquipMallPanel", &MainPanel::OnOpen<PanelEnum::EquipMallPanel>)
        .Handler("OnOpenMapPanel", &MainPanel::OnOpen<PanelEnum::MapPanel>)
        .Handler("OnOpenMailPanel", &MainPanel::OnOpen<PanelEnum::MailPanel>)
        .Handler("OnOpenFriendPanel", &MainPanel::OnOpen<PanelEnum::FriendPanel>)
        .Handler("OnOpenChatPanel", &MainPanel::OnOpen<PanelEnum::ChatPanel>)
        .Handler("OnOpenRankingPanel", &MainPanel::OnOpen<PanelEnum::RankingPanel>)
        .Handler("OnOpenStrengthenPanel", &MainPanel::OnOpen<PanelEnum::StrengthenPanel>)
        .Handler("OnOpenVipPanel", &MainPanel::OnOpen<PanelEnum::VipPanel>)
        .Handler("OnOpenEscortPanel", &MainPanel::OnOpen<PanelEnum::EscortPanel>)
        .Handler("OnOpenTroopsBossPanel", &MainPanel::OnOpen<PanelEnum::TroopsBossPanel>)
        .Handler("OnOpenAnswerPanel", &MainPanel::OnOpen<PanelEnum::AnswerPanel>)
        .Handler("OnOpenFirstChargeFivePanel", &MainPanel::OnOpen<PanelEnum::FirstRechargePanel>)
        .Handler("OnOpenTextWelfarePanel", &MainPanel::OnOpen<PanelEnum::TestWelfarePanel>)
        .Handler("OnOpenPayPanel", &MainPanel::OnOpenPayPanel)
        .Handler("OnOpenDailyFirstPayPanel", &MainPanel::OnOpenDailyFirstPayPanel)
        .Handler("OnOpenRoleMsgPanel", &MainPanel::OnOpenRoleMsgPanel)
        .Handler("GetMaterials", &MainPanel::GetMaterials);
}

// Closing has to come first, or the panel just opened would be closed with the rest.
void MainPanel::OpenAlone(PanelEnum type, Args args) {
    UIManager::Inst().CloseAllPanel();
    OpenPanel(type, std::move(args));
}

void MainPanel::OnOpenPayPanel() {
    OpenAlone(FirstRechargeOr(PanelEnum::PayPanel));
}

void MainPanel::OnOpenDailyFirstPayPanel() {
    OpenAlone(FirstRechargeOr(PanelEnum::EveryDayFirstRechargePanel));
}

void MainPanel::OnOpenRoleMsgPanel() {
    OpenAlone(PanelEnum::RoleMsgPanel, {/*own card*/ true});
}

void MainPanel::GetMaterials() {
    OpenPanel(PanelEnum::MaterialObtainPanel, {0, MoneyType::BindDiamond, CapitalType::Money});
}

// Uses the same test as OnOpenZhuzhanGroup, so the picture tells whether a click opens the pop-up
// or goes straight to GodCouplePanel. It has to run again whenever a companion function may have
// opened, which is why the level and VIP updates call it.
void MainPanel::UpdataZhuZhan() {
    _menuGroup.Sprite("BackGround/Lovers", HasAssistChoice() ? "BtnZhuZhan" : "BtnXianLv");
}

void MainPanel::OnOpenZhuzhanGroup() {
    // With one kind open or none, the pop-up is skipped and the click toggles GodCouplePanel.
    if (!HasAssistChoice()) return OnToggle<PanelEnum::GodCouplePanel>();

    _menuGroup.Show("ZhuzhanGroup");
    const ui::View popUp = _menuGroup["ZhuzhanGroup/Group"];
    const ui::View grid = popUp["Grid"];
    // Each button is set either way, so one hidden on an earlier opening comes back once its
    // function is open.
    for (const Assist& assist : kAssists) grid.Show(assist.button, OpenFunction(assist.function));

    // With two kinds closed, separators 0 and 1 are hidden, those from index 2 on are shown, and
    // the background becomes 540 - 2 * 105 = 330 wide.
    const int closed = CountClosedAssists();
    ForEachRow(popUp["Separators"], [closed](Row separator, int index) { separator->SetActive(index >= closed); });
    popUp.Find<ui::Sprite>("Bg")->SetWidth(kFullPopUpWidth - kPopUpEntryWidth * closed);
    // Restarted by hand so that the opening animation plays every time, not just the first.
    for (const Ref<ui::Tween>& tween : grid->GetAllInParents<ui::Tween>()) tween->Restart();
    // The grid is laid out last, when the visibility of all its buttons is settled.
    grid->Get<ui::Grid>()->Reposition();
}

void MainPanel::OnCloseZhuzhanGroup() {
    _menuGroup.Hide("ZhuzhanGroup");
}

}  // namespace ombrix
