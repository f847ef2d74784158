#pragma once

#include <string>
#include <vector>

#include "game/player/item_container.h"
#include "game/view/ui/rows.h"

namespace ombrix {

namespace ui {
class RecyclingList;
class ScrollView;
}  // namespace ui

/// The items of a bag page. A bag holds hundreds, so there are only cells for one screenful, which are used again as
/// the page scrolls; what they show is worked out beforehand, which keeps scrolling free of allocations.
class BagCells : public Tracked {
public:
    /// Takes over the "ScrollView/Grid" of a page, and leaves it empty.
    void Bind(ui::View page);

    /// Shows the items from the top.
    void Show(const ItemList& items);
    void Append(const ItemPtr& item);
    void Remove(u32 sn);
    void UpdateCount(u32 sn);

private:
    struct Entry {
        ItemPtr item;
        std::string frame;
        std::string name;
        bool prompt = false;
    };

    static Entry EntryOf(const ItemPtr& item, bool isAdded);
    void Refill();
    void FillCell(Row cell, int slot, int index);
    void OpenTips(int slot) const;

    Ref<ui::ScrollView> _bagScrollView;
    Ref<ui::RecyclingList> _bagGrid;
    Ref<Node> _emptyNote;
    std::vector<Entry> _entries;
    std::vector<ItemPtr> _shown;  // by cell
};

}  // namespace ombrix
