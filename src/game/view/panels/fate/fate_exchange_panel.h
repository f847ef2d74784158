#pragma once

#include <array>

#include "game/player/item_data.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCExchangeEx;
struct DCNumericalEx;

/// Makes a golden stone out of three crimson ones, by recipe: the first place takes the recipe's own crimson stone,
/// the other two any other. No arguments.
class FateExchangePanel final : public OmbrixUIPanel<FateExchangePanel> {
private:
    static constexpr int kPlaces = 3;

    void OnStart(const Args&) override;

    const DCExchangeEx* Recipe() const;
    void InitExchangeGrid();
    void OnSelectExchangeItem(u16 id);
    void ShowExchange();
    void ShowMaterial();
    void ShowMaterialItem(Row place, const ItemPtr& stone, u32 itemID);
    void OnSelectFateMaterial(int place);
    void OnSelect(u32 sn, int place);
    void OnCloseSelectGroup();
    static void OnShowItemTips(const ItemPtr& stone, u16 itemID);
    void ShowItemPrompt();
    void OnExchange();
    void ExchangeSuccess();

    /// The recipe, which is also the item id of the stone it makes; 0 before one is chosen.
    u16 _exchangeID = 0;
    /// The serial numbers in the three places; 0 for an empty one.
    std::array<u32, kPlaces> _materialArr{};
    bool _hasInitSelectGroup = false;
};

/// The golden stone that a synthesis has made, with its attributes. Arguments: the stone's `ItemPtr`.
class FateExchangeResultPanel final : public OmbrixUIPanel<FateExchangeResultPanel> {
private:
    void OnStart(const Args& args) override;
    void ShowPanelInfo();
    /// Every attribute of the row but the last, which is the special one.
    static void ShowAttrInfo(const DCNumericalEx& row, NodeRef grid);
    static void ShowLine(NodeRef grid, int index, std::string_view text);

    ItemPtr _itemData;
};

}  // namespace ombrix
