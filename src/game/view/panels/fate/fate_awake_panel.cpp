/*
 * Draws a row for each golden slot and sets the chosen stone's present awakening beside the next
 * one. The selection lives in `_type` and `_selectItem`, which the fate helpers receive for the
 * rows and for a tap, while ShowAwake and OnAwake read `_type`. OnAwake only passes the request to
 * the player and redraws nothing. The UpdateMingeAwakeLevel event does that, renewing the row of
 * its slot and, if that slot is the chosen one, the details too.
 */
#include "game/view/panels/fate/fate_awake_panel.h"

#include "game/player/player_unit.h"
#include "game/view/panels/fate/fate_stones.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kNoStone{205};
constexpr TextId kAwakening{208};

/// The card of the current level stands beside that of the next, or alone in the middle.
constexpr float kCardX = -166;
constexpr float kCardY = -72;

// Null when the table has no row for that level; ShowAwake takes a null for the level after the
// present one as the sign that the stone is fully awakened.
const DCNumericalEx* AwakeningOf(const ItemData& stone, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::MingGeAwakenLevel, stone.id(), level);
}

/// Before the first awakening it is the last attribute of the stone's first level.
const ConfigAttribute* SpecialOf(const ItemData& stone) {
    if (const u32 awakened = stone.awakenLevel(); awakened > 0) {
        const DCNumericalEx* row = AwakeningOf(stone, awakened);
        return row ? row->attributes.GetAttribute() : nullptr;
    }
    const DCNumericalEx* first =
        DataConfigExtraFactory::GetNumericalEx(NumericalType::MingGeUpgradeLevel, stone.id(), 1);
    // Attributes are counted from 0, so with three of them the last is number 2.
    return first ? first->attributes.GetAttribute(first->attributes.count() - 1) : nullptr;
}

}  // namespace

void FateAwakePanel::Describe(ClassBuilder<FateAwakePanel> type) {
    OmbrixUIPanel::Describe(type);
    type.Handler("ShowItemTips", &FateAwakePanel::ShowItemTips);
}

void FateAwakePanel::OnStart(const Args&) {
    // Reset before InitGrid hands it to ShowSlotRows, so a slot chosen at an earlier opening does
    // not carry over.
    _type = EquipType::Max;
    InitGrid();
    OnClick("Panel/MaterialGroup/BtnAwake", &FateAwakePanel::OnAwake);
    Listen<EventTypes::UpdateMingeAwakeLevel>(&FateAwakePanel::UpdateMingeAwakeLevel);
}

void FateAwakePanel::InitGrid() {
    fate::ShowSlotRows(
        panel()["FateItemGroup/Grid"], fate::kGoldenSlots, _type, _selectItem,
        [this](Row row, EquipType slot) {
            row.Hide("Stars");
            ShowSlotState(row, slot);
        },
        this, [this](EquipType slot, Row row) { OnSelectItem(slot, row); });
    ShowAwake();
}

// Serves both the first drawing of the grid and the later update of a single row, so it must set
// every part that can change, the hidden prompt of an empty slot included.
void FateAwakePanel::ShowSlotState(Row row, EquipType slot) {
    const ItemPtr stone = MainPlayer()->GetEquip(slot);
    fate::ShowSlotFrame(row, stone);
    row.Show("Awake", stone != nullptr);
    if (!stone) {
        row.Hide("Prompt");
        return;
    }
    // Looks one level ahead: a stone at awakening 2 is checked against the materials of level 3,
    // while the label shows 2.
    row.Show("Prompt", HoldsMaterials(AwakeningOf(*stone, stone->awakenLevel() + 1)))
        .Text("Awake/Label", stone->awakenLevel());
}

