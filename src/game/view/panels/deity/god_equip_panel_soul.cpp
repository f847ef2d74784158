/*
 * Lists the worn god pieces and shows, for the selected one, its soul attributes, its effect and
 * the cost of the next level. The selection is kept in _selectBinhunType, apart from the
 * _selectType of the refining, infusion and suit pages. ShowBinghunPanel redraws everything on the
 * page that InitBinghunPanel has loaded, whereas tapping a row redraws only the current item and
 * the attributes. A missing row for level + 1 means that the slot has reached its maximum.
 */
#include "game/player/player_unit.h"
#include "game/view/panels/deity/god_equip_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/text_styles.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kPieceLevel{109};
constexpr TextId kSoulLevel{110};
constexpr TextId kInfuseLevel{111};
constexpr TextId kEffect{112};
constexpr TextId kNextEffect{113};

const DCNumericalEx* SoulRow(EquipType slot, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(RedEquipSoul, slot, level);
}

/// Effects are stored in hundredths.
double EffectOf(const DCNumericalEx& row) {
    // The row must have at least one effect, which the callers test first. A stored 1250 is shown
    // as 12.5.
    return row.affects.front().extra / 100.0;
}

// False at the last level, where there is no next row to pay for. Prompts are off because this is
// asked while rows are being drawn.
bool BingHunItemPrompt(u32 level, EquipType slot) {
    const DCNumericalEx* next = SoulRow(slot, level + 1);
    return next && MainPlayer()->itemContainer().CheckItemByList(next->materials, /*isPrompt=*/false);
}

// Empty slots are left out, so a row's position in the list is not its slot number; the slot
// itself has to travel with the row.
std::vector<EquipType> EquippedSlots() {
    std::vector<EquipType> slots;
    for (int index = 0; index < GodEquipPanel::kSlotCount; ++index) {
        const EquipType slot = SlotOf(EquipType::RedWeapon, index);
        if (MainPlayer()->GetEquip(slot)) slots.push_back(slot);
    }
    return slots;
}

void ShowSoulAttrs(ui::View grid, const DCNumericalEx& row, bool valueZero) {
    ShowAttrSlots(grid, row.attributes, [valueZero](const ConfigAttribute& attr) {
        return GameHelper::GetAttrText(&attr, AttrSignType::Plus, valueZero, TextColor::kNeutral, TextColor::kEnough);
    });
}

}  // namespace

void GodEquipPanel::InitBinghunPanel() {
    if (_binghunPanel) return;
    _binghunPanel = LoadPage(panel()["EquipsoulPanelGroup"], "EquipSoulPanelComponent");
    _binghunPanel.OnClick("YellowBtn", this, [this] { OnActiveBinghun(); });
}

void GodEquipPanel::ShowBinghunPanel() {
    if (const auto scroll = _binghunPanel.Find<ui::ScrollView>("ScrollView")) scroll->ResetPosition();
    InitBinghunEquips();
    ShowBinghunCurrentItem();
    ShowBinghunAttr();
}

void GodEquipPanel::InitBinghunEquips() {
    // Every row is drawn anew, so none is left over from a piece that has gone.
    FillRows(_binghunPanel["ScrollView/Grid"], "EquipsoulSubItem", EquippedSlots(), [this](Row row, EquipType slot) {
        ShowBinghunEquipItem(row, slot);
        // The slot is captured by value, because the handler runs long after the list it came from
        // is gone.
        row.Checked("", slot == _selectBinhunType).OnClick(this, [this, slot] { OnSelectBinghunItem(slot); });
    });
}

void GodEquipPanel::ShowBinghunEquipItem(Row row, EquipType slot) {
    const ItemPtr piece = MainPlayer()->GetEquip(slot);
    if (!row || !piece) return;
    // This is the numerical that the suit page raises. At 0 both suit labels are hidden.
    const u32 suit = MainNumerical(RedEquipLevel, slot);
    const u32 level = MainNumerical(RedEquipSoul, slot);
    row.Show("QuenchingItem/SuitLab", suit != 0)
        .Show("QuenchingItem/LevelLab", suit != 0)
        .Text("QuenchingItem/LevelLab", suit)
        .Text("Name", TextOf(kPieceLevel, piece->level()))
        .Sprite("QuenchingItem/ItemIcon", piece->itemCfg()->icon)
        .Text("Level", TextOf(kSoulLevel, level))
        .Text("Attribute", TextOf(kInfuseLevel, MainNumerical(RedEquipInfuseSoul, slot)))
        .Show("Prompt", BingHunItemPrompt(level, slot));
}

