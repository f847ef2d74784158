#pragma once

#include "game/social/mall_data.h"
#include "game/view/ui/ui_panel.h"
#include "host/ui/text_input.h"

namespace ombrix {

/// Buys a chosen number of one article of a shop. Arguments: its `GoodsPtr`.
class BuyPanel final : public OmbrixUIPanel<BuyPanel> {
public:
    static void Describe(ClassBuilder<BuyPanel> type);

private:
    void OnCreate() override;
    void OnStart(const Args& args) override;

    void ShowGoods();
    /// Holds the count to what can be bought, but to at least one, and shows it with its price.
    void SetCount(i64 count);

    void OnSubTen() { SetCount(_count - 10); }
    void OnSubOne() { SetCount(_count - 1); }
    void OnAddOne() { SetCount(_count + 1); }
    void OnAddTen() { SetCount(_count + 10); }
    void OnChange();
    void OnBuy();

    Ref<ui::TextInput> _countInput;
    GoodsPtr _goodsData;
    i64 _count = 1;
    i64 _buyMax = 0;
};

}  // namespace ombrix
