#pragma once

#include "engine/time/timer_manager.h"
#include "game/social/mall_data.h"
#include "game/types/numerical_enums.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;

/// The exchange shop of the guild station: goods bought with materials, the time to the next scheduled restock and a
/// paid restock of the player's own, a few times a day.
class TroopsExchangePanel final : public OmbrixUIPanel<TroopsExchangePanel> {
private:
    void OnCreate() override;
    void OnStart(const Args&) override;
    void Destroy() override;

    void ShowPanel();
    void UpdateTime(u32 endTime);
    void ShowRefreshCount();
    void UpdateMall(MallTabType tabType);
    void BuyGoodsSuccess(u16 goodsID);
    void UpdateNumerical(NumericalType type, u32 subType);
    static void ShowGoodsData(Row row, const GoodsData& goods);
    static void OnExchange(Ref<Node> button);
    void OnRefresh();
    static void OnConfirmRefresh(const ConfigCapital& cost);

    /// The refresh schedule that this window started; 0 for none.
    u32 _timeGroupID = 0;
    TimerHandle _timerObj;
    /// The scheduled refresh last asked for, so that a schedule that has yet to move on is not asked twice.
    u32 _refreshedAt = 0;
    ui::View _goodsGroup;
};

}  // namespace ombrix
