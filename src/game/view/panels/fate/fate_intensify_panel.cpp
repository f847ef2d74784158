/*
 * Shows the intensify level of the chosen slot and asks the player unit for the next step; the
 * level itself is not changed here but redrawn when a numerical event arrives. The chosen slot is
 * shared by the drawing, the material check and the request, so all three speak of the same one. A
 * click on the button and the automatic mode both take their step through the same method, and an
 * experience event lets the automatic mode go on.
 */
#include "game/view/panels/fate/fate_intensify_panel.h"

#include "game/player/player_unit.h"
#include "game/view/panels/fate/fate_stones.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr NumericalType kIntensify = NumericalType::MingGeIntensifyLevel;
constexpr NumericalType kExp = NumericalType::MingGeIntensifyExp;

constexpr TextId kAutoLabels{201};  // off; on
constexpr TextId kEmptySlot{202};
constexpr TextId kStarLevel{216};

/// The card of the current level stands beside that of the next, or alone in the middle.
constexpr float kCardX = -163;
constexpr float kCardY = -207;

const DCNumericalEx* RowOf(const ItemData& stone, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(kIntensify, stone.id(), level);
}

std::string AttrValueText(AttributeType type, u32 value) {
    return Format("{0}+{1}", GameHelper::GetAttrName(type), GameHelper::GetAttrValueString(type, value, true));
}

}  // namespace

void FateIntensifyPanel::OnStart(const Args&) {
    // Reset before InitGrid, which hands the choice to ShowSlotRows and then draws the details of
    // whichever slot is chosen.
    _selectType = EquipType::Max;
    InitGrid();
    ShowItemPrompt();
    OnClick("Panel/MaterialGroup/StrengthenBtn", &FateIntensifyPanel::OnIntensify);
    OnClick("Panel/MaterialGroup/BtnAuto", &FateIntensifyPanel::OnAutoIntensify);
    ShowAutoLabel(false);
    Listen<EventTypes::UpdateNumerical>(&FateIntensifyPanel::UpdateNumerical);
}

void FateIntensifyPanel::InitGrid() {
    fate::ShowSlotRows(
        panel()["FateItemGroup/Grid"], fate::kSlots, _selectType, _selectItem,
        [this](Row row, EquipType slot) { ShowFateItem(row, slot); }, this,
        [this](EquipType slot, Row row) { OnSelectFate(slot, row); });
    ShowSelectItem();
}

void FateIntensifyPanel::ShowFateItem(Row row, EquipType slot) {
    const ItemPtr stone = MainPlayer()->GetEquip(slot);
    fate::ShowSlotFrame(row, stone);
    row.Show("Awake", stone && fate::IsGolden(slot)).Show("Stars", stone != nullptr);
    if (!stone) return;
    row.Text("Awake/Label", stone->awakenLevel());
    fate::ShowStars(row["Stars"], fate::IntensifyLevelOf(slot));
}

void FateIntensifyPanel::ShowItemPrompt() {
    ForEachRow(panel()["FateItemGroup/Grid"], [](Row row, int index) {
        // The row's index is its place in fate::kSlots, so the rows must keep the order of that
        // table.
        const EquipType slot = fate::kSlots.at(index);
        const ItemPtr stone = MainPlayer()->GetEquip(slot);
        // The mark looks at the level to come: for a slot at level 4 it is the row of level 5 that
        // holds the price.
        row.Show("Prompt", stone && HoldsMaterials(RowOf(*stone, fate::IntensifyLevelOf(slot) + 1)));
    });
}

