#pragma once

#include "game/social/mall_data.h"
#include "game/types/item_enums.h"
#include "game/view/panels/shops/mall_goods.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;
struct DCExchange;

/// The equipment shop: the goods of the equipment mall on the first tab, then orange gear given for materials, ten
/// pieces a tab, one tab per gear level. No arguments.
class EquipMallPanel final : public OmbrixUIPanel<EquipMallPanel> {
public:
    static void Describe(ClassBuilder<EquipMallPanel> type);

private:
    void OnCreate() override;
    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitTabs();
    void OnChangeTab(Ref<Node> tab);
    void ShowTab();
    void ShowMall();
    void ShowMallGoods(const GoodsPtr& goods, Row row) const;
    /// A goods row's price, in the lacking colour while the bag holds less than it.
    static void ShowPrice(const GoodsData& goods, Row row);
    void ShowExchangeList();
    void ShowExchange(const DCExchange& exchange, Row row);
    void ShowCapital();
    void OnBuy(Ref<Node> button);
    static void OnExchange(Ref<Node> button);
    void BuyGoodsSuccess(u16 goodsID);
    void RefreshMall(MallTabType tab);
    void UpdateItem(ItemUpdateType type, u32 sn);
    void OnOpenEquipResolvePanel();

    /// 0 for the mall tab, k for the exchange tab of level START_LEVEL + (k - 1) x LEVEL_GAP.
    i32 _curSelectIdx = 0;
    /// The first price shown since opening, a goods' list price or an exchange's material; it stays while open.
    const ConfigCapital* _needCapital = nullptr;
    ui::View _tabGroup;
    ui::View _goodsGroup;
    ui::View _materialIcon;
    ui::View _materialLabel;
};

}  // namespace ombrix
