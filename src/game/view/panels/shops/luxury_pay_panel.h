#pragma once

#include "game/player/dyn_task_data.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class PlayerUnit;

/// The larger recharge offers on three tabs: the luxury recharge tiers, each with its reward and showpiece, and the
/// growth fund and the investment plan, bought once for diamonds and then paying by level or by server day. The two
/// share one page. Pages load when first shown. Optional argument: the `LuxuryPayTabType` to open on.
class LuxuryPayPanel final : public OmbrixUIPanel<LuxuryPayPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    // Tabs (luxury_pay_panel.cpp)
    void ShowBtn(ui::View btn, DynTaskType type);
    void ShowTab();
    void InitRedPoint();
    void OnChangeTab(LuxuryPayTabType tab);
    void UpdateDynTask(DynTaskType type, Subtype subType);
    void OnAcrossDay();

    // The luxury page (luxury_pay_panel_luxury.cpp)
    void InitLuxuryPayPanel();
    void AddPayItem();
    void ShowLuxuryPay();
    void OnChangeLuxuryPayTab(u32 subtype);
    void OnOpenPayPanel(Ref<Node> btn);

    // The page of the fund and the plan (luxury_pay_panel_fund.cpp)
    void InitGrowthFundPanel();
    void ShowGrowthFund();
    void ShowTitleInfo();
    void ShowGrowthFundList();
    void ShowGrowthFundItem(Row item, const DynTaskPtr& data);
    DynTaskList GetInvestList() const;
    void OnBuyInvest();
    static void OnReward(Ref<Node> btn);
    void OnLastTimer();

    static constexpr TextId kClosesIn{492};

    Ref<PlayerUnit> _player;
    LuxuryPayTabType _tabType = LuxuryPayTabType::LuxuryPay;
    DynTaskType _dynType = DynTaskType::ChargeLuxuryGift;
    u32 _payTab = 1;
    bool _isBuyInvest = false;
    ui::View _luxuryPage;
    ui::View _fundPage;
    ActivityCountdown _timeObj{this, {.frame = CountdownFrame::Text(kClosesIn),
                                      .style = DurationStyle::Words,
                                      .label = CountdownLook::Label::Required,
                                      .rule = CountdownLook::Rule::ServerDays}};
    ModelPreview _showModel;
};

}  // namespace ombrix
