/*
 * Fills the infusion page of the god equipment panel and the tips page that adds up infusion
 * levels and worn pieces over the slots. Levels and exp come from the main player's numericals,
 * and the config rows for a level and for the one after it supply attributes and costs; a missing
 * next row marks the maximum. InitZhulingPanel has to load the page before ShowZhulingPanel draws
 * it. That method settles the selected slot first, because attributes, exp and material are then
 * looked up by _selectType.
 */
#include "game/player/player_unit.h"
#include "game/view/panels/deity/god_equip_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

using enum NumericalType;

constexpr TextId kExpHints{100};
constexpr TextId kLevelCaptions{101};
constexpr TextId kNextInfuseTotal{115};
constexpr TextId kCompleteSet{116};

/// The infusion exp that fills the bar.
constexpr u32 kFullExp = 30;
constexpr std::string_view kReached = TextColor::kReached;
constexpr std::string_view kUnreached = TextColor::kUnreached;
/// The subtypes of `SuitAttr` that belong to god equipment: the infusion totals and the complete set.
constexpr Subtype kInfuseSuit{ToNumber(RedEquipInfuseSoul)};
constexpr Subtype kCompleteSuit{2};

// Null means that the table has no row at this level. Asking for level + 1 is how the page learns
// whether the slot can still grow.
const DCNumericalEx* InfuseRow(EquipType slot, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(RedEquipInfuseSoul, slot, level);
}

/// Which hint the exp has reached, in steps of about a quarter of the bar; 0 is none.
int InfuseHintPart(u32 exp) {
    // The bounds are inclusive: 7 exp gives no hint, 8 to 14 give part 1, 15 to 21 part 2, 22 to
    // 29 part 3, and 30 or more part 4.
    if (exp <= 7) return 0;
    if (exp <= 14) return 1;
    if (exp <= 21) return 2;
    return exp < kFullExp ? 3 : 4;
}

}  // namespace

void GodEquipPanel::InitZhulingPanel() {
    // The loaded page is kept, so a repeated call neither loads it nor binds the button a second
    // time.
    if (_zhulingPanel) return;
    _zhulingPanel = LoadPage(panel()["FixsoulPanelGroup"], "FixsoulPanelComponent");
    _zhulingPanel.OnClick("UpgradeMsgGroup/YellowBtn", this, [this] { OnUpgradeZhuling(); });
}

void GodEquipPanel::ShowZhulingPanel() {
    if (!SelectedPiece()) {
        // The last equipped slot wins, and the selection mark goes with it.
        for (int index = 0; index < kSlotCount; ++index) {
            const EquipType slot = SlotOf(EquipType::RedWeapon, index);
            if (MainPlayer()->GetEquip(slot)) _selectType = slot;
        }
        // Read again because the loop may have moved _selectType. If it is still null, no slot
        // holds a piece and the page is left undrawn.
        const ItemPtr piece = SelectedPiece();
        if (!piece) return;
        _showItemID = piece->id();
        MarkSelectedSlot();
    }
    ShowCurrentRedEquip(SelectedPiece()->id());
    ShowZhulingAtr();
    ShowZhulingMaterial();
}

void GodEquipPanel::ShowZhulingAtr() {
    const u32 level = MainNumerical(RedEquipInfuseSoul, _selectType);
    const DCNumerical* plain = DataConfigFactory::GetNumerical(RedEquipInfuseSoul, _selectType, level);
    const DCNumericalEx* current = InfuseRow(_selectType, level);
    const DCNumericalEx* next = InfuseRow(_selectType, level + 1);
    _zhulingPanel.Show("MaxLabel", !next).Show("AttrGroup/MaxDesc", !next).Show("AttrGroup/Next", next != nullptr);
    // A slot without a row for its own level still goes on as long as the next level has one,
    // since the page can then show what the first step brings.
    if (!plain && !next) return;

    // The captions are parts of one text: part 0 is for level 0 and takes no number, part 1
    // carries the current level and part 2 the next.
    _zhulingPanel.Text("AttrGroup/Current/Label",
                       level > 0 ? TextPart(kLevelCaptions, 1, level) : TextPart(kLevelCaptions, 0));
    if (next) _zhulingPanel.Text("AttrGroup/Next/Label", TextPart(kLevelCaptions, 2, level + 1));
    ShowZhulingExp();

    // The walk goes over the rows of the current grid and writes the same index into the next
    // grid, so both columns line up attribute by attribute.
    ForEachRow(_zhulingPanel["AttrGroup/Current/AttrGrid"], [&](Row line, int index) {
        if (next) {
            _zhulingPanel["AttrGroup/Next/AttrGrid"].Child(index).Text(
                "Label", GameHelper::GetAttrText(next->attributes.GetAttribute(index), AttrSignType::Plus));
        }
        // Without a row for the current level the lines show the activation text instead of a
        // value, while the next column already has its numbers.
        line.Text("Label", current
                               ? GameHelper::GetAttrText(current->attributes.GetAttribute(index), AttrSignType::Plus)
                               : TextPart(CommonText::kActivation, 0));
    });
    ShowPower(_zhulingPanel["FightPowerComponent"], PowerOf(current));
}

void GodEquipPanel::ShowZhulingExp() {
    const u32 level = MainNumerical(RedEquipInfuseSoul, _selectType);
    // At the last level the bar is drawn full and the hint is cleared, whatever exp is still
    // stored.
    if (!InfuseRow(_selectType, level + 1)) {
        _zhulingPanel.Progress("Texture", 1).Text("Desc", "");
        return;
    }
    const u32 exp = MainNumerical(RedEquipInfuseSoulExp, _selectType);
    const int hint = InfuseHintPart(exp);
    // The cast keeps the division from truncating: 15 exp fill half the bar and give hint 2, where
    // integer division would show 0 up to 29.
    _zhulingPanel.Progress("Texture", static_cast<float>(exp) / kFullExp)
        .Text("Desc", hint != 0 ? TextPart(kExpHints, hint) : "");
}