void FateIntensifyPanel::ShowSelectItem() {
    const ItemPtr stone = MainPlayer()->GetEquip(_selectType);
    // For an empty slot the details on the right of the choice keep what they showed before.
    if (!stone) return;
    const ui::View window = panel();
    const u32 level = fate::IntensifyLevelOf(_selectType);
    window.Sprite("FateIcon", stone->itemCfg()->icon).Text("StarLevel", TextOf(kStarLevel, level));
    fate::ShowStars(window["StarGroup"], level, /*greyUnlit=*/true);

    const DCNumericalEx* cur = RowOf(*stone, level);
    const DCNumericalEx* next = RowOf(*stone, level + 1);
    // From here on at least one of the two rows exists. When the next is missing the current one
    // is therefore set, and the top-level branch below relies on that when it reads cur.
    if (!cur && !next) return;
    window.Show("MaterialGroup", next != nullptr)
        .Show("NextAttrGroup", next != nullptr)
        .Show("NextIcon", next != nullptr)
        .Show("MaxLabel", next == nullptr);
    window["CurAttrGroup"]->SetLocalPosition({next ? kCardX : 0, kCardY, 0});
    ShowPower(window["FightPowerComponent"], PowerOf(cur));

    const ui::View current = window["CurAttrGroup"];
    if (!next) {
        ForEachRow(current, [&](Row line, int index) {
            line.Show("Label").Text("Label", GameHelper::GetAttrText(cur->attributes.GetAttribute(index), AttrSignType::Plus));
        });
        return;
    }

    const u32 exp = MainNumerical(kExp, ToNumber(_selectType));
    const u32 step = FirstCount(next->incomes);
    const u32 need = FirstCount(next->needValues);
    ShowExpBar(window["MaterialGroup/StrengthenSlider"], window["MaterialGroup/StrengthenSlider/Label"], exp, need);

    // The level's attributes with the steps already taken, and one step more.
    AttrMap shown = GameHelper::MultiplyAttr(next->tempAttributes, step != 0 ? exp / step : 0);
    // Without a row for the current level the gains of the steps stand alone.
    if (cur) shown = GameHelper::AddAttr(std::move(shown), cur->attributes);
    const AttrMap after = GameHelper::AddAttr(shown, next->tempAttributes);

    const ui::View coming = window["NextAttrGroup"];
    // The loop below writes only as many lines as there are attributes. With a single one, the
    // second line must be hidden in both cards or it would still show the text of the slot chosen
    // before.
    current.Child(1).Show("Label", shown.size() > 1);
    coming.Child(1).Show("Label", shown.size() > 1);
    int index = 0;
    for (const auto& [type, value] : shown) {
        const Row line = current.Child(index);
        // Stops when the card has fewer lines than there are attributes to show.
        if (!line) break;
        line.Text("Label", AttrValueText(type, value));
        const u32* then = after.Find(type);
        coming.Child(index).Text("Label", AttrValueText(type, then ? *then : 0));
        ++index;
    }

    if (const ConfigCapital* material = next->materials.GetCapital()) {
        const Subtype none = 0;
        window.Sprite("MaterialGroup/NeedCapitalIcon", GameHelper::GetItemIcon(material->id, none, CapitalType::Item, true));
        // The text function takes a copy of the cost, so it can run after this method has returned
        // without needing its local variables.
        FollowHoldings(window["MaterialGroup/NeedCapitalLab"], [cost = *material] {
            return GameHelper::GetMaterialStr(cost.count.value, cost.id, 0, CapitalType::Item);
        });
    }
}

void FateIntensifyPanel::OnSelectFate(EquipType slot, Row row) {
    // The automatic mode goes on, with the slot now chosen.
    if (fate::ChooseSlot(slot, row, _selectType, _selectItem, kEmptySlot)) ShowSelectItem();
}

bool FateIntensifyPanel::CanUpgrade() const {
    const ItemPtr stone = MainPlayer()->GetEquip(_selectType);
    // The same test as the one for the marks in the grid, but on behalf of a step that is really
    // wanted, hence isPrompt.
    return stone && HoldsMaterials(RowOf(*stone, fate::IntensifyLevelOf(_selectType) + 1), /*isPrompt=*/true);
}

bool FateIntensifyPanel::OnIntensify() {
    if (!CanUpgrade()) return false;
    MainPlayer()->UpdateNumerical(kIntensify, ToNumber(_selectType), 0);
    // True means that the request was sent, not that the level has risen; the result comes back
    // through UpdateNumerical.
    return true;
}

void FateIntensifyPanel::ShowAutoLabel(bool on) {
    panel().Text("MaterialGroup/BtnAuto/Label", TextPart(kAutoLabels, on ? 1 : 0));
}

void FateIntensifyPanel::UpdateNumerical(NumericalType type, Subtype subtype) {
    switch (type) {
        case kIntensify:
            // Redraws the chosen row alone, and only if there is one. The large view waits for the
            // ClientUseUpdate case.
            if (_selectItem) ShowFateItem(_selectItem, _selectType);
            ShowItemPrompt();
            break;
        case kExp:
            // Whichever slot it names: the next step is that of the slot now chosen.
            _auto.Continue();
            ShowItemPrompt();
            break;
        case NumericalType::ClientUseUpdate:
            // For this event the subtype holds the number of a numerical type, not that of a slot.
            // Updates about other numericals are passed over.
            if (subtype != ToNumber(kIntensify)) break;
            ShowSelectItem();
            ShowItemPrompt();
            break;
        default: break;
    }
}

}  // namespace ombrix
