#pragma once

#include "engine/time/timer_manager.h"
#include "game/social/mall_data.h"
#include "game/types/tab_enums.h"
#include "game/view/panels/shops/mall_goods.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;

/// The mystery shop, whose goods the server deals out at its refresh times or on a paid refresh, and the points shop,
/// paid with mystery points, on two tabs. Arguments: the `MysteryMallTabType` to select, or nothing for the first.
class MysteryMallPanel final : public OmbrixUIPanel<MysteryMallPanel> {
private:
    void OnCreate() override;
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTab();
    void OnChangeTab(Ref<Node> tab);
    void InitMysteryMallPanel();
    void InitScoreMallTaskPanel();
    void ShowMysterMall();
    void ShowGoodsList();
    void ShowMallGoods(const GoodsPtr& goods, Row row) const;
    void ShowCapital();
    void ShowScoreCapital();
    void UpdateMoney(MoneyType type);
    void ShowRefresh();
    void OnRefresh();
    static void OnBuy(Ref<Node> row);
    void OnAllBuy();
    void BuyGoods(u16 goodsID);
    void TimeSendMallGoods(u32 groupID);
    void DelayRefreshMall();
    void RefreshMall(MallTabType tab);
    void OnLastTime();

    /// The page of the tab shown, or none on a tab without goods of its own.
    ui::View GoodsGrid() const;

    MysteryMallTabType _tabType = MysteryMallTabType::MysteryMall;
    u16 _mallID = 0;
    /// The selling price of the first goods listed since opening; it stays while the window is open.
    const ConfigCapital* _needCapital = nullptr;
    /// An empty list is asked for once each time a page is shown, not again from the answer it brings.
    bool _listAsked = false;
    mall::RefreshTimes _refreshTimes{this};
    TimerHandle _timer;
    ui::View _mysteryPage;
    ui::View _scorePage;
};

}  // namespace ombrix
