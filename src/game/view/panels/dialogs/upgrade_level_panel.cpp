/*
 * Fills a ready-made grid of rows, the row at each position from the table entry with the same
 * index, and gives a row a jump only if its entry names a target.
 */
#include "game/view/panels/dialogs/upgrade_level_panel.h"

#include "engine/core/string_extension.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kDescriptions{551};
/// A type of the UI table, whose `res` is "icon;stars".
constexpr u16 kWaysToGrow = 129;

}  // namespace

void UpgradeLevelPanel::OnStart(const Args&) {
    ForEachRow(panel()["Grid"], &ShowPanelInfo);
}

void UpgradeLevelPanel::ShowPanelInfo(ui::View row, int index) {
    const DCUiConfigEx* way = DataConfigExtraFactory::GetUiConfgEx(kWaysToGrow, index);
    // Both parts are read below, so an entry with fewer leaves the row as it stands.
    if (!way || way->resList.size() < 2) return;
    row.Sprite("TaskIcon", way->resList[0])
        .Text("TaskName", DataConfigFactory::GetUiConfig(kWaysToGrow, index)->name)
        .Text("DescriptionLab", TextPart(kDescriptions, index));

    // "Activate" is the empty star, which covers the lit one.
    const i32 stars = StringExtension::ToInt32(way->resList[1]);
    // With 3 stars, places 0 to 2 hide the cover and the later places show it.
    ForEachRow(row["StarGrid"], [stars](Row star, int place) { star.Show("Activate", place >= stars); });
    if (!way->skipList.empty()) row.OnClick("GotoBtn", [way] { OnOpenPanel(way->skipList.front()); });
}

void UpgradeLevelPanel::OnOpenPanel(const PanelData& target) {
    // Closing has to come first, or it would take the newly opened target down as well.
    UIManager::Inst().CloseAllPanel();
    OpenPanel(target.panel, {target.tabIndex});
}

}  // namespace ombrix
