/*
 * Draws the suit page: the level of the selected slot, the list of suit bonuses and the cost of
 * the next slot level. Two numericals are involved: RedEquipLevel belongs to a slot and is what
 * the button raises, while RedEquipSuit holds the level reached for each bonus. InitTaozhuangPanel
 * must have loaded the page before ShowTaozhuangPanel fills it.
 */
#include "game/player/player_unit.h"
#include "game/view/panels/deity/god_equip_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kReachedSet{105};
constexpr TextId kUnreachedSet{106};
constexpr TextId kCurrentLevel{107};
constexpr TextId kSlotLevel{108};

constexpr std::string_view kActive = TextColor::kEnough;
constexpr std::string_view kInactive = TextColor::kClaimed;

}  // namespace

void GodEquipPanel::InitTaozhuangPanel() {
    if (_taozhuangPanel) return;
    _taozhuangPanel = LoadPage(panel()["SuitPanelGroup"], "SuitPanelComponent");
    _taozhuangPanel.OnClick("UpgradeMsgGroup/YellowBtn", this, [this] { OnActiveSuit(); });
}

void GodEquipPanel::ShowTaozhuangPanel() {
    ShowRedEquip();
    ShowSuitAttr();
    ShowSuitMaterial();
}

void GodEquipPanel::ShowSuitAttr() {
    ShowSuitLevel(_selectType, MainNumerical(RedEquipLevel, _selectType));
    const ui::View grid = _taozhuangPanel["SuitMsgGroup/Grid"];
    int row = 0;
    // The row number is also the bonus subtype, so subtypes are read from 0 up and the walk ends
    // at the first gap or when the grid has no more rows.
    for (; DataConfigFactory::GetNumerical(RedEquipSuit, row, 1) && row < grid->childCount(); ++row) {
        const DCNumerical& plain = *DataConfigFactory::GetNumerical(RedEquipSuit, row, 1);
        // The row of level 1 is used whatever level has been reached; that level changes only the
        // title and the colour.
        const DCNumericalEx* bonus = DataConfigExtraFactory::GetNumericalEx(RedEquipSuit, row, 1);
        const Row line = grid.Child(row);
        const u32 level = MainNumerical(RedEquipSuit, row);
        line.Show("").Text(
            "TitleLab", level != 0 ? TextOf(kReachedSet, plain.chapter, level) : TextOf(kUnreachedSet, plain.chapter));
        // Grey until the bonus is reached.
        const std::string_view tint = level != 0 ? kActive : kInactive;
        ShowAttrSlots(line["AttrGrid"], bonus ? bonus->attributes : OmbrixDataFunc(),
                      [tint](const ConfigAttribute& attr) {
                          return GameHelper::GetColorText(GameHelper::GetAttrText(&attr, AttrSignType::Colon), tint);
                      });
    }
    // The counter now equals the number of rows drawn: 3 bonuses in a grid of 5 leave rows 3 and 4
    // to be hidden.
    HideRowsFrom(grid, row);
}

void GodEquipPanel::ShowSuitLevel(EquipType slot, u32 level) {
    // Slot names are found by their distance from RedWeapon, so RedWeapon itself takes part 0.
    _taozhuangPanel
        .Text("SuitMsgGroup/Weapon",
              TextOf(kSlotLevel, TextPart(CommonText::kSlotNames, ToNumber(slot) - ToNumber(EquipType::RedWeapon)),
                     level))
        .Text("SuitMsgGroup/CurrentLevel", TextOf(kCurrentLevel, level));
}

void GodEquipPanel::ShowSuitMaterial() {
    const u32 level = MainNumerical(RedEquipLevel, _selectType);
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(RedEquipLevel, _selectType, level + 1);
    _taozhuangPanel.Show("MaxLabel", !next).Show("UpgradeMsgGroup", next != nullptr);
    const ConfigCapital* material = next ? next->materials.GetCapital() : nullptr;
    if (!material || !DataConfigFactory::GetItem(material->id)) return;
    _suitMaterialID = material->id;
    ShowLevelCost(_taozhuangPanel["UpgradeMsgGroup"], *material);
}

void GodEquipPanel::OnActiveSuit() {
    if (SelectedPiece()) MainPlayer()->ExecNumericalOperator(RedEquipLevel, _selectType, 0, /*isPrompt=*/true);
}

}  // namespace ombrix
