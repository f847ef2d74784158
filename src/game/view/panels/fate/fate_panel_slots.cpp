// The first tab: one group of six fate slots at a time, the selected slot's stone and its upgrade.
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/prompts/fate_prompts.h"
#include "game/view/panels/fate/fate_panel.h"
#include "game/view/panels/fate/fate_stones.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kPower{982};
constexpr TextId kNoStoneWorn{205};
constexpr TextId kNoGoldenStoneWorn{212};

constexpr const char* kToGolden = "BtnYellowMingGe";
constexpr const char* kToCommon = "BtnRedMingGe";

/// The card of the current level stands beside that of the next, or alone in the middle.
constexpr float kCardX = -168;
constexpr float kCardY = 124;

// The row must not be null, as its attributes are read without a test. The level is passed apart
// from the stone because the second card shows the same stone one level higher than it is.
void ShowStoneCard(ui::View card, const ItemData& stone, u32 level, const DCNumericalEx* row) {
    card.Text("Power/Label", TextOf(kPower, PowerOf(row)))
        .Text("FateName/Label", fate::NameAndLevel(stone, level, /*dark=*/true));
    ForEachRow(card["AttrGroup"], [&](Row line, int index) {
        line.Text("Label", GameHelper::GetAttrText(row->attributes.GetAttribute(index), AttrSignType::Plus));
    });
}

/// These panels work on the stones in the slots from `first` to the last, and say so when there are none.
void OpenWhenWorn(PanelEnum panel, EquipType first, TextId refusal) {
    // The end of the range is fixed, so the first slot alone decides what counts: from MingGe1 it
    // takes in both groups, from YellowMingGe1 only the golden one.
    if (fate::AnyWorn(first, EquipType::YellowMingGeMax)) {
        OpenPanel(panel);
    } else {
        AddBroadcast(TextOf(refusal));
    }
}

}  // namespace

void FatePanel::CommonMingGe() {
    _mingGeDic = fate::BagStones(/*golden=*/false);
}

void FatePanel::InitFatePanel() {
    // A second run would load another page into the group and bind the buttons again.
    if (_fatePanel) return;
    _fatePanel = LoadPage(panel()["FatePanelGroup"], "FatePanelComponent");
    _fatePanel.OnClick("SwitchmodeBtn", this, [this] { OnSwitchMingGeType(); })
        .OnClick("UpgradeGroup/UpgradeBtn", this, [this] { OnUpgradeMingGe(); })
        .OnClick("EquipGroup/SelectfateBtn", this, [this] { OnEquipFate(); })
        .OnClick("UpgradeGroup/EquipBtn", this, [this] { OnEquipFate(); })
        .OnClick("InquireBtn", this, [this] { OPenllAllAttr(); })
        .OnClick("IllustrationBtn", this, [this] { OnOpenIllustrationPanel(); })
        .OnClick("ResolveBtn", this, [this] { OnOpenResolvePanel(); })
        .OnClick("ExchangeBtn", this, [this] { OnOpenSynthesisePanel(); })
        .OnClick("IntensifyBtn", this, [this] { OnOpenStrengthenPanel(); })
        .OnClick("AwakeBtn", this, [this] { OnOpenAwakePanel(); })
        .OnClick("ConversionBtn", this, [this] { OnOpenConversionPanel(); })
        .OnClick("BtnLink", this, [this] { OnGetMingGe(); })
        .Sprite("SwitchmodeBtn", kToGolden);
    for (const auto& [group, first] : {std::pair{"GeneralFateGrid", EquipType::MingGe1},
                                       std::pair{"SpecialFateGrid", EquipType::YellowMingGe1}}) {
        ForEachRow(_fatePanel[group], [this, first](Row slot, int index) {
            // The slot is worked out from the row's index now and stored in the click by value.
            // The third row of SpecialFateGrid, index 2, thus always stands for
            // SlotOf(YellowMingGe1, 2), and the rows must keep the order of the slots.
            slot.OnClick(this, [this, type = SlotOf(first, index)] { OnSelectCommonFate(type); });
        });
    }
}

bool FatePanel::IsGoldenShown() const {
    // Which group is on show is not stored anywhere but follows from the selected slot. Changing
    // that slot to one of the other group is therefore what switches groups.
    return fate::IsGolden(_selectFateType);
}

