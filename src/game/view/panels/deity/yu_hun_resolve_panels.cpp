/*
 * Breaks held soul gems or fate stones down into materials, through two panels. The first gathers
 * items by quality and shows them in slots; a press on a slot opens the second, where items are
 * picked one by one from the whole list. Both read the bag through `HeldItems`, build entries of
 * serial number and count, and hand them to `Decompose`, which may ask the player first. The press
 * itself clears nothing: the selection is dropped, and the bag read again, when the
 * DecomposeComplete event arrives.
 */
#include "game/view/panels/deity/yu_hun_resolve_panels.h"

#include <algorithm>
#include <cstdlib>

#include "game/net/records/common_records.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/recycling_list.h"

namespace ombrix {
namespace {

/// Soul gems are kept by the slot that they fit, 0 to 5.
constexpr u32 kGemLevels = 6;
/// Up to this many items the list's rows are filled as they stand; beyond, they are recycled while scrolling.
constexpr int kFixedRows = 6;
constexpr std::string_view kEmptySlot = "ImgWupinkuang";

// In these panels ItemType::Item means soul gems; it is also the kind used when no argument is
// given.
bool IsGems(ItemType type) { return type == ItemType::Item; }

// None marks a kind that is not handled here. `ShowResolveCount` and `ShowYuHun` return on it, so
// their lists stay empty.
IsTipsType TipsOf(ItemType type) {
    if (type == ItemType::MingGe) return IsTipsType::ResolveMingGeItem;
    return IsGems(type) ? IsTipsType::ResolveYuHunItem : IsTipsType::None;
}

/// The soul gems of every slot, or every fate stone; nothing for another kind.
ItemList HeldItems(ItemType type) {
    ItemContainer& bag = MainPlayer()->itemContainer();
    if (type == ItemType::MingGe) return bag.GetItemList(ItemType::MingGe, -1);
    ItemList items;
    if (!IsGems(type)) return items;
    for (u32 level = 0; level < kGemLevels; ++level) {
        for (const auto& [sn, gem] : bag.GetYuhunEquips(level)) {
            // One met again moves to the end, so that none is listed twice.
            std::erase(items, gem);
            items.push_back(gem);
        }
    }
    return items;
}

std::string YieldLine(const ConfigCapital* capital, u32 amount) {
    const DCItem* material = capital ? DataConfigFactory::GetItem(capital->id) : nullptr;
    // Empty text for a missing capital, an unknown item, or a capital that is not an item, so a
    // label can be given the result untested.
    if (!material || capital->type != CapitalType::Item) return {};
    return Format("{0}：{1}", material->name, amount);
}

/// What `count` soul gems break down into.
std::string GemYield(const ItemData& gem, u32 count) {
    const DCItemEx* row = gem.itemCfgEx();
    const ConfigCapital* capital = row ? row->decomposeCapitals.GetCapital() : nullptr;
    // The row gives the yield of a single gem: at 5 per gem, a count of 3 shows 15.
    return YieldLine(capital, capital ? capital->count.value * count : 0);
}

// Keyed by item id and level, so two stones of the same item can differ in power and yield once
// their levels differ.
const DCNumericalEx* StoneRow(const ItemData& stone) {
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::MingGeUpgradeLevel, stone.id(), stone.level());
}

/// What a fate stone of its level breaks down into.
std::string StoneYield(const ItemData& stone) {
    const DCNumericalEx* row = StoneRow(stone);
    // A stone's yield is read from `needNumerical` of its level row, not from `decomposeCapitals`
    // as for gems, and is not multiplied by a count.
    const ConfigCapital* capital = row ? row->needNumerical.GetCapital() : nullptr;
    return YieldLine(capital, capital ? capital->count.value : 0);
}

// Strictly above purple: a purple item alone does not bring up the question.
bool IsHigh(const ItemData& item) { return item.quality() > EquipQuality::Purple; }

/// Asks first when something valuable is among them, unless the player said not to.
void Decompose(IsTipsType tips, std::vector<StUseItem> list, bool high) {
    if (high && PlayerManager::Inst().GetReminderTipsValue(tips) == 0) {
        // The list moves along with the question, and nothing is sent from this branch.
        GameHelper::ResolveItemTips(tips, std::move(list));
    } else {
        MainPlayer()->itemContainer().DecomposeItem(list);
    }
}

void OpenTips(const ItemData& item) { GameHelper::ShowTips(item.id(), item.count()); }

/// A fate stone always goes whole, so its count has no buttons; a soul gem's count can be chosen.
void ShowCountButtons(ui::View count, bool gems) {
    count.Show("BtnSubOne", gems).Show("BtnAddOne", gems);
}

// The label's text is the source of the count. Text without a leading number reads as 0, which
// both buttons turn into 1.
u32 ShownCount(ui::View label) {
    const std::string text = label.Find<ui::Label>("")->text();
    return static_cast<u32>(std::strtoul(text.c_str(), nullptr, 10));
}

}  // namespace