void FateAwakePanel::ShowAwake() {
    const ItemPtr stone = MainPlayer()->GetEquip(_type);
    if (!stone) return;
    const ui::View window = panel();
    const u32 awakened = stone->awakenLevel();
    window.Text("SelectFateItem/ItemNameLab", GameHelper::GetQualityText(Format("{0}Lv.{1}", stone->name(), stone->level()),
                                                                          EquipQuality::Yellow))
        .Text("AwakeLevelLab", TextOf(kAwakening, awakened))
        .Sprite("SelectFateItem/ItemIcon", stone->itemCfg()->icon);

    const ConfigAttribute* special = SpecialOf(*stone);
    if (!special) return;
    const ui::View current = window["CurAttrGroup"];
    const ui::View coming = window["NextAttrGroup"];
    current.Text("SpecialAttrGroup/SpecialAttr/Label", GameHelper::GetAttrText(special, AttrSignType::Plus));
    // Both totals start with the special attribute and grow in the loop over the destinies, so the
    // power labels can be written only after that loop.
    i64 power = GameHelper::CalculateFightPower(special);

    const DCNumericalEx* next = AwakeningOf(*stone, awakened + 1);
    current->SetLocalPosition({next ? kCardX : 0, kCardY, 0});
    window.Show("NextAttrGroup", next != nullptr).Show("MaterialGroup", next != nullptr).Show("MaxLevel", next == nullptr);
    i64 nextPower = 0;
    if (next) {
        const ConfigAttribute* nextSpecial = next->attributes.GetAttribute();
        coming.Text("SpecialAttrGroup/SpecialAttr/Label", GameHelper::GetAttrText(nextSpecial, AttrSignType::Plus));
        nextPower = GameHelper::CalculateFightPower(nextSpecial);
        if (const ConfigCapital* material = next->materials.GetCapital()) {
            const Subtype none = 0;
            window
                .Sprite("MaterialGroup/MaterialIcon",
                        GameHelper::GetItemIcon(material->id, none, CapitalType::Item, /*isSmall=*/true));
            // The callback owns a copy of the cost, so it does not depend on the local `material`
            // pointer after this method returns.
            FollowHoldings(window["MaterialGroup/MaterialCount"], [cost = *material] {
                return GameHelper::GetMaterialStr(cost.count.value, cost.id, 0, CapitalType::Item);
            });
        }
    }

    const std::vector<u16>& destinies = stone->skills();
    ForEachRow(current["FateAttr"], [&](Row line, int index) {
        // The two cards are matched by row index, so their destiny lines must stand in the same
        // order.
        const Row nextLine = coming["FateAttr"].Child(index);
        if (static_cast<size_t>(index) >= destinies.size()) {
            line.Text("Label", "");
            if (next) nextLine.Text("Label", "");
            return;
        }
        const std::optional<fate::Destiny> destiny = fate::DestinyOf(destinies[index]);
        if (!destiny) return;
        const u32 now = destiny->ValueAt(awakened);
        // At awakening 2 this compares ValueAt(2) with ValueAt(3). At the top level there is no
        // next value, and the base fills a card that is hidden by then.
        const u32 then = next ? destiny->ValueAt(awakened + 1) : destiny->base;
        line.Text("Label", destiny->Text(now));
        nextLine.Text("Label", destiny->Text(then));
        // Power is added while the lines are drawn, so the grid needs at least as many lines as
        // the stone has destinies for the total to cover them all.
        power += GameHelper::CalculateFightPower(destiny->type, now);
        nextPower += GameHelper::CalculateFightPower(destiny->type, then);
    });

    current.Text("SpecialAttrGroup/SpecialFight/Label", TextOf(CommonText::kPower, power));
    coming.Text("SpecialAttrGroup/SpecialFight/Label", TextOf(CommonText::kPower, nextPower));
    ShowPower(window["FightPowerComponent"], power);
}

void FateAwakePanel::OnSelectItem(EquipType slot, Row row) {
    // The helper works on both selection fields and answers whether the details need drawing
    // again.
    if (fate::ChooseSlot(slot, row, _type, _selectItem, kNoStone)) ShowAwake();
}

void FateAwakePanel::OnAwake() {
    MainPlayer()->UpgradeMingGeAwake(_type);
}

void FateAwakePanel::UpdateMingeAwakeLevel(EquipType slot) {
    if (!fate::IsGolden(slot)) return;
    // Counts on the golden slots being consecutive in the enum and in the grid: YellowMingGe1
    // gives row 0, the slot after it row 1. The check above must come first, since other slots
    // have no row here.
    const int index = ToNumber(slot) - ToNumber(EquipType::YellowMingGe1);
    if (MainPlayer()->GetEquip(slot)) ShowSlotState(panel()["FateItemGroup/Grid"].Child(index), slot);
    if (slot == _type) ShowAwake();
}

}  // namespace ombrix