ui::View FatePanel::ShownGroup() const {
    return _fatePanel[IsGoldenShown() ? "SpecialFateGrid" : "GeneralFateGrid"];
}

void FatePanel::CanEquipList() {
    // Depends on the group on show, so it has to be rebuilt after a switch as well as after a
    // change in the stones.
    _equipList = fate::SlottableStones(IsGoldenShown());
}

void FatePanel::ShowFatePower() {
    // The power is read from the player's numericals and not summed over the slots here.
    ShowPower(_fatePanel["FightPowerComponent"], MainNumerical(NumericalType::FightPower, fate::kPowerSubtype));
}

void FatePanel::ShowFatePanel() {
    // Events may call this before the first tab was ever opened, when there is no page to draw on.
    if (!_fatePanel) return;
    // Must come before the slots are drawn, because ShowSlot reads the list to decide on the mark
    // of an empty slot.
    CanEquipList();
    ShowFatePower();

    const bool golden = IsGoldenShown();
    _fatePanel.Show("AwakeBtn", golden)
        .Show("ConversionBtn", golden)
        .Show("SpecialFateGrid", golden)
        .Show("GeneralFateGrid", !golden);
    // The mark on the switch button speaks for the group that is hidden. The awakening button is
    // hidden along with the golden group, so while the common one is on show its mark is folded
    // into that of the switch button.
    if (golden) {
        _fatePanel.Show("SwitchmodeBtn/Prompt",
                        prompt::Fate(EquipType::MingGe1, EquipType::MingGeMax, !_mingGeDic.empty()))
            .Show("AwakeBtn/Prompt", prompt::FateAwake());
    } else {
        // Read afresh at each drawing, while the golden branch uses the list of common stones
        // taken when the panel opened.
        const bool hasGolden = !MainPlayer()->itemContainer().GetMingGes(EquipQuality::Yellow).empty();
        _fatePanel.Show("SwitchmodeBtn/Prompt",
                        prompt::Fate(EquipType::YellowMingGe1, EquipType::YellowMingGeMax, hasGolden) ||
                            prompt::FateAwake());
    }

    const EquipType first = golden ? EquipType::YellowMingGe1 : EquipType::MingGe1;
    ForEachRow(ShownGroup(), [&](Row slot, int index) { ShowSlot(slot, SlotOf(first, index)); });
    _fatePanel.Show("IntensifyBtn/Prompt", prompt::FateIntensify())
        .Show("ExchangeBtn/Prompt", prompt::FateSynthesise());
    ShowSelectFate();
}

void FatePanel::ShowSlot(Row slot, EquipType type) {
    const ItemPtr stone = MainPlayer()->GetEquip(type);
    slot.Checked("", type == _selectFateType)
        .Show("AddIcon", !stone)
        .Show("Stars", stone != nullptr)
        .Show("ItemIcon", stone != nullptr)
        .Show("Level", stone != nullptr);
    if (!stone) {
        // The mark on an empty slot means that some stone could go into it. All empty slots of the
        // group share one list, so they show it together or not at all.
        slot.Sprite("", GameHelper::commonGridRes).Text("Level/ItemNameLab", "").Show("Prompt", !_equipList.empty());
        return;
    }
    fate::ShowStars(slot["Stars"], fate::IntensifyLevelOf(type));
    // The offset 1 picks the row of the level to come, which holds the price: for a stone at level
    // 3 the materials are those of level 4.
    slot.Show("Prompt", HoldsMaterials(fate::LevelRowOf(*stone, 1)))
        .Sprite("", GameHelper::GetQualityRes(ToNumber(stone->quality())))
        .Sprite("ItemIcon", stone->itemCfg()->icon)
        .Text("Level/ItemNameLab", Format("Lv.{0}", stone->level()));
}

