// The third tab: a totem's spirit (ZhenLing), which the shared upgrade widget raises.
#include "game/view/panels/totem/totem_panel.h"
#include "game/view/panels/upgrade/upgrade_component.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr NumericalType kSpirit = NumericalType::TotemZhenLingLevel;

/// The card of the current level stands beside that of the next, or alone in the middle.
constexpr float kCardX = -145;
constexpr float kCardY = -125;

// An attribute index with no entry in the row hides its line. `valueZero` goes unchanged to each
// line of the card, the special one included.
void ShowSpiritCard(ui::View card, const DCNumericalEx& row, bool valueZero) {
    const auto showLine = [valueZero](ui::View line, std::string_view label, const ConfigAttribute* attr) {
        line.Show("", attr != nullptr).Text(label, GameHelper::GetAttrText(attr, AttrSignType::Plus, valueZero));
    };
    ForEachRow(card["AttrGrid"],
               [&](Row line, int index) { showLine(line, "Lab", row.attributes.GetAttribute(index)); });
    showLine(card["SpecialAttr/Lab"], "", row.tempAttributes.GetAttribute());
}

/// The special attribute counts too.
i64 SpiritPower(const DCNumericalEx* row) {
    // The null check covers both terms, since the second reads `row` directly; no row counts as 0
    // power.
    return row ? PowerOf(row) + GameHelper::CalculateFightPower(row->tempAttributes) : 0;
}

}  // namespace

void TotemPanel::InitZhenlingPanel() {
    _zhenlingPanel = LoadPage(panel()["ZhenlingPanelGroup"], "ZhenLingPanelComponent");
    _zhenlingUpgrade = _zhenlingPanel.Find<UpgradeComponent>("UpgradeMsgGroup/UpgradeComponent");
    _zhenlingPanel.OnClick("CurrentAttr/CurrentAllAttrLab/QueryIcon", this, [this] { OnShowGeneralRules(); });
}

void TotemPanel::ShowZhenlingPanel() {
    // The page is loaded on first show, so the widget pointer used below is set by then.
    if (!_zhenlingPanel) InitZhenlingPanel();
    if (!ConfigOf(_selectTotemIdx)) return;
    ShowPicture(_zhenlingPanel["Shape"], _selectTotemIdx);
    // `isInit` is true on the first show only. Choosing another totem later therefore leaves
    // auto-buy as it is, though the widget still ends its automatic mode when the id changes.
    _zhenlingUpgrade->Init(kSpirit, static_cast<u16>(_selectTotemIdx), /*isInit=*/!_initZhenling);
    _initZhenling = true;
    ShowZhenlingAttr();
}

void TotemPanel::ShowZhenlingAttr() {
    const u32 level = ValueOf(kSpirit);
    // Indices start at 0, so level 3 lights stars 0, 1 and 2. `std::cmp_less` compares the signed
    // index with the unsigned level without converting either.
    ForEachRow(_zhenlingPanel["UpgradeMsgGroup/StarGroup"],
               [level](Row star, int index) { GameHelper::EnableControl(star.node(), std::cmp_less(index, level)); });
    _zhenlingPanel.Text("StarLevelBg/Count", level);

    const DCNumericalEx* current = RowOf(kSpirit);
    const DCNumericalEx* next = RowOf(kSpirit, 1);
    // From here on at least one row exists, which the fallback to `*next` below relies on.
    if (!current && !next) return;

    ShowPower(_zhenlingPanel["FightPowerComponent"], SpiritPower(current));
    _zhenlingPanel.Show("NextAttr", next != nullptr);
    // With no next level the other card is hidden, and this one moves to x = 0.
    _zhenlingPanel["CurrentAttr"]->SetLocalPosition({next ? kCardX : 0, kCardY, 0});
    // At level 0 without a row of its own, the card borrows the next level's attributes and asks
    // for them as zero values.
    ShowSpiritCard(_zhenlingPanel["CurrentAttr"], current ? *current : *next, /*valueZero=*/level == 0);
    if (next) ShowSpiritCard(_zhenlingPanel["NextAttr"], *next, /*valueZero=*/false);
}

}  // namespace ombrix
