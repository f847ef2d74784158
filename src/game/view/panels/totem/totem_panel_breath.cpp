// The fourth tab: a totem's breath (ZhenQi), whose levels light the nodes of a ring, stage by stage.
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/view/panels/totem/totem_panel.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr NumericalType kBreath = NumericalType::TotemZhenQiLevel;

constexpr TextId kStageAndNodes{196};
constexpr TextId kAutoLabels{197};  // off; on

/// By the number of lit nodes.
constexpr std::array kRingFill{0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 1.0f};

/// The card of the current level stands beside that of the next, or alone in the middle.
constexpr float kCardX = -150;
constexpr float kCardY = -239;

// Meant for the row of the next level: a nonzero `chapter` there says that the step up to it is a
// breakthrough. A null row, past the top, is none.
bool IsBreakthrough(const DCNumerical* row) {
    return row && row->chapter != 0;
}

void ShowBreathCard(ui::View card, const DCNumericalEx& row, bool valueZero) {
    ForEachRow(card["AttrGrid"], [&](Row line, int index) {
        line.Text("Lab", GameHelper::GetAttrText(row.attributes.GetAttribute(index), AttrSignType::Plus, valueZero));
    });
}

}  // namespace

void TotemPanel::InitZhenqiPanel() {
    _zhenqiPanel = LoadPage(panel()["ZhenqiPanelGroup"], "ZhenQiPanelComponent");
    // A click takes one step and drops the result; the automatic upgrade calls the same method and
    // uses it.
    _zhenqiPanel.OnClick("UpgradeGroup/BtnUpgarde", this, [this] { OnUpragdeZhenqi(); })
        .OnClick("UpgradeGroup/BtnAuto", this, [this] { OnAutoUpgradeZhenqi(); })
        .OnClick("BreakThroughGroup/BtnAuto", this, [this] { OnBreakThroughZhenqi(); });
    ShowZhenqiAutoLabel(false);
}

void TotemPanel::ShowZhenqiPanel() {
    if (!_zhenqiPanel) InitZhenqiPanel();
    const DCNumericalEx* current = RowOf(kBreath);
    const DCNumericalEx* next = RowOf(kBreath, 1);
    ShowZhenqiAutoBuy();
    ShowPower(_zhenqiPanel["FightPowerComponent"], PowerOf(current));
    // Without nodes for the stage, or without a row to show, the attribute cards and the cost keep
    // what they last showed.
    if (!ShowZhenqiRing() || (!current && !next)) return;
    // At level 0 there may be no current row. The next level's row then fills the first card, and
    // `ShowZhenqiAttr` passes `valueZero` for it.
    ShowZhenqiAttr(current ? *current : *next, next);
    ShowZhenqiCost();
}

bool TotemPanel::ShowZhenqiRing() {
    const DCNumerical* next = PlainRowOf(kBreath, 1);
    // The stage comes from the next level, so finishing the last level of one stage already brings
    // up the ring of the following one. At the top the current row keeps its own stage on show.
    const DCNumerical* shown = next ? next : PlainRowOf(kBreath);
    const u32 stage = shown ? shown->stage : 1;
    const std::vector<u32>& nodes = MainPlayer()->GetNumericalList(kBreath, _selectTotemIdx, stage);
    if (nodes.empty()) return false;

    // The list holds the level at which each node lights. With nodes at 11, 12 and 13, level 12
    // lights the first two.
    const auto isLit = [level = ValueOf(kBreath)](u32 nodeLevel) { return level >= nodeLevel; };
    ForEachRow(_zhenqiPanel["Grid"], [&](Row node, int index) {
        if (const u32* nodeLevel = At(nodes, index)) GameHelper::EnableControl(node.node(), isLit(*nodeLevel));
    });

    const size_t lit = std::ranges::count_if(nodes, isLit);
    // Five lit nodes fill 0.6 of the ring and eight fill it all. A count beyond the table gives 0
    // instead of reading past its end.
    const float fill = lit < kRingFill.size() ? kRingFill[lit] : 0;
    _zhenqiPanel.Progress("Guanquan", fill)
        .Show("GuanquanImg", fill == 1)
        .Text("StarLevelBg/LevelLab", TextOf(kStageAndNodes, stage, lit))
        .Sprite("TitleNameImg", Format("ImgZhenQi0{0}", _selectTotemIdx));
    return true;
}

void TotemPanel::ShowZhenqiAttr(const DCNumericalEx& shown, const DCNumericalEx* next) {
    _zhenqiPanel.Show("NextAttrGroup", next != nullptr);
    _zhenqiPanel["CurrentAttrGroup"]->SetLocalPosition({next ? kCardX : 0, kCardY, 0});
    ShowBreathCard(_zhenqiPanel["CurrentAttrGroup"], shown, /*valueZero=*/ValueOf(kBreath) == 0);
    if (next) ShowBreathCard(_zhenqiPanel["NextAttrGroup"], *next, /*valueZero=*/false);
}

void TotemPanel::ShowZhenqiCost() {
    const DCNumericalEx* next = RowOf(kBreath, 1);
    const bool isBreaking = IsBreakthrough(PlainRowOf(kBreath, 1));
    // Neither the top level nor a breakthrough offers the ordinary upgrade, so buying must not
    // stay switched on there.
    if (!next || isBreaking) auto_buy::SwitchOff();
    _zhenqiPanel.Show("UpgradeGroup", next && !isBreaking)
        .Show("BreakThroughGroup", isBreaking)
        .Show("MaxLevel", !next);

    if (const ConfigCapital* cost = next ? next->materials.GetCapital() : nullptr) {
        const ui::View icon = _zhenqiPanel[isBreaking ? "BreakThroughGroup/ItemIcon" : "UpgradeGroup/ItemIcon"];
        ShowMaterial(icon, icon["Label"], *cost);
    }
}

void TotemPanel::ShowZhenqiAutoBuy() {
    _zhenqiPanel.Show("UpgradeGroup/AutoBuy/Select", auto_buy::IsOn());
}

void TotemPanel::ShowZhenqiAutoLabel(bool on) {
    _zhenqiPanel.Text("UpgradeGroup/BtnAuto/Label", TextPart(kAutoLabels, on ? 1 : 0));
}

// More than a query: for a totem that is not activated it also tells the player and stops the
// automatic upgrade. A breakthrough counts as not upgradable, so automatic steps halt in front of
// it and wait for a click on its own button.
bool TotemPanel::CanUpgrade() {
    if (ValueOf(NumericalType::TotemLevel) == 0) {
        AddBroadcast(TextOf(CommonText::kActivateTotemFirst));
        _zhenqiAuoUpgrade.Stop();
        return false;
    }
    const DCNumericalEx* next = RowOf(kBreath, 1);
    return next && !IsBreakthrough(PlainRowOf(kBreath, 1)) && auto_buy::CanPay(next->materials);
}

bool TotemPanel::OnUpragdeZhenqi() {
    if (!CanUpgrade()) return false;
    // The level changes later, when `UpdateNumerical` reports it; that report is also what lets
    // the automatic upgrade continue.
    MainPlayer()->UpdateNumerical(kBreath, _selectTotemIdx, 0);
    return true;
}

void TotemPanel::OnBreakThroughZhenqi() {
    // The row is looked up again on the click, since the level may have moved since the button was
    // drawn.
    if (!IsBreakthrough(PlainRowOf(kBreath, 1))) return;
    if (HoldsMaterials(RowOf(kBreath, 1), /*isPrompt=*/true)) MainPlayer()->UpdateNumerical(kBreath, _selectTotemIdx);
}

}  // namespace ombrix
