#pragma once

#include <memory>
#include <vector>

#include "engine/datacfg/capital_type.h"
#include "game/social/mall_data.h"
#include "game/types/panel_data.h"
#include "game/view/ui/ui_panel.h"
#include "host/ui/text_input.h"

namespace ombrix {

/// Tells where a missing item or currency can be had, and sells it if the mall does.
/// Arguments, all but the first optional: its id, subtype and `CapitalType`; the `PanelData` to come back to after a
/// link; how many are missing.
class MaterialObtainPanel final : public OmbrixUIPanel<MaterialObtainPanel> {
public:
    static void Describe(ClassBuilder<MaterialObtainPanel> type);

private:
    void OnCreate() override;
    void OnStart(const Args& args) override;

    void ShowData();
    std::vector<OutputData> Sources() const;
    void OnSkipPanel(const OutputData& source) const;
    void OnOpenChargePanel();

    /// Prefers bound diamonds, for as long as they suffice.
    void ChooseGoods();
    void ShowBuyForm();
    void ShowPriceData();
    u64 UnitPrice() const;
    void SetCount(i64 count);
    /// Only when one of the two purses can pay for them all.
    void AddCount(u32 more);

    void OnSubTen() { SetCount(i64{_count} - 10); }
    void OnSubOne() { SetCount(i64{_count} - 1); }
    void OnAddOne() { AddCount(1); }
    void OnAddTen() { AddCount(10); }
    void OnChange();
    void OnBuy();
    void RefreshMall() { ShowData(); }
    /// After a purchase, lowers the count to what is still affordable.
    void BuyGoods(u16 goodsID);

    Ref<ui::TextInput> _countInput;
    u32 _id = 0;
    u32 _subType = 0;
    CapitalType _type = CapitalType::Item;
    std::shared_ptr<const PanelData> _returnPanel;
    u32 _count = 1;
    GoodsPtr _goodsData;  // has a price
};

}  // namespace ombrix
