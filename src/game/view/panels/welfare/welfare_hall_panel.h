#pragma once

#include "game/player/task_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/task_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

namespace ui {
class ScrollView;
}

/// The welfare hall: what a player collects without buying, one tab each. The daily sign-in, the money tree and the
/// pilgrim's welfare are pages of their own; the check-in calendar, the gift-ingot and level-gift tasks, the two
/// cards, the gift code and the release notice are drawn here. Each tab is built on its first showing and kept.
/// Arguments: the `WelfareTabType`, else the daily sign-in.
class WelfareHallPanel final : public OmbrixUIPanel<WelfareHallPanel> {
private:
    // The frame (welfare_hall_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTab();
    void OnChangeTab(WelfareTabType tab) { _tabs.Select(tab); }
    /// The title over the hall's own tabs, and the scroll view that dragging the band below it moves.
    void ShowTitle(std::string_view texture, Ref<ui::ScrollView> dragged);
    void InitRedPoint();
    void SuccessTaskReward(u32 taskID);
    void UpdateTask(TaskEventType eventType, TaskType type, TaskSubType subType);
    void UpdateNumerical(NumericalType type, Subtype subType);

    // The check-in calendar and the two task lists (welfare_hall_panel_lists.cpp)

    void ShowWelfareSignIn();
    void RefreshSignIn();
    void OnSignIn(Ref<Node> row);
    /// `GiftIngots` or `LevelGift`.
    void ShowTaskList(WelfareTabType tab);
    static void ShowTaskRow(WelfareTabType tab, Row row, const TaskData& task);
    static void OnGetTaskReward(Ref<Node> button);

    // The cards, the gift code and the notice (welfare_hall_panel_cards.cpp)

    void ShowMonthCard();
    void RefreshMonthCard();
    void OnBuyMonthCard();
    void ShowForeverCard();
    void RefreshForeverCard();
    void OnBuyForeverCard();
    void ShowActivationCode();
    void OnGetCDKeyReward();
    void ShowNotice();

    TabBar<WelfareTabType> _tabs;

    // Each is empty until its tab is first shown.
    ui::View _signInPage;
    ui::View _moneyTreePage;
    ui::View _xiYouPage;
    ui::View _signInGrid;
    ui::View _giftIngotsGrid;
    ui::View _levelGiftGrid;
    ui::View _monthCardPage;
    ui::View _foreverCardPage;
    ui::View _activationCode;
    ui::View _noticeLabel;
    Ref<ui::ScrollView> _dragged;  // by the band under the title; none on tabs without a list
};

}  // namespace ombrix