// Whole qualities

void YuHunResolvePanel::OnStart(const Args& args) {
    if (!MainPlayer()) return;
    _type = args.Get(0, ItemType::Item);
    ForEachRow(panel()["QualityGrid"], [this](Row button, int index) {
        // The first button stands for quality 1, so the order of the buttons has to follow the
        // values of the enum.
        const auto quality = static_cast<EquipQuality>(index + 1);
        button.Hide("Select").OnClick(this, [this, button, quality] { OnChangeQuality(button, quality); });
    });
    panel().OnClick("ResolveBtn", this, [this] { OnResolve(); });
    // Gathering comes first: it fills the list that the slots are drawn from, and sets the tips
    // type that `OnResolve` needs.
    ShowResolveCount();
    ShowYuHunItem();
    Listen<EventTypes::DecomposeComplete>(&YuHunResolvePanel::DecomposeComplete);
}

void YuHunResolvePanel::OnChangeQuality(ui::View button, EquipQuality quality) {
    // The mark on the button is the state that is toggled; `_resolveSelectDic` mirrors it for the
    // gathering.
    const bool on = !button["Select"]->active();
    button.Show("Select", on);
    _resolveSelectDic[quality] = on;
    ShowResolveCount();
    ShowYuHunItem();
}

// Brings the selection in line with the chosen qualities; it draws nothing. Items already selected
// keep their place and new ones go to the end, so adding a quality does not shuffle the slots.
void YuHunResolvePanel::ShowResolveCount() {
    _tipsType = TipsOf(_type);
    if (_tipsType == IsTipsType::None) return;
    for (const ItemPtr& item : HeldItems(_type)) {
        const auto on = _resolveSelectDic.find(item->quality());
        // A quality whose button was never pressed has no entry and counts as off.
        if (on == _resolveSelectDic.end() || !on->second) {
            std::erase(_selectItemList, item);
        } else if (item->count() > 0 && std::ranges::find(_selectItemList, item) == _selectItemList.end()) {
            // Empty stacks are left out, and the search above keeps an item from entering twice,
            // since this runs again on every press of a quality.
            _selectItemList.push_back(item);
        }
    }
}

