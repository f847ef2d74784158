#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/player/item_container.h"
#include "game/types/item_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/ui_panel.h"

// Breaking spare soul gems or fate stones down into materials. Arguments of both panels: the `ItemType` of what is
// broken down, `Item` (soul gems, the default) or `MingGe` (fate stones).
namespace ombrix {

/// Whole qualities at a time: every held item of a quality that is switched on is chosen, and one press breaks down
/// those that the slots show.
class YuHunResolvePanel final : public OmbrixUIPanel<YuHunResolvePanel> {
private:
    void OnStart(const Args& args) override;
    void OnChangeQuality(ui::View button, EquipQuality quality);
    /// Brings the selection in line with the qualities switched on.
    void ShowResolveCount();
    void ShowYuHunItem();
    void OnSubOne(int slot);
    void OnAddOne(int slot);
    void SetChosenCount(int slot, u32 count);
    void OnResolve();
    void DecomposeComplete();

    ItemType _type = ItemType::Item;
    IsTipsType _tipsType = IsTipsType::None;
    std::map<EquipQuality, bool> _resolveSelectDic;
    ItemList _selectItemList;
    /// Of each slot, the count chosen with its buttons; none until they are used.
    std::vector<std::optional<u32>> _chosenCounts;
};

/// A list of every held item of the kind, each picked by hand and, for soul gems, with the count to break down.
class YuHunResolveSelectPanel final : public OmbrixUIPanel<YuHunResolveSelectPanel> {
private:
    void OnStart(const Args& args) override;
    void ShowYuHun();
    void ShowPanel();
    void OnUpdateItem(ui::View row, int index);
    void ShowItemAttr(ui::View row, const ItemData& item, u32 count);
    void OnChangeQuality(ui::View row, int index);
    void ShowSelectNum(ui::View row, int index, u32 num);
    void OnResolve();
    void DecomposeComplete();
    /// Null past the list.
    const ItemData* ItemAt(int index) const;

    ItemType _type = ItemType::Item;
    IsTipsType _tipsType = IsTipsType::None;
    ItemList _itemList;
    /// The picks, by serial, with the count of each to break down.
    std::map<u32, u32> _resolveList;
    /// The count that the buttons of each listed item show, which picking it takes.
    std::map<int, u32> _rowCounts;
};

}  // namespace ombrix
