/*
 * Draws a long item list with a fixed pool of cells. Changes go to _entries, where caption, frame
 * and prompt are worked out once, and Refill then sizes the list and has it redraw. FillCell, set
 * as the list's callback, puts an entry into a cell and notes its item in _shown, which leads from
 * a cell back to its item for clicks and count changes. Bind has to come first, as Show and Append
 * do nothing without a grid.
 */
#include "game/view/panels/bag/bag_cells.h"

#include "game/view/ui/panel_kit.h"
#include "host/base/numbers.h"
#include "host/base/utf8.h"

namespace ombrix {
namespace {

/// Eight lines of five: what the taller page can show at once, and a line to spare.
constexpr int kCellCount = 40;
constexpr int kLongestName = 5;
// A name of five characters stays whole, while one of six keeps its first four and gains the dots.
constexpr int kCutNameLength = 4;
/// The equipment of the growth lines comes in stages, not levels.
constexpr u32 kFirstStagedSlot = 11;
constexpr u32 kLastStagedSlot = 135;

std::string CaptionOf(const ItemData& item, bool isAdded) {
    if (item.type() != ItemType::Equip) {
        const std::string& name = item.name();
        return TextLength(name) > kLongestName ? TruncateText(name, kCutNameLength) + ". ." : name;
    }
    const bool isStaged = item.subType() >= kFirstStagedSlot && item.subType() <= kLastStagedSlot;
    return TextOf(isStaged && !isAdded ? CommonText::kStage : CommonText::kLevel, item.itemCfg()->level);
}

bool InvitesUse(const ItemData& item) {
    return item.itemCfg()->canUse && item.sn() != 0 && item.subType() != ItemSubType::ChangeNameCard;
}

}  // namespace

void BagCells::Bind(ui::View page) {
    // On a second Bind this still refers to the previous page's grid, whose rows are hidden before
    // the reference is replaced.
    if (_bagGrid) HideRowsFrom(_bagGrid, 0);
    _bagScrollView = page.Find<ui::ScrollView>("ScrollView");
    _bagGrid = page.Find<ui::RecyclingList>("ScrollView/Grid");
    _emptyNote = page["Empty"];
    _bagGrid->SetOnFillItem(this, [this](Ref<Node> cell, int slot, int index) { FillCell(cell, slot, index); });
    // One place per possible cell, so that a slot below kCellCount is a valid index in FillCell
    // and OpenTips.
    _shown.assign(kCellCount, nullptr);
    _entries.clear();
    Refill();
}

void BagCells::Show(const ItemList& items) {
    if (!_bagGrid) return;
    _entries.clear();
    for (const ItemPtr& item : items) _entries.push_back(EntryOf(item, /*isAdded=*/false));
    Refill();
    _bagScrollView->SetScrollFraction(0, 0);
}

void BagCells::Append(const ItemPtr& item) {
    if (!_bagGrid) return;
    _entries.push_back(EntryOf(item, /*isAdded=*/true));
    Refill();
}

void BagCells::Remove(u32 sn) {
    if (std::erase_if(_entries, [sn](const Entry& entry) { return entry.item->sn() == sn; }) != 0) Refill();
}

void BagCells::UpdateCount(u32 sn) {
    // An entry off screen needs no redraw: its count is not stored in the entry but read from the
    // item when FillCell runs.
    if (std::ranges::any_of(_shown, [sn](const ItemPtr& item) { return item && item->sn() == sn; })) Refill();
}

BagCells::Entry BagCells::EntryOf(const ItemPtr& item, bool isAdded) {
    return {.item = item,
            .frame = GameHelper::GetQualityRes(item->quality()),
            .name = GameHelper::GetQualityText(CaptionOf(*item, isAdded), item->quality()),
            .prompt = !isAdded && InvitesUse(*item)};
}

void BagCells::Refill() {
    // Three entries need three cells, while 300 need 40, which the list then shares out as it
    // scrolls.
    const int cellCount = std::min(Count(_entries), kCellCount);
    for (int slot = 0; slot < cellCount; ++slot) {
        // The handler keeps the slot, not the item, because the same cell stands for other items
        // after scrolling.
        ReuseRow(_bagGrid, slot, "IconItem").OnClick(this, [this, slot] { OpenTips(slot); });
    }
    HideRowsFrom(_bagGrid, cellCount);
    _bagGrid->node().SetActive(!_entries.empty());
    _emptyNote->SetActive(_entries.empty());
    _bagGrid->SetCount(Count(_entries));
    _bagGrid->Refill();
}

void BagCells::FillCell(Row cell, int slot, int index) {
    const Entry& entry = _entries[index];
    const ItemData& item = *entry.item;
    _shown[slot] = entry.item;
    cell.Sprite("", entry.frame)
        .Sprite("ItemIcon", item.itemCfg()->icon)
        .Text("Count", item.count())
        .Show("Count", item.type() != ItemType::Equip)
        .Show("Prompt", entry.prompt)
        .Text("ItemNameLab", entry.name);
}

void BagCells::OpenTips(int slot) const {
    const ItemPtr& item = _shown[slot];
    OpenPanel(PanelEnum::TipsPanel, {item->id(), item, item->count(), /*worn*/ false});
}

}  // namespace ombrix
