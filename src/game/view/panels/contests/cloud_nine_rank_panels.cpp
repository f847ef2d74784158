/*
 * Draws two ranking panels from the single damage ranking that BattleManager holds. Each panel
 * sends its request through SceneManager and fills its rows when UpdateDamageRank fires; no
 * request here returns rows directly. Because both read the same kept list, the live panel empties
 * it before asking, and the tabbed panel checks that the kept list belongs to its current tab
 * before drawing. Both use the same row item, so each decides for itself whether the title mark
 * shows.
 */
#include "game/battle/battle_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/view/panels/contests/cloud_nine_panels.h"
#include "game/view/ui/panel_kit.h"
#include "host/ui/scroll_view.h"

namespace ombrix {
namespace {

constexpr TextId kScore{600};
constexpr TextId kOwnPlace{601};
constexpr TextId kPlaceRange{603};
constexpr TextId kOwnRank{865};

// What the climb's ranking request asks for, by its index.
constexpr u16 kLiveRanking = 1;
constexpr u16 kSingleRanking = 2;
constexpr u16 kWeekRanking = 3;

constexpr std::string_view kRowItem = "CloudNineRankItem";

/// The reward of a 1-based place from the bands of a ranking, which count places from 0; none for the unranked.
const DCDynamicEx* RewardOfPlace(DynamicDataType bands, u16 place) {
    // Place 0 has to be caught first: 0 - 1u would wrap to 4294967295 and be looked up as a place.
    // Place 1 looks up 0, and place 10 looks up 9.
    return place == 0 ? nullptr : PlayerManager::Inst().GetDynamicDataEx(bands, place - 1u);
}

/// One place: its number, the climber and the score, and the place's reward. A place without a reward keeps the
/// cells it had.
void ShowRankRow(Row row, const DamageRankData& entry) {
    row.Text("RankLab", TextOf(CommonText::kPlace, entry.index))
        .Text("NameLab", entry.name)
        .Text("ScoreLab", TextOf(kScore, entry.rankValue));
    if (const DCDynamicEx* reward = RewardOfPlace(DynamicDataType::CloudNineRankRewards, entry.index)) {
        GameHelper::ShowCapitalData(row["RewardGrid"], reward->firstCapitals);
    }
}

void ResetScroll(ui::View scroll) {
    if (const auto view = scroll.Find<ui::ScrollView>("")) view->ResetPosition();
}

}  // namespace

// The live ranking

void CloudNineRankPanel::OnStart(const Args&) {
    // Rows come only with the answer: the kept ranking may be another activity's.
    BattleManager::Inst().CleanDamageRankList();
    SceneManager::Inst().RequestDamageRank(SceneRuleType::CloudNine, kLiveRanking);
    // ShowSelfRankData comes second on purpose: both calls write OwnRankLab, so the own rank
    // record has the last word over the place found by name in the list.
    Listen<EventTypes::UpdateDamageRank>([this] {
        ShowRankList();
        ShowSelfRankData();
    });
    Listen<EventTypes::UpdateCloudNineTitle>(&CloudNineRankPanel::ShowRankList);
    // With the ranking just emptied, this gives the own rank label its unranked text until the
    // answer comes.
    ShowRankList();
}

void CloudNineRankPanel::ShowRankList() {
    const std::vector<DamageRankData>& list = BattleManager::Inst().GetDamageRankList();
    const Ref<PlayerUnit> player = MainPlayer();
    const u32 titleHolder = player ? player->CloudNineTitlePlayerID() : 0;
    const std::string ownName = player ? player->name() : std::string();

    // Filled while the rows are drawn, by comparing each climber's name with the player's. If no
    // row matches it stays empty, which reads as unranked.
    std::optional<u16> ownPlace;
    FillRows(panel()["ScrollView/Grid"], kRowItem, list, [&](Row row, const DamageRankData& entry) {
        ShowRankRow(row, entry);
        // A holder ID of 0 means that there is no holder, or no main player to ask; without the
        // first test a row with rankID 0 would get the mark.
        row.Show("TitleMark", titleHolder != 0 && entry.rankID == titleHolder);
        if (entry.name == ownName) ownPlace = entry.index;
    });
    panel().Text("OwnRankLab", TextOf(kOwnPlace, ownPlace ? std::to_string(*ownPlace) : TextOf(CommonText::kUnranked)));
}

void CloudNineRankPanel::ShowSelfRankData() {
    const u16 own = BattleManager::Inst().GetSelfDamageRankData().index;
    panel().Text("OwnRankLab",
                 TextOf(kOwnRank, own == 0 ? TextOf(CommonText::kUnranked) : TextOf(CommonText::kPlace, own)));
}

// The rankings of the last climb and of the week

void CloudNineRankedPanel::OnStart(const Args&) {
    _tabType = ClouldRankType::SingleRank;
    _tabs.Bind(panel()["TabGroup"], _tabType, [this] {
        // The tab is stored before the request, because RankingIndex derives the index to ask for
        // from _tabType.
        _tabType = _tabs.current();
        RequestRank();
    });
    Listen<EventTypes::UpdateDamageRank>(&CloudNineRankedPanel::UpdateDamageRank);
    RequestRank();
}

// Used both to send the request and to recognise its answer. The two must agree, or
// UpdateDamageRank would drop the answer to the panel's own request.
u16 CloudNineRankedPanel::RankingIndex() const {
    return _tabType == ClouldRankType::WeekRank ? kWeekRanking : kSingleRanking;
}

void CloudNineRankedPanel::RequestRank() const {
    SceneManager::Inst().RequestDamageRank(SceneRuleType::CloudNine, RankingIndex());
}

void CloudNineRankedPanel::UpdateDamageRank() {
    // The answer for the tab shown before may come after the switch: it is not this tab's ranking.
    if (!BattleManager::Inst().IsDamageRankOf(SceneRuleType::CloudNine, RankingIndex())) return;
    if (_tabType == ClouldRankType::WeekRank) {
        ShowWeekList();
    } else {
        ShowSingleList();
    }
    // Index 0 stands for unranked. The label is written after either list, so it follows the tab
    // that was just drawn.
    const u16 own = BattleManager::Inst().GetSelfDamageRankData().index;
    panel().Text("OwnRankLab", own == 0 ? TextOf(CommonText::kUnranked) : std::to_string(own));
}

void CloudNineRankedPanel::ShowSingleList() {
    const std::vector<DamageRankData>& list = BattleManager::Inst().GetDamageRankList();
    if (list.empty()) return;
    ResetScroll(panel()["ScrollView"]);
    FillRows(panel()["ScrollView/Grid"], kRowItem, list, [](Row row, const DamageRankData& entry) {
        ShowRankRow(row, entry);
        row.Hide("TitleMark");
    });
}

// Built from the reward bands rather than from the ranking, so places that nobody holds still show
// their rewards. Band numbers start at 1 and the walk ends at the first number missing from either
// table.
void CloudNineRankedPanel::ShowWeekList() {
    const std::vector<DamageRankData>& list = BattleManager::Inst().GetDamageRankList();
    const ui::View grid = panel()["ScrollView/Grid"];
    constexpr u16 kWeekBands = ToNumber(DynamicDataType::CloudNineWeekRankRewards);
    int filled = 0;
    for (u16 band = 1;; ++band) {
        const DCDynamic* row = DataConfigFactory::GetDynamic(kWeekBands, band);
        const DCDynamicEx* rowEx = DataConfigExtraFactory::GetDynamicEx(kWeekBands, band);
        if (!row || !rowEx) break;

        const Row line = ReuseRow(grid, filled++, kRowItem);
        line.Hide("TitleMark");
        // Bands count places from 0 and the labels from 1. A band with minValue 3 and maxValue 9
        // reads as places 4 to 10.
        const u32 first = row->minValue + 1u;
        if (row->minValue == row->maxValue) {
            // The band's one place, with whoever holds it this week.
            line.Text("RankLab", TextOf(CommonText::kPlace, first));
            // The band number doubles as the place here, which holds as long as the bands before
            // it cover one place each. With two climbers in the list, band 2 takes list[1] and
            // band 3 falls through to the placeholder text.
            if (list.size() >= band) {
                const DamageRankData& holder = list[band - 1];
                line.Text("NameLab", holder.name).Text("ScoreLab", TextOf(CommonText::kPlace, holder.rankValue));
            } else {
                line.Text("NameLab", TextOf(CommonText::kPlace, first)).Text("ScoreLab", "");
            }
        } else {
            const std::string range = TextOf(kPlaceRange, first, row->maxValue + 1u);
            line.Text("RankLab", range).Text("NameLab", range).Text("ScoreLab", TextPart(CommonText::kReachedTexts, 1));
        }
        GameHelper::ShowCapitalData(line["RewardGrid"], rowEx->firstCapitals);
    }
    // Rows are reused, so a longer earlier list would leave its tail visible. After 20 rows for
    // the last climb and 8 bands here, rows 8 to 19 are hidden.
    HideRowsFrom(grid, filled);
    ResetScroll(panel()["ScrollView"]);
}

}  // namespace ombrix
