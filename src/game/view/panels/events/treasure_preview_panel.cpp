/*
 * Lists the prizes of a pool in rows by quality and opens the details of the prize clicked.
 * `OnStart` stores the four arguments, binds the tabs and calls `ShowPanel`, which a change of tab
 * calls again. `ShowPanel` walks the pool in its configured order, collects neighbouring items of
 * equal quality and hands each group to `ShowList`. That method builds the cells and stretches the
 * row to hold them. Rows are thrown away and rebuilt each time, never updated in place.
 */
#include "engine/core/string_extension.h"
#include "game/player/player_unit.h"
#include "game/view/panels/events/treasure_panels.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/grid.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr TextId kSkyGodRows{498};
constexpr TextId kSpiritRows{521};
constexpr TextId kSkyGodTabs{522};
constexpr TextId kSpiritTabs{523};
constexpr TextId kTitles{3040};

constexpr int kEntriesPerLine = 5;
constexpr int kLineHeight = 125;

/// The quality that each tab's list starts with, and the number of its first row.
struct TabStart {
    EquipQuality quality;
    u32 number;
};

// The number selects the part of the row-title text, so it has to match the starting quality: red
// takes part 0, orange part 1.
TabStart StartOf(TreasurePreviewTabType tab) {
    return tab == TreasurePreviewTabType::Diamond ? TabStart{EquipQuality::Red, 0} : TabStart{EquipQuality::Orange, 1};
}

}  // namespace

void TreasurePreviewPanel::OnStart(const Args& args) {
    if (!MainPlayer()) return;
    _tabType = TreasurePreviewTabType::Normal;
    // All four arguments are needed; with fewer, the tabs stay unbound and no list is shown.
    if (args.size() < 4) return;
    _uiType = args.Get<u32>(0);
    _textID = args.Get<u32>(1);
    _tabType = args.Get<TreasurePreviewTabType>(2);
    isTianShen = args.Get<bool>(3);

    const TextId tabs = isTianShen ? kSkyGodTabs : kSpiritTabs;
    ForEachRow(panel()["TogglesGroup"], [tabs](Row toggle, int index) {
        toggle.Text("Label", TextPart(tabs, index)).Text("SelectLabel", TextPart(tabs, index));
    });
    _tabs.Bind(panel()["TogglesGroup"], _tabType, [this] { OnChangeTab(); });
    ShowPanel();
    panel().Text("TitleLab", TextPart(kTitles, static_cast<int>(_textID)));
}

void TreasurePreviewPanel::OnChangeTab() {
    // Choosing the tab already shown does nothing, which spares a rebuild and keeps the scroll
    // position.
    if (_tabs.current() == _tabType) return;
    _tabType = _tabs.current();
    ShowPanel();
}

void TreasurePreviewPanel::ShowPanel() {
    const ui::View table = panel()["ScrollView/Table"];
    // Cleared before the lookup, so a tab without a pool shows an empty table rather than the rows
    // of the previous tab.
    ClearRows(table);
    const DCUiConfigEx* pool = DataConfigExtraFactory::GetUiConfgEx(_uiType, ToNumber(_tabType));
    if (!pool) return;

    // The list runs from the best quality down; each change of quality starts the next row. A list that does not
    // begin with the tab's first quality shows that row empty.
    auto [quality, number] = StartOf(_tabType);
    std::vector<const DCItem*> group;
    // Captures by reference and so shows the group and number as they are at the call; it must run
    // before either is changed.
    const auto showRow = [&] { ShowList(AddRow(table, "TreasurePreviewItem"), group, number); };
    for (const std::string& entry : pool->resList) {
        const DCItem* item = DataConfigFactory::GetItem(StringExtension::ToUInt32(entry));
        if (!item) continue;
        // On the normal tab, two orange items followed by one of another quality give row 1 with
        // two entries; the third then opens row 2. The number rises by one per change, not per
        // quality level, and a quality that returns later in the list gets a new row.
        if (item->quality != quality) {
            showRow();
            group.clear();
            ++number;
            quality = item->quality;
        }
        group.push_back(item);
    }
    // No change of quality follows the last group, so it is shown here. An empty pool adds no row
    // at all.
    if (!group.empty()) showRow();

    table.Find<ui::Table>("")->Reposition();
    if (const auto scroll = panel().Find<ui::ScrollView>("ScrollView")) scroll->ResetPosition();
}

void TreasurePreviewPanel::ShowList(Row row, const std::vector<const DCItem*>& items, u32 number) {
    if (!row) return;
    row.Text("TitleLab", TextPart(isTianShen ? kSkyGodRows : kSpiritRows, static_cast<int>(number)));
    const ui::View grid = row["ItemGroup"];
    ClearRows(grid);
    for (const DCItem* item : items) {
        // The item's `shape` is read as a monster id. If such a monster exists, the entry is a
        // head that opens the pet details; otherwise it is a plain icon with item tips.
        const DCMonster* monster = DataConfigFactory::GetMonster(StringExtension::ToUInt32(item->shape));
        const Row entry = AddRow(grid, monster ? "HeadItem" : "IconItem");
        if (monster) {
            entry.Sprite("ItemIcon", monster->icon);
        } else {
            entry.Sprite("ItemIcon", item->icon).Hide("Count").Hide("ItemNameLab");
        }
        entry.Sprite("", GameHelper::GetQualityRes(ToNumber(item->quality), 0))
            .OnClick(this, [item, monster] { OnOpenTipsPanel(item, monster); });
    }
    // One line of entries is the row's own height; each further line adds one.
    const int entries = static_cast<int>(items.size());
    if (entries > kEntriesPerLine) {
        // Rounds up: 11 entries give (11 + 4) / 5 = 3 lines, so the row grows by 2 * 125 = 250.
        // The growth is added to the current height, which is right only because each row is newly
        // created; filling the same row twice would stretch it twice.
        const int lines = (entries + kEntriesPerLine - 1) / kEntriesPerLine;
        const auto frame = row.Find<ui::Sprite>("");
        frame->SetHeight(frame->height() + kLineHeight * (lines - 1));
    }
    grid.Find<ui::Grid>("")->Reposition();
}

void TreasurePreviewPanel::OnOpenTipsPanel(const DCItem* item, const DCMonster* monster) {
    if (!item) return;
    if (monster) {
        OpenPanel(PanelEnum::PetDetailedAttrPanel, {monster->id, false});
    } else {
        OpenPanel(PanelEnum::TipsPanel, {u32{item->id}, nullptr, u32{1}, false});
    }
}

}  // namespace ombrix
