/*
 * Fills the common parts of the treasure screens from config rows: draw buttons with their costs,
 * prize cells and the odds text. The position of a child decides what it shows, as a button's
 * index picks its draw and a cell's index its prize. Nothing is sent from here; a tap goes to the
 * caller's `onDraw`.
 */
#include "game/view/panels/events/draw_parts.h"

#include "engine/datacfg/ombrix_data_func.h"
#include "game/view/panels/events/descent_draw_panels.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix::draws {
namespace {

/// Pool cells show the prize and its tips, without name or amount.
constexpr ItemCellOptions kPrizeCell{.isShowCount = false};

}  // namespace

TreasureBtnType ButtonOf(int index) {
    switch (index) {
        case 1: return TreasureBtnType::Once;
        case 2: return TreasureBtnType::Multiple;
        default: return TreasureBtnType::MoneyTreasure;
    }
}

void InitTreasureBtns(Owner owner, ui::View buttons, MiscType kind, const OnDraw& onDraw) {
    ForEachRow(buttons, [&](Row row, int index) {
        const TreasureBtnType button = ButtonOf(index);
        const ConfigCapital* cost = descent::DrawCost(kind, button);
        if (!cost) {
            // A page that serves several pools must not keep the last one's draw.
            row.OnClick("BuyBtn", owner, ClickHandler());
            return;
        }
        ShowCost(row, row["NeedCapitalLab"], *cost);
        // The click handler outlives this call, so it holds its own copy of `onDraw`. The cost is
        // kept as a pointer and relies on the config row staying loaded.
        row.OnClick("BuyBtn", owner, [onDraw, button, cost] { onDraw(button, *cost); });
    });
}

void ShowPrizes(ui::View cells, u16 type, u16 subtype, SpareCells spare) {
    const DCUiConfig* pool = DataConfigFactory::GetUiConfig(type, subtype);
    if (!pool) return;
    const OmbrixDataFunc prizes = OmbrixDataFunc::FromText(pool->res);
    ForEachRow(cells, [&](Row cell, int index) {
        const ConfigCapital* prize = prizes.GetCapital(index);
        // This also switches a cell back on that a shorter pool had hidden before.
        if (spare == SpareCells::Hide) cell->SetActive(prize != nullptr);
        if (prize) GameHelper::ShowItemData(cell, *prize, kPrizeCell);
    });
}

void ShowOdds(u16 type, u16 subtype) {
    if (const DCUiConfig* odds = DataConfigFactory::GetUiConfig(type, subtype)) {
        Remind({.type = ReminderType::TreasureProbability, .msg = odds->res});
    }
}

}  // namespace ombrix::draws
