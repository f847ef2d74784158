/*
 * Runs the hall around its tabs: it binds the tab bar, shows the page of the current tab and
 * passes game events on to what is drawn there. Control goes through ShowTab, called once at the
 * end of the set-up and again by the tab bar's callback; it reads the current tab and hands over
 * to a component page's Init or to one of the hall's own Show methods. Pages and grids are kept in
 * members, so a later showing only refreshes them. Event handlers touch just the current tab,
 * because the others read fresh data when they are next shown.
 */
#include "game/view/panels/welfare/welfare_hall_panel.h"

#include <array>

#include "game/player/open_function_manager.h"
#include "game/player/task_manager.h"
#include "game/view/panels/welfare/every_sign_in_component.h"
#include "game/view/panels/welfare/money_tree_component.h"
#include "game/view/panels/welfare/welfare_xi_you_component.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/grid.h"
#include "host/ui/hit_area.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using enum WelfareTabType;

// Ties a tab to the prompt whose red dot its toggle carries.
struct TabDot {
    WelfareTabType tab;
    PromptType prompt;
};
// The two cards, the gift code and the notice have no entry, so InitRedPoint gives their toggles
// no dot.
constexpr std::array kTabDots{
    TabDot{SignIn, PromptType::MeiRiQianDaoTab},        TabDot{WelfareSignIn, PromptType::FuLiQianDaoTab},
    TabDot{GiftIngots, PromptType::BaiWanYuanBaoTab},   TabDot{LevelGift, PromptType::DengJiLiBaoTab},
    TabDot{ShakeMoney, PromptType::YaoQianShuTab},      TabDot{WelfareXiYou, PromptType::XiYouFuLiTab},
};

/// The pages that bring their own title, and so hide the hall's.
bool HasOwnTitle(WelfareTabType tab) {
    return tab == SignIn || tab == ShakeMoney || tab == WelfareXiYou;
}

/// A page of its own, loaded into its container on first use, with its behaviour.
template <class Page>
Ref<Page> PageIn(ui::View& page, ui::View container, std::string_view name) {
    // The view comes in by reference, so the loaded page is kept in the caller's member. If it is
    // still empty after loading, the caller gets an empty Ref, skips Init and tries the load again
    // at the next showing.
    if (!page) page = LoadPage(container, name);
    return page ? page->GetOrAdd<Page>() : Ref<Page>();
}

}  // namespace

void WelfareHallPanel::OnStart(const Args& args) {
    const ui::View toggles = panel()["Toggles/Grid"];
    _tabs.Bind(toggles, args.Get(0, SignIn), [this] { ShowTab(); });
    // A toggle's position in the grid is its tab's number, here and in showTab below, so the order
    // of the toggles must follow the values of WelfareTabType.
    ForEachRow(toggles, [this](Row tab, int index) {
        OmbrixParamBinder::BindParams(tab, {WelfareTabType{index}});
        tab.OnClick(this, [this, index] { OnChangeTab(WelfareTabType{index}); });
    });
    const auto showTab = [&toggles](WelfareTabType tab, bool shown) {
        if (const Row button = toggles.Child(ToNumber(tab))) button->SetActive(shown);
    };
    // Which toggles show is decided here alone, so a function opened while the hall is up gets its
    // toggle at the next opening.
    showTab(WelfareSignIn, OpenFunction(OpenFuncType::WelfareSignIn));
    showTab(WelfareXiYou, OpenFunction(OpenFuncType::WelfareXiYou));
    // Once every level gift is claimed the tab goes, though it can still be opened by its value.
    showTab(LevelGift, !TaskManager::Inst().IsActivityComplete(TaskSubType::LevelGift));
    // Comes after the toggles are switched on or off, so that the hidden ones leave no gaps.
    if (const auto grid = toggles.Find<ui::Grid>("")) grid->Reposition();

    // The band under the title scrolls the tab's list, as the list itself does.
    if (const auto area = panel().Find<ui::HitArea>("DragBg")) {
        // These handlers are set once and read _dragged when the event comes, so they serve
        // whichever list ShowTitle named last.
        area->SetOnDragStart(this, [this](const ui::Pointer& pointer) {
            if (_dragged) _dragged->TakeDrag(pointer);
        });
        area->SetOnDrag(this, [this](const ui::Pointer& pointer) {
            // A drag goes on only in a view that has taken its start. If the tab changes in
            // mid-drag, the new list reports no drag and stays still.
            if (_dragged && _dragged->dragging()) _dragged->OnDrag(pointer);
        });
        area->SetOnDragEnd(this, [this](const ui::Pointer& pointer) {
            if (_dragged && _dragged->dragging()) _dragged->OnDragEnd(pointer);
        });
    }

    ShowTab();
    InitRedPoint();
    Listen<EventTypes::SuccessTaskReward>(&WelfareHallPanel::SuccessTaskReward);
    Listen<EventTypes::UpdateNumerical>(&WelfareHallPanel::UpdateNumerical);
    Listen<EventTypes::UpdateTask>(&WelfareHallPanel::UpdateTask);
}

// Takes back the dots that InitRedPoint put on the toggles.
void WelfareHallPanel::Destroy() {
    RemoveRedPoint();
}