// Slot i shows entry i of the selection. Entries beyond the last slot stay in the list undrawn,
// and `OnResolve` walks the same slots, so it sends only what is shown.
void YuHunResolvePanel::ShowYuHunItem() {
    const bool gems = IsGems(_type);
    ForEachRow(panel()["ResolveItemGroup"], [&](Row slot, int index) {
        // Sized by slots, not by items, so that `SetChosenCount` and `OnResolve` can index it for
        // every slot drawn.
        if (static_cast<int>(_chosenCounts.size()) <= index) _chosenCounts.resize(index + 1);
        // The count chosen was for the item that the slot showed before.
        _chosenCounts[index].reset();
        slot.OnClick(this, [this] { OpenPanel(PanelEnum::YuHunResolveSelectPanel, {_type}); });
        const bool filled = index < static_cast<int>(_selectItemList.size());
        slot.Show("Add", !filled)
            .Show("ItemIcon", filled)
            .Show("SelectCount", filled)
            .Show("CountLab", filled)
            .Show("ResolveCount", filled);
        ShowCountButtons(slot["SelectCount"], gems);
        if (!filled) {
            slot.Sprite("", kEmptySlot);
            return;
        }
        const ItemPtr item = _selectItemList[index];
        slot.Sprite("", GameHelper::GetQualityRes(ToNumber(item->quality()), 0))
            .Sprite("ItemIcon", item->itemCfg() ? item->itemCfg()->icon : "")
            .Text("SelectCount/Label", item->count())
            .Text("CountLab", item->count())
            .Text("ResolveCount", gems ? GemYield(*item, item->count()) : StoneYield(*item))
            .OnClick("ItemIcon", this, [item] { OpenTips(*item); });
        if (gems) {
            slot.OnClick("SelectCount/BtnSubOne", this, [this, index] { OnSubOne(index); })
                .OnClick("SelectCount/BtnAddOne", this, [this, index] { OnAddOne(index); });
        }
    });
}

void YuHunResolvePanel::OnSubOne(int slot) {
    const u32 shown = ShownCount(panel()["ResolveItemGroup"].Child(slot)["SelectCount/Label"]);
    // Stops at 1, because a count of 0 would stand for the whole stack in `OnResolve`.
    SetChosenCount(slot, shown > 1 ? shown - 1 : 1);
}

void YuHunResolvePanel::OnAddOne(int slot) {
    // Tested before the stack is read for the upper limit; `OnSubOne` needs no limit from the item
    // and leaves this test to `SetChosenCount`.
    if (slot >= static_cast<int>(_selectItemList.size())) return;
    const u32 shown = ShownCount(panel()["ResolveItemGroup"].Child(slot)["SelectCount/Label"]);
    // With 7 held and 7 shown, the smaller of 8 and 7 keeps the count at 7.
    SetChosenCount(slot, std::min(shown + 1, _selectItemList[slot]->count()));
}

void YuHunResolvePanel::SetChosenCount(int slot, u32 count) {
    if (slot >= static_cast<int>(_selectItemList.size())) return;
    _chosenCounts[slot] = count;
    // The yield follows the count, so that the slot tells what the press will bring.
    panel()["ResolveItemGroup"].Child(slot).Text("SelectCount/Label", count).Text(
        "ResolveCount", GemYield(*_selectItemList[slot], count));
}

void YuHunResolvePanel::OnResolve() {
    std::vector<StUseItem> list;
    bool high = false;
    ForEachRow(panel()["ResolveItemGroup"], [&](Row, int index) {
        if (index >= static_cast<int>(_selectItemList.size())) return;
        const ItemData& item = *_selectItemList[index];
        // A count of 0 breaks down the whole stack; fate stones always go whole.
        const u32 count = IsGems(_type) ? _chosenCounts[index].value_or(0) : 0;
        list.push_back({item.sn(), static_cast<u16>(count)});
        // One such item is enough to put the question for the whole list.
        high |= IsHigh(item);
    });
    if (!list.empty()) Decompose(_tipsType, std::move(list), high);
}

void YuHunResolvePanel::DecomposeComplete() {
    // Emptied first, because the gathering walks only items still held and would never remove one
    // that has left the bag. The chosen qualities stay, so what remains of them is selected again.
    _selectItemList.clear();
    ShowResolveCount();
    ShowYuHunItem();
}

// By hand

void YuHunResolveSelectPanel::OnStart(const Args& args) {
    if (!MainPlayer()) return;
    _type = args.Get(0, ItemType::Item);
    // The filler has to be in place before `ShowPanel`, which ends by asking the list to refill.
    panel()["ScrollView/Grid"].Find<ui::RecyclingList>("")->SetOnFillItem(
        this, [this](Ref<Node> row, int, int realIndex) { OnUpdateItem(row, std::abs(realIndex)); });
    panel().OnClick("ResolveBtn", this, [this] { OnResolve(); });
    ShowYuHun();
    ShowPanel();
    Listen<EventTypes::DecomposeComplete>(&YuHunResolveSelectPanel::DecomposeComplete);
}

