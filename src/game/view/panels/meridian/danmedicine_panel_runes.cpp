/*
 * Runs the rune page: the worn runes, their summed attributes, the selected rune and the suit
 * level. Cells and equipment slots map onto each other by their distance from `Rune1`.
 * InitFuwenPanel loads the page, ShowFuwenPanel draws all of it, and UpdateEquipItem redraws just
 * the parts that one changed slot affects. Drawing the selected slot is not passive:
 * ShowSelectFuwen sends an equip request when the bag holds a better rune.
 */
#include "game/view/panels/meridian/danmedicine_panel.h"

#include "game/player/player_unit.h"
#include "game/social/prompts/companion_prompts.h"
#include "game/view/panels/meridian/danmedicine_parts.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr u32 kEmptySlotSprites = 105;
constexpr u32 kSetLevels = 10;

EquipType SlotAt(int index) {
    return SlotOf(EquipType::Rune1, index);
}

bool IsRuneSlot(EquipType slot) {
    // `RuneMax` lies just past the last rune slot, which is why it can also mean "no slot" as the
    // default of ShowBetterRunes.
    return slot >= EquipType::Rune1 && slot < EquipType::RuneMax;
}

void ShowRune(Row cell, int index) {
    const ItemPtr worn = MainPlayer()->GetEquip(SlotAt(index));
    // An empty slot shows its own sprite and level 0, and the call below disables the icon.
    cell.Sprite("Icon", worn ? worn->itemCfg()->icon : GameHelper::GetUIConfigRes(kEmptySlotSprites, 0, index))
        .Text("Level/Count", worn ? worn->level() : 0);
    GameHelper::EnableControl(cell.Find<ui::Graphic>("Icon"), worn != nullptr);
}

void OnEquip(const ItemData& rune) {
    MainPlayer()->itemContainer().EquipItem(rune.equipType(), rune.sn());
}

}  // namespace

void DanmedicinePanel::InitFuwenPanel() {
    if (_fuwenPanel) return;
    _fuwenPanel = LoadPage(panel()["RunePanelGroup"], "FuwenPanelComponent");
    _fuwenPanel.OnClick("BtnSuit", [this] { OnShowRunsSuit(); })
        .OnClick("BtnHeCheng", [this] { OnOpenFuwenExchangePanel(); })
        .OnClick("EmployBtn", [this] { OnAllEquip(); });
    ForEachRow(_fuwenPanel["FuwenGrids"], [this](Row cell, int index) {
        cell.Checked("", index == _selectFuwen).OnClick([this, index] { OnSelectFuwen(index); });
    });
}

void DanmedicinePanel::ShowFuwenPanel() {
    ShowFuwenGrid();
    ShowFuwenAttr();
    ShowSelectFuwen();
    ShowFuwenSuit();
    ShowBtnPrompt();
}

void DanmedicinePanel::ShowFuwenGrid() {
    ForEachRow(_fuwenPanel["FuwenGrids"], ShowRune);
    ShowBetterRunes();
}

void DanmedicinePanel::ShowBetterRunes(EquipType justFilled) {
    bool anyBetter = false;
    ForEachRow(_fuwenPanel["FuwenGrids"], [&](Row cell, int index) {
        // The slot just filled counts as having nothing better, because the bag may still list the
        // rune that went into it.
        const bool hasBetter = SlotAt(index) != justFilled && MainPlayer()->itemContainer().GetTopFuwen(SlotAt(index));
        cell.Show("RedPoint", hasBetter);
        anyBetter |= hasBetter;
    });
    // The button that equips everything is there as long as at least one slot has a red point.
    _fuwenPanel.Show("EmployBtn", anyBetter);
}

void DanmedicinePanel::ShowFuwenAttr() {
    AttrMap sums;
    for (int index = 0; index < _fuwenPanel["FuwenGrids"]->childCount(); ++index) {
        if (const ItemPtr worn = MainPlayer()->GetEquip(SlotAt(index))) {
            sums = GameHelper::AddAttr(std::move(sums), worn->itemCfgEx()->attributes);
        }
    }
    danmedicine::ShowTotals(_fuwenPanel["AllAttrGroup/AllAttrGrid"], std::move(sums), danmedicine::kPlainLine);
}