void WelfareHallPanel::ShowTab() {
    const WelfareTabType tab = _tabs.current();
    // The names are those of the panel's nodes, spelling included; the page containers below are
    // found by the same strings.
    _tabs.ShowPage(panel(), {"SginInGroup", "WelfareSginInGroup", "GiftIngotsGroup", "LevelGiftGroup", "ShakeMoneyGroup",
                             "MonthCardGroup", "ForeverCardGroup", "WelfareXiYouGroup", "ActivationCodeGroup",
                             "NoticeGroup"});
    // Pages with their own title never call ShowTitle, so _dragged still holds the list of an
    // earlier tab; hiding the band keeps that list from being scrolled.
    panel().Show("TitleBg", !HasOwnTitle(tab)).Show("DragBg", !HasOwnTitle(tab));
    // The pilgrims' models go with every change of tab; their page builds them again when it shows.
    if (_xiYouPage) {
        // Must come before the switch: when the pilgrim's tab itself is chosen, its Init may build
        // models at once, and these would be dropped again.
        if (const auto page = _xiYouPage.Find<WelfareXiYouComponent>("")) page->DestroyShowModel();
    }

    // Init is called at every showing of a component page, not only after its load.
    switch (tab) {
        case SignIn:
            if (const auto page = PageIn<EverySignInComponent>(_signInPage, panel()["SginInGroup"],
                                                                "EverySignInComponent")) {
                page->Init();
            }
            break;
        case WelfareSignIn: ShowWelfareSignIn(); break;
        case GiftIngots:
        case LevelGift: ShowTaskList(tab); break;
        case ShakeMoney:
            if (const auto page = PageIn<MoneyTreeComponent>(_moneyTreePage, panel()["ShakeMoneyGroup"],
                                                              "MoneyTreePanelComponent")) {
                page->Init();
            }
            break;
        case MonthCard: ShowMonthCard(); break;
        case ForeverCard: ShowForeverCard(); break;
        case WelfareXiYou:
            if (const auto page = PageIn<WelfareXiYouComponent>(_xiYouPage, panel()["WelfareXiYouGroup"],
                                                                 "WelfareXiYouPanelComponent")) {
                page->Init();
            }
            break;
        case ActuvatuinCode: ShowActivationCode(); break;
        case Notice: ShowNotice(); break;
        default: break;  // a tab that the hall does not have
    }
}

// An empty scroll view is meaningful: it clears _dragged, and the band then does nothing. Callers
// load or find their page first, since the scroll view is looked up in it.
void WelfareHallPanel::ShowTitle(std::string_view texture, Ref<ui::ScrollView> dragged) {
    ShowTexture(panel()["TitleBg"], texture, PanelEnum::WelfareHallPanel);
    _dragged = dragged;
}

void WelfareHallPanel::InitRedPoint() {
    const ui::View toggles = panel()["Toggles/Grid"];
    for (const TabDot& dot : kTabDots) AddPromptPoint(dot.prompt, toggles.Child(ToNumber(dot.tab)), 0, 0);
}

// Redraws the claimed row in the list on show. A claim that belongs to the other list is left for
// ShowTaskList, which refreshes the rows at its next showing.
void WelfareHallPanel::SuccessTaskReward(u32 taskID) {
    const WelfareTabType tab = _tabs.current();
    if (tab != GiftIngots && tab != LevelGift) return;
    const ui::View grid = tab == GiftIngots ? _giftIngotsGrid : _levelGiftGrid;
    if (!grid) return;
    // The rows are bound to u16 ids, so the event's wider id is cut to that type before it is
    // compared.
    const u16 id = static_cast<u16>(taskID);
    for (int index = 0; index < grid->childCount(); ++index) {
        const Row row = grid.Child(index);
        if (OmbrixParamBinder::GetParam<u16>(row) != id) continue;
        // A claimed task goes to the end of the list.
        row->SetSiblingIndex(grid->childCount() - 1);
        if (const TaskPtr task = TaskManager::Inst().GetTaskData(id)) ShowTaskRow(tab, row, *task);
        // The grid places its rows by sibling order, so it is laid out again after the move.
        if (const auto layout = grid.Find<ui::Grid>("")) layout->Reposition();
        // The move has shifted the later rows down by one index, so the loop must not go on; an id
        // stands on one row at most.
        return;
    }
}

// The numbers are not passed along: each refresh reads them anew from the player, and an event for
// a tab that is not showing is dropped.
void WelfareHallPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    const WelfareTabType tab = _tabs.current();
    switch (type) {
        case NumericalType::MonthCard:
            if (tab == MonthCard) RefreshMonthCard();
            break;
        case NumericalType::LifelongCard:
            if (tab == ForeverCard) RefreshForeverCard();
            break;
        // A check-in touches two numbers, today's mask and the count of days. RefreshSignIn reads
        // both, so either event may come first and the second sets the rows right.
        case NumericalType::NumericalMask:
            if (subType == NumericalMaskSubType::DailyCheckInMask && tab == WelfareSignIn) RefreshSignIn();
            break;
        case NumericalType::MiscNumerical:
            if (subType == MiscType::CheckIn && tab == WelfareSignIn) RefreshSignIn();
            break;
        default: break;
    }
}

}  // namespace ombrix
