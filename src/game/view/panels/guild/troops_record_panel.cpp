/*
 * Asks the manager for the guild's event log at start and draws it when the matching event
 * arrives. The records stay with the manager; the panel reads them afresh at each drawing, turns
 * each into a line and passes over the kinds without one. Rows are reused between drawings.
 */
#include "game/view/panels/guild/troops_record_panel.h"

#include <optional>

#include "game/social/troops_manager.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr TextId kMadeDeputy{305};
constexpr TextId kKicked{306};
constexpr TextId kLeft{307};
constexpr TextId kJoined{308};
constexpr TextId kGivenCommand{309};

/// A change of rank is told only when it made a deputy.
constexpr u32 kToDeputy = ToNumber(TroopsMemberJobEnum::ViceCommander);

/// The line of a record; none for the kinds that the log leaves out.
std::optional<std::string> RecordText(const TroopsRecordData& record) {
    using enum TroopsEventType;
    // Quit and Kick name the person in targetName, the other kinds in name.
    switch (record.type) {
        case Join: return TextOf(kJoined, record.name);
        case Quit: return TextOf(kLeft, record.targetName);
        case Kick: return TextOf(kKicked, record.targetName);
        case ChangeJob:
            if (record.value != kToDeputy) return std::nullopt;
            return TextOf(kMadeDeputy, record.name);
        case GiveCommand: return TextOf(kGivenCommand, record.name);
        default: return std::nullopt;
    }
}

}  // namespace

void TroopsRecordPanel::OnStart(const Args&) {
    // Empties the grid so that no old rows show while the answer is awaited.
    ClearRows(panel()["ScrollView/Grid"]);
    panel().Find<ui::ScrollView>("ScrollView")->ResetPosition();
    TroopsManager::Inst().SendQueryDynamicRecord(TroopsRecordType::Dynamic);
    Listen<EventTypes::TroopsRecordEvent>(&TroopsRecordPanel::OnTroopsRecord);
}

// The event serves several record types; the others leave this list alone.
void TroopsRecordPanel::OnTroopsRecord(TroopsRecordType type) {
    if (type == TroopsRecordType::Dynamic) ShowRecords();
}

void TroopsRecordPanel::ShowRecords() {
    const ui::View grid = panel()["ScrollView/Grid"];
    const std::vector<TroopsRecordData>& records = TroopsManager::Inst().GetTroopsRecordMsg();
    int shown = 0;
    // Walked from the back, so the last record comes first.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const std::optional<std::string> text = RecordText(*record);
        if (!text) continue;
        // `shown` counts the lines drawn, not the records, so skipped records leave no gap and the
        // striped background keeps alternating.
        ReuseRow(grid, shown, "TroopsrecordItem")
            .Show("Bg", shown % 2 == 1)
            .Text("TimeLab", GameHelper::GetDateFormatEx(record->time, DateStyle::DateMinute))
            .Text("DescLab", GameHelper::GetColorText(*text, TextColor::kNeutral));
        ++shown;
    }
    // Rows left from a longer list are hidden: after 8 lines, a list of 5 hides rows 5 to 7.
    HideRowsFrom(grid, shown);
}

}  // namespace ombrix
