// The tips that list what the player's totems add in a battle.
#include "game/view/panels/battle/battle_tracking_panel.h"
#include "game/view/panels/totem/totem_array.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// The lines are gathered first and then laid into the slots, so an attribute whose total is zero
// takes up no slot.
void ShowTotals(const ui::View& table) {
    const AttrMap totals = totem_array::SpiritAttributes();
    std::vector<std::string> lines;
    for (const auto& [type, value] : totals) {
        if (value == 0) continue;
        lines.push_back(Format("{0}+ {1}", GameHelper::GetAttrName(type), GameHelper::GetAttrValueString(type, value)));
    }
    table.Show("", !totals.empty());
    FillSlots(table, lines, [](Row label, const std::string& line) { label.Text("", line); });
}

}  // namespace

// EnterBattle asks this as the battle begins, so the totem button reflects the array at that
// moment.
bool BattleTrackingPanel::IsShowTotem() {
    return totem_array::OccupiedCount() != 0;
}

// Both lists are filled anew on every opening, so they show the current totems.
void BattleTrackingPanel::OnShowTotemTips() {
    const ui::View tips = panel().Show("TotemInfoTipsGroup")["TotemInfoTipsGroup/TotemTipsComponent"];
    totem_array::ShowLentAttributes(tips["TotemAttrGrid"]);
    ShowTotals(tips["AllAttrTable"]);
}

void BattleTrackingPanel::OnCloseTotemTips() {
    panel().Hide("TotemInfoTipsGroup");
}

}  // namespace ombrix
