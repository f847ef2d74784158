#pragma once

#include "engine/time/timer_manager.h"
#include "game/social/mall_data.h"
#include "game/view/panels/shops/mall_goods.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;

/// The main shop: a tab for each shop that the mall table displays and the selected shop's goods, with their price,
/// limit and condition, the player's amount of their currency and the shop's score line. Arguments: the mall id of
/// the tab to select, or nothing for the first.
class MallPanel final : public OmbrixUIPanel<MallPanel> {
public:
    static void Describe(ClassBuilder<MallPanel> type);

private:
    void OnCreate() override;
    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitMallTabs();
    void OnChangeMall(Ref<Node> tab);
    void ShowMall();
    void ShowGoodsList();
    static void ShowMallGoods(const GoodsPtr& goods, Row row);
    void ShowCapital();
    void UpdateMoney(MoneyType type);
    void BuyGoodsSuccess(u16 goodsID);
    void RefreshMall(MallTabType tab);
    void TimeSendMallGoods(u32 groupID);
    void DelayRefreshMall();
    void ShowScore();
    void OnBuy(Ref<Node> button);
    void OnGetMaterial();
    void OnClose();

    u16 _curMallID = 0;
    /// What the listed goods are paid in: the selling price of the first; null when nothing is listed.
    const ConfigCapital* _needCapital = nullptr;
    mall::RefreshTimes _refreshTimes{this};
    TimerHandle _refreshTimer;
    ui::View _tabGroup;
    ui::View _goodsGroup;
    ui::View _linkLabel;
    ui::View _materialIcon;
    ui::View _materialLabel;
    ui::View _scoreLabel;
};

}  // namespace ombrix
