#pragma once

#include "game/social/mall_data.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Flowers for the spouse: one of the flowers that the game lists, a count, and the missing ones bought from the
/// diamond shop first while auto-buy is on. Auto-buy is switched off whenever the panel opens.
class GiveFlowersPanel final : public OmbrixUIPanel<GiveFlowersPanel> {
public:
    static void Describe(ClassBuilder<GiveFlowersPanel> type);

private:
    void OnStart(const Args& args) override;

    /// The flower in slot `index` of the game's list; 0 past its end.
    static u32 FlowerAt(int index);
    static u32 BagCount(u32 itemID);

    void ShowPanel();
    void OnSelectItem(u32 itemID);
    void ShowSelectItem();
    void ShowMoneyCount();
    /// How many the player can buy with the money that the flower's goods ask for.
    u32 AffordCount() const;
    /// What the count may go up to.
    u32 MaxCount() const;

    void OnAuoto();
    void OnAddOne();
    void OnSubOne();
    void OnAddMax();
    void OnSubMin();
    void OnBuyFlower();
    void OnUseItem();

    void UpdateNumerical(NumericalType type, Subtype subType);
    void UpdateItem(ItemUpdateType type, u32 sn);

    u32 _selectItem = 0;
    int _count = 0;
    GoodsPtr _goodData;
    u32 _matericalCount = 0;
    bool _isBuy = false;
};

}  // namespace ombrix