void DanmedicinePanel::ShowSelectFuwen() {
    const EquipType slot = SlotAt(_selectFuwen);
    const ItemPtr worn = MainPlayer()->GetEquip(slot);
    // A rune that has just been put on leaves the bag only with the next message; it must not be asked for again.
    const ItemPtr better = MainPlayer()->itemContainer().GetTopFuwen(slot);
    if (better && better != worn) OnEquip(*better);

    // `worn` was read before the request above, so the labels describe the old rune until
    // UpdateEquipItem draws the slot again.
    _fuwenPanel.Text("IntensifyAttrGroup/FuwenName", worn ? worn->name() : "")
        .Text("IntensifyAttrGroup/AttrLabel", worn ? danmedicine::AttrLines(worn->itemCfgEx()->attributes) : "");
}

void DanmedicinePanel::ShowFuwenSuit() {
    const u32 level = MainNumerical(NumericalType::SuitAttr, NumericalType::RuneMaster);
    _fuwenPanel.Show("SuitLvGroup", level != 0).Show("SuitLab", level != 0);
    _fuwenPanel.Find<ui::Sprite>("BtnSuit")->SetEnabled(level != 0);
    if (level == 0) return;

    // The table decides whether a further level exists: level 3 with a row for 4 reads "( 3/10 )",
    // and without that row the top-level wording appears.
    const bool hasNext = DataConfigFactory::GetNumerical(NumericalType::SuitAttr, NumericalType::RuneMaster, level + 1);
    _fuwenPanel.Text("SuitLab", hasNext ? Format("( {0}/{1} )", level, kSetLevels) : TextOf(CommonText::kTopLevel))
        .Text("SuitLvGroup/SuitLvLab", level);
}

void DanmedicinePanel::ShowBtnPrompt() {
    _fuwenPanel.Show("BtnHeCheng/RedPoint", prompt::XingJunHeChengTab(ExchangeType::Rune));
}

void DanmedicinePanel::UpdateEquipItem(EquipType slot, bool /*isWorn*/) {
    // On another tab the rune page may not have been loaded yet, so its cells can't be looked up.
    if (_tabs.current() != DanmedicineTabType::FuWen) return;
    if (IsRuneSlot(slot)) {
        // The reverse of SlotAt: two slots past `Rune1` is cell 2.
        const int index = ToNumber(slot) - ToNumber(EquipType::Rune1);
        ShowRune(_fuwenPanel["FuwenGrids"].Child(index), index);
        ShowSelectFuwen();
    }
    // This also runs for other equipment slots; such a slot matches no cell, so every rune slot is
    // checked.
    ShowBetterRunes(slot);
}

void DanmedicinePanel::OnSelectFuwen(int index) {
    // Selecting another slot can also equip its better rune through ShowSelectFuwen; a click on
    // the same slot does nothing.
    if (std::exchange(_selectFuwen, index) != index) ShowSelectFuwen();
}

void DanmedicinePanel::OnAllEquip() {
    const ItemContainer& bags = MainPlayer()->itemContainer();
    for (const auto& [slot, rune] : bags.GetBetterFuWenList()) {
        // The first entry without a rune or outside the rune slots ends the walk, and entries
        // after it are not sent.
        if (!rune || !IsRuneSlot(slot)) break;
        bags.EquipItem(slot, rune->sn());
    }
}

void DanmedicinePanel::OnShowRunsSuit() {
    OpenPanel(PanelEnum::SuitTipsPanel, {NumericalType::RuneMaster});
}

void DanmedicinePanel::OnOpenFuwenExchangePanel() {
    // Closing comes first, or the new panel would be closed along with the rest.
    UIManager::Inst().CloseAllPanel();
    OpenPanel(PanelEnum::FuWenHeChengPanel);
}

}  // namespace ombrix