void GodEquipPanel::ShowZhulingMaterial() {
    const DCNumericalEx* next = InfuseRow(_selectType, MainNumerical(RedEquipInfuseSoul, _selectType) + 1);
    _zhulingPanel.Show("UpgradeMsgGroup", next != nullptr);
    const ConfigCapital* material = next ? next->materials.GetCapital() : nullptr;
    if (!material) return;
    // Stored before the item lookup, so the id is set even when the item has no config row and no
    // cost is drawn.
    _zhulingMaterialID = material->id;
    if (!DataConfigFactory::GetItem(material->id)) return;
    ShowLevelCost(_zhulingPanel["UpgradeMsgGroup"], *material);
}

void GodEquipPanel::OnUpgradeZhuling() {
    // An empty slot sends nothing. The cost is not compared here; the operator is called with its
    // prompts on.
    if (SelectedPiece()) MainPlayer()->ExecNumericalOperator(RedEquipInfuseSoul, _selectType, 0, /*isPrompt=*/true);
}

void GodEquipPanel::ShowQuenchingTips() {
    panel().Show("QuenchingTipsGroup");
    if (!_quenchingTips) {
        _quenchingTips = LoadPage(panel()["QuenchingTipsGroup"], "QuenchingTipComponent");
        // Closing only hides the group and keeps the page, which is why both sections are filled
        // again on each opening.
        _quenchingTips.OnClick("CloseMask", this, [this] { panel().Hide("QuenchingTipsGroup"); });
    }
    ShowInfuseTotals(_quenchingTips);
    ShowCompleteSet(_quenchingTips);
}

void GodEquipPanel::ShowInfuseTotals(ui::View tips) {
    u32 sum = 0;
    for (int index = 0; index < kSlotCount; ++index)
        sum += MainNumerical(RedEquipInfuseSoul, SlotOf(EquipType::RedWeapon, index));

    const u32 reached = MainNumerical(SuitAttr, kInfuseSuit);
    // At level 0 the row of level 1 is shown as the first goal; from level 1 on it is the row of
    // the level reached.
    const DCNumerical* row = DataConfigFactory::GetNumerical(SuitAttr, kInfuseSuit, std::max(reached, 1u));
    const DCNumericalEx* attrs =
        row ? DataConfigExtraFactory::GetNumericalEx(SuitAttr, kInfuseSuit, row->level) : nullptr;
    if (!attrs) return;
    const DCNumerical* nextRow = DataConfigFactory::GetNumerical(SuitAttr, kInfuseSuit, row->level + 1);
    const DCNumericalEx* nextAttrs = DataConfigExtraFactory::GetNumericalEx(SuitAttr, kInfuseSuit, row->level + 1);
    // The next column needs a row in both tables and the maximum mark needs both to be missing, so
    // neither appears when just one table has the row.
    const bool hasNext = nextRow && nextAttrs;
    tips.Show("GodEquipFixsoul/Max", !nextRow && !nextAttrs)
        .Show("GodEquipFixsoul/Next", hasNext)
        .Text("GodEquipFixsoul/Current/Level/Num", TextOf(CommonText::kProgress, sum, row->odds));
    if (nextRow) tips.Text("GodEquipFixsoul/Next/Level/Num", TextOf(kNextInfuseTotal, nextRow->odds));

    // Levels 0 and 1 show the same row, so the colour tells whether its bonus has been reached.
    const std::string_view tint = reached != 0 ? kReached : kUnreached;
    ShowAttrSlots(tips["GodEquipFixsoul/Current/Grid"], attrs->attributes, [tint](const ConfigAttribute& attr) {
        return GameHelper::GetAttrText(&attr, AttrSignType::Colon, false, tint, tint);
    });
    if (!hasNext) return;
    ShowAttrSlots(tips["GodEquipFixsoul/Next/Grid"], nextAttrs->attributes,
                  [](const ConfigAttribute& attr) { return GameHelper::GetAttrText(&attr, AttrSignType::Colon); });
}

void GodEquipPanel::ShowCompleteSet(ui::View tips) {
    u32 worn = 0;
    for (int index = 0; index < kSlotCount; ++index) {
        if (MainPlayer()->GetEquip(SlotOf(EquipType::RedWeapon, index))) ++worn;
    }
    const u32 reached = MainNumerical(SuitAttr, kCompleteSuit);
    // The set still to be reached is preferred. Past the last level that row is missing, and the
    // one already reached is shown instead.
    const DCNumerical* row = DataConfigFactory::GetNumerical(SuitAttr, kCompleteSuit, reached + 1);
    if (!row) row = DataConfigFactory::GetNumerical(SuitAttr, kCompleteSuit, reached);
    const DCNumericalEx* attrs =
        row ? DataConfigExtraFactory::GetNumericalEx(SuitAttr, kCompleteSuit, row->level) : nullptr;
    if (!attrs) return;

    // The row's chapter is the number of pieces the set asks for. With a chapter of 4 and 3 pieces
    // worn the text gets 4, 3 and 4, and the attributes take the unreached colour.
    tips.Text("GodEquipcomplete/ConditionLab", TextOf(kCompleteSet, row->chapter, worn, row->chapter));
    const std::string_view tint = worn < row->chapter ? kUnreached : kReached;
    ShowAttrSlots(tips["GodEquipcomplete/AttributeList"], attrs->attributes, [tint](const ConfigAttribute& attr) {
        return GameHelper::GetAttrText(&attr, AttrSignType::Colon, false, tint, tint);
    });
}

}  // namespace ombrix
