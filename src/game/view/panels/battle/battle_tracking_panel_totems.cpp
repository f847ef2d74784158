// The tips that list what the player's totems add in a battle.
#include "game/player/player_unit.h"
#include "game/view/panels/battle/battle_tracking_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr u32 kPositions = 10;
constexpr u32 kFirstPositionSubtype = 100;

struct PlacedTotem {
    u32 position = 0;  // from 1
    u32 spirit = 0;
};

std::vector<PlacedTotem> PlacedTotems() {
    std::vector<PlacedTotem> totems;
    for (u32 index = 0; index < kPositions; ++index) {
        const u32 spirit = MainNumerical(NumericalType::TotemZhenWeiCount, kFirstPositionSubtype + index);
        if (spirit != 0) totems.push_back({index + 1, spirit});
    }
    return totems;
}

const DCNumericalEx* SpiritRow(u32 spirit, u32 level) {
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::TotemZhenLingLevel, spirit, level);
}

u32 LevelOf(u32 spirit) {
    return MainNumerical(NumericalType::TotemZhenLingLevel, spirit);
}

void ShowPositions(const ui::View& grid) {
    ClearRows(grid);
    const std::vector<PlacedTotem> totems = PlacedTotems();
    for (const PlacedTotem& totem : totems) {
        const DCNumericalEx* row = SpiritRow(totem.spirit, LevelOf(totem.spirit));
        const ConfigAttribute* bonus = row ? row->tempAttributes.GetAttribute() : nullptr;
        if (!bonus) continue;

        // Every other placed totem adds a tenth.
        const u64 base = bonus->value.value;
        const u32 value = SaturateCast<u32>(base + base * (totems.size() - 1) / 10);
        const auto type = AttributeType{bonus->type};
        AddRow(grid, "TotemAttrItem")
            .Text("IconBg/Lab", totem.position)
            .Text("AttrLabel",
                  Format("{0} +{1}", GameHelper::GetAttrName(type), GameHelper::GetAttrValueString(type, value)));
    }
}

void ShowTotals(const ui::View& table) {
    AttrMap totals;
    for (u32 spirit = 1; SpiritRow(spirit, 1); ++spirit) {
        const u32 level = LevelOf(spirit);
        const DCNumericalEx* row = level != 0 ? SpiritRow(spirit, level) : nullptr;
        if (row) totals = GameHelper::AddAttr(std::move(totals), row->attributes);
    }

    std::vector<std::string> lines;
    for (const auto& [type, value] : totals) {
        if (value == 0) continue;
        lines.push_back(Format("{0}+ {1}", GameHelper::GetAttrName(type), GameHelper::GetAttrValueString(type, value)));
    }
    table.Show("", !totals.empty());
    FillSlots(table, lines, [](Row label, const std::string& line) { label.Text("", line); });
}

}  // namespace

bool BattleTrackingPanel::IsShowTotem() {
    return !PlacedTotems().empty();
}

void BattleTrackingPanel::OnShowTotemTips() {
    const ui::View tips = panel().Show("TotemInfoTipsGroup")["TotemInfoTipsGroup/TotemTipsComponent"];
    ShowPositions(tips["TotemAttrGrid"]);
    ShowTotals(tips["AllAttrTable"]);
}

void BattleTrackingPanel::OnCloseTotemTips() {
    panel().Hide("TotemInfoTipsGroup");
}

}  // namespace ombrix