void YuHunResolveSelectPanel::ShowYuHun() {
    _tipsType = TipsOf(_type);
    if (_tipsType == IsTipsType::None) return;
    _itemList = HeldItems(_type);
    const bool stones = _type == ItemType::MingGe;
    // Higher quality first, then for stones the greater fight power, then the smaller serial
    // number, which gives equal items a settled order.
    std::ranges::sort(_itemList, [stones](const ItemPtr& a, const ItemPtr& b) {
        if (a->quality() != b->quality()) return a->quality() > b->quality();
        if (stones) {
            const DCNumericalEx* rowA = StoneRow(*a);
            const DCNumericalEx* rowB = StoneRow(*b);
            if (rowA && rowB) {
                const i32 powerA = GameHelper::CalculateFightPower(rowA->attributes);
                const i32 powerB = GameHelper::CalculateFightPower(rowB->attributes);
                if (powerA != powerB) return powerA > powerB;
            }
        }
        return a->sn() < b->sn();
    });
    // These counts are keyed by position in the list, so they mean nothing once it is rebuilt.
    // Picks are keyed by serial number and do not depend on the order.
    _rowCounts.clear();
}

void YuHunResolveSelectPanel::ShowPanel() {
    const ui::View grid = panel()["ScrollView/Grid"];
    const int count = static_cast<int>(_itemList.size());
    // With 4 items only rows 0 to 3 are active; above six every row is, since each gets reused.
    ForEachRow(grid, [count](Row row, int index) { row->SetActive(count > kFixedRows || index < count); });
    const Ref<ui::RecyclingList> list = grid.Find<ui::RecyclingList>("");
    // Counting down to 0, so that the filler's index is the distance from the first entry.
    if (count > kFixedRows) {
        // For 10 items the range is -9 to 0, and the filler's absolute value turns -9 into entry
        // 9.
        list->SetIndexRange(1 - count, 0);
    } else {
        list->SetCount(count);
    }
    list->Refill();
}

// The pointer is borrowed from `_itemList`, so it must not be kept past a rebuild of the list.
// Null for an index out of range, on which the callers return.
const ItemData* YuHunResolveSelectPanel::ItemAt(int index) const {
    return index >= 0 && index < static_cast<int>(_itemList.size()) ? _itemList[index].get() : nullptr;
}

void YuHunResolveSelectPanel::OnUpdateItem(ui::View row, int index) {
    const ItemData* item = ItemAt(index);
    if (!item) return;
    // A row scrolled back into view shows what was picked of its item.
    const auto pick = _resolveList.find(item->sn());
    const bool picked = pick != _resolveList.end();
    // An item not picked starts from its whole stack, so ticking it untouched takes all of it.
    const u32 count = picked ? pick->second : item->count();
    _rowCounts[index] = count;

    row.Sprite("IconItem", GameHelper::GetQualityRes(ToNumber(item->quality()), 0))
        .Sprite("IconItem/ItemIcon", item->itemCfg() ? item->itemCfg()->icon : "")
        .Text("IconItem/Count", item->count())
        .Text("ItemName", GameHelper::GetColorText(item->name(), TextPart(CommonText::kQualityColors, item->quality())))
        .Text("SelectCount/Label", count)
        .Show("Toggle/Select", picked);
    ShowCountButtons(row["SelectCount"], IsGems(_type));
    ShowItemAttr(row, *item, count);
    // The click outlives this call, so it holds the item itself and not the borrowed pointer.
    const ItemPtr held = _itemList[index];
    row.OnClick("Toggle", this, [this, row, index] { OnChangeQuality(row, index); })
        .OnClick("IconItem", this, [held] { OpenTips(*held); });
    if (IsGems(_type)) {
        // The lower limit of 1 is kept in the handler, the upper one in `ShowSelectNum`. Both
        // handlers read the count at the time of the press.
        row.OnClick("SelectCount/BtnSubOne", this,
                    [this, row, index] {
                        const u32 shown = _rowCounts[index];
                        ShowSelectNum(row, index, shown > 1 ? shown - 1 : 1);
                    })
            .OnClick("SelectCount/BtnAddOne", this,
                     [this, row, index] { ShowSelectNum(row, index, _rowCounts[index] + 1); });
    }
}

