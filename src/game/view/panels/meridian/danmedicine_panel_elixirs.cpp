/*
 * Fills the elixir page: a grid of elixirs, the details of the selected one and the total bonus of
 * those used. A cell's place in the grid doubles as the numerical's subtype, so one number finds
 * the config row, the times used and the request for one more use. InitDanyaoPanel must load the
 * page before the Show methods look up controls in it. OnUseDanyao sends the request and redraws
 * nothing itself.
 */
#include "game/view/panels/meridian/danmedicine_panel.h"

#include "game/player/player_unit.h"
#include "game/view/panels/meridian/danmedicine_parts.h"
#include "game/view/ui/growth_parts.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

/// What one use takes and gives.
const DCNumericalEx* ElixirRow(int elixir) {
    // The level is fixed at 1, so a use costs and gives the same however many came before.
    return DataConfigExtraFactory::GetNumericalEx(NumericalType::MeridianElixir, elixir, 1);
}

u32 TimesUsed(int elixir) {
    return MainNumerical(NumericalType::MeridianElixir, elixir);
}

bool CanUse(int elixir, bool isPrompt = false) {
    return HoldsMaterials(ElixirRow(elixir), isPrompt);
}

}  // namespace

void DanmedicinePanel::InitDanyaoPanel() {
    // A second call stops here, which keeps the page from being loaded and its clicks bound twice.
    if (_danyaoPanel) return;
    _danyaoPanel = LoadPage(panel()["DanmedicinePanelGroup"], "DanmedicinePanelComponent");
    _danyaoPanel.OnClick("AttributeList/NotFullLevel/YellowBtn", [this] { OnUseDanyao(); });
    ForEachRow(_danyaoPanel["Grid"], [this](Row cell, int elixir) {
        const DCNumericalEx* row = ElixirRow(elixir);
        cell.Show("", row != nullptr);
        const ConfigCapital* item = row ? row->materials.GetCapital() : nullptr;
        if (!item) return;
        cell.Sprite("Icon", GameHelper::GetItemIcon(item->id, 0, CapitalType::Item, /*isSmall=*/true))
            .Text("Description/ItemName", GameHelper::GetItemName(item->id, 0, CapitalType::Item, /*needColor=*/false))
            .OnClick([this, elixir] { OnSelectDanyao(elixir); });
    });
}

void DanmedicinePanel::ShowDanyaoPanel() {
    // The grid goes first because it may move `_selectDanyao`, which ShowDanyao then reads.
    ShowDanyaoGrid();
    ShowDanyao();
    ShowAttrs();
}

void DanmedicinePanel::ShowDanyaoGrid() {
    const ui::View grid = _danyaoPanel["Grid"];
    // The first usable elixir takes the selection, even from one picked by hand; with none usable
    // the selection stays.
    for (int elixir = 0; elixir < grid->childCount(); ++elixir) {
        if (!CanUse(elixir)) continue;
        _selectDanyao = elixir;
        break;
    }
    ForEachRow(grid, [this](Row cell, int elixir) {
        ShowDanyaoCount(elixir);
        cell.Show("RedPoint", CanUse(elixir)).Checked("", elixir == _selectDanyao);
    });
}

void DanmedicinePanel::ShowDanyaoCount(int elixir) {
    _danyaoPanel["Grid"].Child(elixir).Text("Level/Count", TimesUsed(elixir));
}

void DanmedicinePanel::ShowDanyao() {
    const DCNumericalEx* row = ElixirRow(_selectDanyao);
    const ConfigCapital* item = row ? row->materials.GetCapital() : nullptr;
    const ui::View block = _danyaoPanel["AttributeList/NotFullLevel"];
    if (!item || !danmedicine::ShowStepMaterial(block, *item, item->count)) return;

    const u32 used = TimesUsed(_selectDanyao);
    block.Text("Use/Value", used);
    // The bonus is the gain so far: 50 a use, used 3 times, reads 150, and an unused elixir reads
    // 0.
    _danyaoPanel.Text("CurrentItemMsg/Name", GameHelper::GetItemName(*item, /*needColor=*/false))
        .Text("CurrentItemMsg/AttrLab", danmedicine::AttrLines(row->attributes, used));
}

void DanmedicinePanel::ShowAttrs() {
    AttrMap sums;
    for (int elixir = 0; elixir < _danyaoPanel["Grid"]->childCount(); ++elixir) {
        if (const DCNumericalEx* row = ElixirRow(elixir)) {
            sums = GameHelper::AddAttr(std::move(sums), GameHelper::MultiplyAttr(row->attributes, TimesUsed(elixir)));
        }
    }
    danmedicine::ShowTotals(_danyaoPanel["AttributeList/AttributeGroup"], std::move(sums), danmedicine::kBonusLine);
}

void DanmedicinePanel::OnSelectDanyao(int elixir) {
    // `std::exchange` stores the new place and returns the old one, so clicking the selected cell
    // again redraws nothing.
    if (std::exchange(_selectDanyao, elixir) != elixir) ShowDanyao();
}

void DanmedicinePanel::OnUseDanyao() {
    if (!CanUse(_selectDanyao, /*isPrompt=*/true)) return;
    MainPlayer()->UpdateNumerical(NumericalType::MeridianElixir, _selectDanyao, 1);
}

}  // namespace ombrix