void FatePanel::ShowSelectFate() {
    const ItemPtr stone = MainPlayer()->GetEquip(_selectFateType);
    // Exactly one of the two views is on at a time, the one for an empty slot or the one for a
    // stone.
    _fatePanel.Show("EquipGroup", !stone).Show("UpgradeGroup", stone != nullptr);
    if (!stone) return;
    const DCNumericalEx* cur = fate::LevelRowOf(*stone);
    // Without a row for its level there is nothing to fill the card with, so the texts stay as
    // they were.
    if (!cur) return;
    const DCNumericalEx* next = fate::LevelRowOf(*stone, 1);

    const ui::View group = _fatePanel["UpgradeGroup"];
    // At the last level the second card, the button and the price go away together, and the method
    // ends before it would read the missing row.
    group.Show("NextAttr", next != nullptr).Show("UpgradeBtn", next != nullptr).Show("NeedCapitalLab", next != nullptr);
    group["CurrentAttr"]->SetLocalPosition({next ? kCardX : 0, kCardY, 0});
    ShowStoneCard(group["CurrentAttr"], *stone, stone->level(), cur);
    if (!next) return;
    ShowStoneCard(group["NextAttr"], *stone, stone->level() + 1, next);
    if (const ConfigCapital* cost = next->materials.GetCapital()) {
        const Subtype none = 0;
        group.Text(
            "NeedCapitalLab",
            TextOf(CommonText::kNeeds, GameHelper::GetItemName(cost->id, none, CapitalType::Item, /*needColor=*/true),
                   GameHelper::GetMaterialStr(cost->count.value, cost->id, none, CapitalType::Item)));
    }
}

void FatePanel::OnSelectCommonFate(EquipType slot) {
    // Stores the new choice and compares the old one in a single step, so ShowSelectFate already
    // draws the new slot.
    const bool wasSelected = std::exchange(_selectFateType, slot) == slot;
    // The slot's toggle has switched itself on; an empty slot shows its own view behind the picker.
    ShowSelectFate();
    // With MingGe1 selected, a tap on a filled MingGe2 only selects it and a second tap opens the
    // picker. An empty slot opens it at the first tap.
    if (wasSelected || !MainPlayer()->GetEquip(slot)) OpenPanel(PanelEnum::FateEquipPanel, {slot});
}

void FatePanel::OnSwitchMingGeType() {
    // Worked out before the selected slot changes, since IsGoldenShown reads that slot.
    const bool toGolden = !IsGoldenShown();
    // The button shows where the next press leads, not the group now on show: after going to the
    // golden group it carries the picture for the common one.
    _fatePanel.Sprite("SwitchmodeBtn", toGolden ? kToCommon : kToGolden);
    // The choice moves to the first slot of the other group, and ShowFatePanel then shows that
    // group because of it.
    _selectFateType = toGolden ? EquipType::YellowMingGe1 : EquipType::MingGe1;
    ShowFatePanel();
}

void FatePanel::OnUpgradeMingGe() {
    // Only hands the slot on; the page is drawn again when the UpdateMingGeLevel event arrives.
    MainPlayer()->UpgradeMingGeLevel(_selectFateType);
}

void FatePanel::OnEquipFate() {
    // Serves two buttons, the one of an empty slot and the one beside the upgrade, which picks
    // another stone for a filled slot.
    OpenPanel(PanelEnum::FateEquipPanel, {_selectFateType});
}

void FatePanel::OPenllAllAttr() {
    Remind({.type = ReminderType::MingGeAttr});
}

void FatePanel::OnOpenIllustrationPanel() {
    OpenPanel(PanelEnum::FateIllustrationPanel);
}

void FatePanel::OnOpenResolvePanel() {
    // The argument names the item type that the panel is opened for.
    OpenPanel(PanelEnum::YuHunResolvePanel, {ItemType::MingGe});
}

void FatePanel::OnOpenSynthesisePanel() {
    OpenPanel(PanelEnum::FateExchangePanel);
}

void FatePanel::OnOpenStrengthenPanel() {
    // A stone in either group will do here, while awakening and conversion ask for one in a golden
    // slot.
    OpenWhenWorn(PanelEnum::FateIntensifyPanel, EquipType::MingGe1, kNoStoneWorn);
}

void FatePanel::OnOpenAwakePanel() {
    OpenWhenWorn(PanelEnum::FateAwakePanel, EquipType::YellowMingGe1, kNoGoldenStoneWorn);
}

void FatePanel::OnOpenConversionPanel() {
    OpenWhenWorn(PanelEnum::FateConversionPanel, EquipType::YellowMingGe1, kNoGoldenStoneWorn);
}

}  // namespace ombrix