void GodEquipPanel::OnSelectBinghunItem(EquipType slot) {
    // The exchange stores the new slot and returns the old one, so the selection is updated within
    // the test itself. Tapping the selected row again redraws nothing.
    if (std::exchange(_selectBinhunType, slot) == slot) return;
    ShowBinghunCurrentItem();
    ShowBinghunAttr();
}

void GodEquipPanel::ShowBinghunCurrentItem() {
    const ItemPtr piece = MainPlayer()->GetEquip(_selectBinhunType);
    if (!piece) return;
    const ui::View current = _binghunPanel["CurrentQuenchingItem"];
    const u32 suit = MainNumerical(RedEquipLevel, _selectBinhunType);
    current.Show("SuitLab", suit != 0).Show("LevelLab", suit != 0).Sprite("ItemIcon", piece->itemCfg()->icon);
    if (suit != 0) current.Text("LevelLab", suit);
}

void GodEquipPanel::ShowBinghunAttr() {
    const EquipType slot = _selectBinhunType;
    const u32 level = MainNumerical(RedEquipSoul, slot);
    const DCNumericalEx* current = SoulRow(slot, level);
    const DCNumericalEx* next = SoulRow(slot, level + 1);
    // Past this point at least one of the rows exists, which is what allows the fallback to the
    // next row when there is no current one.
    if (!current && !next) return;

    const ui::View page = _binghunPanel;
    // Each effect label depends on its own row having an effect. The texts are set further down
    // under the same tests, so EffectOf does not meet an empty list.
    page.Show("AdditionalAttribute/AdditionLab", current && !current->affects.empty())
        .Show("AdditionalAttribute/NextAdditionLab", next && !next->affects.empty())
        .Show("NeedCapitalLab", next != nullptr)
        .Show("YellowBtn", next != nullptr)
        .Show("EquipsoulAttribute/Next", next != nullptr)
        .Show("MaxSoulLabel", !next)
        .Show("EquipsoulAttribute/MaxLabel", !next);

    // Before the first level the attributes of the next one are named, at zero.
    ShowSoulAttrs(page["EquipsoulAttribute/Current/AttrGrid"], current ? *current : *next, level == 0);
    if (next) {
        ShowSoulAttrs(page["EquipsoulAttribute/Next/AttrGrid"], *next, false);
        const ConfigCapital* material = next->materials.GetCapital();
        // Icon and count are written only when the material has an item row; the upgrade button
        // does not depend on it.
        if (material && DataConfigFactory::GetItem(material->id)) {
            page.Sprite("NeedCapitalLab/Icon", GameHelper::GetItemIcon(material->id, 0, CapitalType::Item, true))
                .Text(
                    "NeedCapitalLab/Label",
                    Format("{0}/{1}", MainPlayer()->itemContainer().GetItemCount(material->id), material->count.value));
        }
        if (!next->affects.empty())
            page.Text("AdditionalAttribute/NextAdditionLab", TextOf(kNextEffect, EffectOf(*next)));
    }

    const i64 power = PowerOf(current);
    if (current && !current->affects.empty()) {
        // The weapon slot words its effect with part 1 of the text, the other slots with part 0.
        page.Text("AdditionalAttribute/AdditionLab",
                  TextPart(kEffect, slot == EquipType::RedWeapon ? 1 : 0, EffectOf(*current)));
    }
    ShowPower(page["FightPowerComponent"], power);
}

void GodEquipPanel::OnActiveBinghun() {
    // The level-up's own checks decide, also for an empty slot.
    MainPlayer()->ExecNumericalOperator(RedEquipSoul, _selectBinhunType, 0, /*isPrompt=*/true);
}

}  // namespace ombrix
