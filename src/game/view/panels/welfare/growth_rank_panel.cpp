/*
 * Lists the players of one ranking and picks the local player's place out of that same list. The
 * list is drawn once on opening; after that only the own power label follows `UpdateNumerical`
 * events. Which power counts and which title heads the column come from the ranking's entry in the
 * shared table.
 */
#include "game/view/panels/welfare/growth_rank_panel.h"

#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/social/rank_list_manager.h"
#include "game/types/social_records.h"
#include "game/view/panels/welfare/growth_rank_types.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kOwnPlace{489};  // unranked; ranked {0}
constexpr TextId kOwnPower{490};
constexpr TextId kPowerTitles{493};
constexpr int kUnrankedPart = 0;
constexpr int kRankedPart = 1;
constexpr Subtype kRankingHolder = 1;

}  // namespace

void AdvanceRankPanel::OnStart(const Args& args) {
    // Rankings of other screens would otherwise stand beside this one's.
    RankListManager::Inst().ClearRankList();
    if (args.empty()) return Close();
    _dynTaskType = args.Get<DynTaskType>(0);
    const GrowthRanking* ranking = FindGrowthRanking(_dynTaskType);
    // A type that is not in the table falls back to the first title.
    panel().Text("Title/Power", TextPart(kPowerTitles, ranking ? ranking->titlePart : 0));
    ShowRankList();
    // The line's power may change while the list is open (a lent look that ends); the own line follows it.
    Listen<EventTypes::UpdateNumerical>([this](NumericalType type, Subtype subtype) {
        const GrowthRanking* shown = FindGrowthRanking(_dynTaskType);
        // `power` is optional and is tested before it is read; a ranking without one has nothing
        // to follow.
        if (type == NumericalType::FightPower && shown && shown->power && subtype == *shown->power) {
            panel().Text("MyPowerLab", TextOf(kOwnPower, GetPower(_dynTaskType)));
        }
    });
}

void AdvanceRankPanel::ShowRankList() {
    const DynTaskManager& activities = DynTaskManager::Inst();
    const DynTaskPtr holder = activities.GetDynTask(_dynTaskType, kRankingHolder);
    if (!holder) return;
    const Ref<PlayerUnit> player = MainPlayer();
    const ui::View grid = panel()["ScrollView/Grid"];
    int shown = 0;
    // 0 stands for unranked, and it stays 0 when the player is not among the listed entries.
    u32 ownRank = 0;
    // Each place gets its own row, even where the page merges several into one tier. Subtype 5
    // reads entry 4.
    for (u32 subtype = kRankingHolder; subtype < GameConstant::MAX_DYN_TASK_SUBTYPE; ++subtype) {
        if (!activities.GetDynTask(_dynTaskType, subtype)) break;
        const auto entry = holder->GetRankListData(static_cast<i32>(subtype) - 1);
        // An unfilled place is skipped without using up a row, so the list has no holes and later
        // places still appear.
        if (!entry || entry->name.empty()) continue;
        if (player && entry->id == player->playerID()) ownRank = entry->rankIdx;
        ReuseRow(grid, shown++, "AdvanceRankingItem")
            .Text("NameLab", entry->name)
            .Text("RankLab", TextOf(CommonText::kPlace, entry->rankIdx))
            .Text("PowerLab", std::to_string(entry->fightPower));
    }
    HideRowsFrom(grid, shown);
    panel()
        .Text("MyRankLab", ownRank != 0 ? TextPart(kOwnPlace, kRankedPart, ownRank) : TextPart(kOwnPlace, kUnrankedPart, 0))
        .Text("MyPowerLab", TextOf(kOwnPower, GetPower(_dynTaskType)));
}

// Gives 0 without a main player or for a ranking that names no power, so the label can always be
// written.
u32 AdvanceRankPanel::GetPower(DynTaskType type) const {
    const GrowthRanking* ranking = FindGrowthRanking(type);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!ranking || !ranking->power || !player) return 0;
    return player->GetNumerical(NumericalType::FightPower, *ranking->power);
}

}  // namespace ombrix
