/*
 * Shows the arena fights held by PlayerManager, and draws at once with whatever is there. If
 * nothing is held, OnStart also asks for the records, and the QueryRecord event draws the list
 * again.
 */
#include <algorithm>

#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/player/record_data.h"
#include "game/view/panels/contests/arena_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kRankChanges{427};
constexpr TextId kFightDescriptions{429};

constexpr std::string_view kRows = "ScrollView/Grid";

/// The result's picture and the part of the description; the rank change's part for a status the client does not know.
std::pair<std::string_view, u32> ResultOf(PKResult status, u32 rankChange) {
    // The picture follows the outcome and the text follows the side: part 0 for attacking, part 1
    // for defending.
    switch (status) {
        case PKResult::AttackWin: return {"ImgVictory", 0};
        case PKResult::AttackLose: return {"ImgLost", 0};
        case PKResult::DefendWin: return {"ImgVictory", 1};
        case PKResult::DefendLose: return {"ImgLost", 1};
        // An unknown status with a fall from rank 5 to 9 has change 2, so it takes description
        // part 2 and its picture is hidden.
        default: return {"", rankChange};
    }
}

}  // namespace

void ArenaHistoryPanel::OnStart(const Args&) {
    if (!MainPlayer()) return;
    if (PlayerManager::Inst().GetRecords(RecordType::Arena, 0).empty()) {
        PlayerManager::Inst().QueryRecord(RecordType::Arena, 0);
    }
    // The record type is not compared, so an answer for other records redraws the list too.
    Listen<EventTypes::QueryRecord>([this](RecordType, Subtype) { ShowHistory(); });
    ShowHistory();
}

void ArenaHistoryPanel::ShowHistory() {
    if (const auto scroll = panel().Find<ui::ScrollView>("ScrollView")) scroll->SetScrollFraction(0, 0);
    std::vector<const ArenaRecordData*> fights;
    for (const auto& record : PlayerManager::Inst().GetRecords(RecordType::Arena, 0)) {
        // Empty entries and records of another class are left out here, so the sorting and the
        // rows can use the pointers unchecked.
        if (const ArenaRecordData* fight = record ? record->As<ArenaRecordData>() : nullptr) fights.push_back(fight);
    }
    panel().Show(kRows, !fights.empty());
    // Pointers are sorted, which leaves the stored records in their order; fights with equal times
    // keep that order as well.
    std::ranges::stable_sort(fights, std::greater{}, &ArenaRecordData::time);

    FillRows(panel()[kRows], "ArenaHistoryItem", fights, [](Row row, const auto& fight, int index) {
        const u32 change = RankChangeOf(fight->oldRankIdx, fight->rankIdx);
        const auto [sprite, part] = ResultOf(fight->status, change);
        row.Show("Stripe", index % 2 == 1)
            .Text("RankLab", TextPart(kRankChanges, change))
            .Sprite("ResultSprite", sprite)
            .Show("ResultSprite", !sprite.empty())
            .Text("DescLab", Format(TextPart(kFightDescriptions, part), fight->name))
            .Text("TimeLab", GameHelper::GetDateFormatEx(fight->time, DateStyle::DateClock));
    });
}

}  // namespace ombrix