void YuHunResolveSelectPanel::ShowItemAttr(ui::View row, const ItemData& item, u32 count) {
    if (IsGems(_type)) {
        row.Hide("AttrLab").Hide("ItemPower").Show("ObtainCount").Text("ObtainCount", GemYield(item, count));
        return;
    }
    const DCNumericalEx* stone = StoneRow(item);
    // The lines are hidden first because a reused row may still show another item's; each comes
    // back below only if the stone has that attribute.
    row.Show("ItemPower", stone != nullptr).Show("ObtainCount", false).Show("AttrLab", false);
    if (!stone) return;
    row.Text("ItemPower", TextOf(CommonText::kPowerLine, GameHelper::CalculateFightPower(stone->attributes)));
    // The label that carries a gem's yield holds a stone's first attribute, and AttrLab the
    // second; further attributes are not shown.
    const char* lines[]{"ObtainCount", "AttrLab"};
    for (int index = 0; index < 2; ++index) {
        const ConfigAttribute* attr = stone->attributes.GetAttribute(index);
        if (!attr) continue;
        const AttributeType type = AttributeTypeOf(*attr);
        const auto attrValue = static_cast<u32>(attr->value.value);
        row.Show(lines[index])
            .Text(lines[index], Format("{0}：{1}", GameHelper::GetAttrName(type),
                                       GameHelper::GetAttrValueString(type, attrValue, true)));
    }
}

// Toggles the pick of one item, not of a quality. The map is touched only where it disagrees with
// the new mark, so after a press the two agree.
void YuHunResolveSelectPanel::OnChangeQuality(ui::View row, int index) {
    const ItemData* item = ItemAt(index);
    if (!item) return;
    const bool wasShown = row["Toggle/Select"]->active();
    row.Show("Toggle/Select", !wasShown);
    const bool picked = _resolveList.contains(item->sn());
    if (wasShown && picked) {
        _resolveList.erase(item->sn());
    } else if (!wasShown && !picked) {
        _resolveList[item->sn()] = _rowCounts[index];
    }
}

void YuHunResolveSelectPanel::ShowSelectNum(ui::View row, int index, u32 num) {
    const ItemData* item = ItemAt(index);
    if (!item) return;
    // At 5 held and 5 shown, the add button passes 6 and this cuts it back to 5.
    num = std::min(num, item->count());
    _rowCounts[index] = num;
    row.Text("SelectCount/Label", num).Text("ObtainCount", GemYield(*item, num));
    // Changing the count does not pick the item; it only updates a pick already made.
    if (const auto pick = _resolveList.find(item->sn()); pick != _resolveList.end()) pick->second = num;
}

void YuHunResolveSelectPanel::OnResolve() {
    std::vector<StUseItem> list;
    bool high = false;
    // Walking the list and not the picks sends them in the order shown, and leaves out a pick
    // whose item is no longer listed.
    for (const ItemPtr& item : _itemList) {
        const auto pick = _resolveList.find(item->sn());
        if (pick == _resolveList.end()) continue;
        // The count is always explicit here, the full stack included, where the slot panel sends 0
        // for a whole stack.
        list.push_back({item->sn(), static_cast<u16>(pick->second)});
        high |= IsHigh(*item);
    }
    if (!list.empty()) Decompose(_tipsType, std::move(list), high);
}

void YuHunResolveSelectPanel::DecomposeComplete() {
    _resolveList.clear();
    // The list is rebuilt before the drawing, as `ShowPanel` takes the number of rows from it.
    ShowYuHun();
    ShowPanel();
}

}  // namespace ombrix
