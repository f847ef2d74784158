#pragma once

#include "engine/time/timer_manager.h"
#include "game/social/mall_data.h"
#include "game/view/panels/shops/mall_goods.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;

/// One shop of a feature (the guild's, the arena's, a dungeon's...) laid out as a shop of a single tab. Arguments:
/// the shop's mall id; without it the window stays empty.
class SingleMallPanel final : public OmbrixUIPanel<SingleMallPanel> {
private:
    void OnCreate() override;
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowMall();
    void ShowGoodsList();
    static void ShowMallGoods(const GoodsPtr& goods, Row row);
    void ShowCapital();
    void UpdateMoney(MoneyType type);
    void BuyGoods(u16 goodsID);
    void RefreshMall(MallTabType tab);
    void TimeSendMallGoods(u32 groupID);
    void DelayRefreshMall();
    void ShowScore();
    static void OnBuy(Ref<Node> button);

    u16 _mallID = 0;
    /// The price of the first goods listed since opening; it stays while the window is open.
    const ConfigCapital* _needCapital = nullptr;
    mall::RefreshTimes _refreshTimes{this};
    TimerHandle _refreshTimer;
    ui::View _goodsGroup;
};

}  // namespace ombrix
