/*
 * Runs three panels on the one ranking that `BattleManager` holds. Each panel asks for its season
 * when it starts, draws what is already held and draws again on `UpdateDamageRank`. That event is
 * handled here without looking at a season, so a panel shows whichever ranking is held at that
 * moment. A player's star count passes through `StandingOf` to a stage and a grade, which select
 * the config rows and sprites.
 */
#include "game/view/panels/contests/king_panels.h"

#include "game/battle/battle_manager.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/types/battle_records.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kOwnPlace{564};
constexpr TextId kWins{561};
constexpr TextId kLastWins{920};
constexpr TextId kWorshipCaptions{888};

constexpr u16 kCurrentSeason = 1;
constexpr u16 kLastSeason = 2;
constexpr u16 kGradeConfigs = 130;
constexpr u16 kGradeRewards = 134;
// Places 1 to 3 have a sprite of their own; later ones are written as text.
constexpr int kSpritePlaces = 3;
// Base for the row names that sort the grade rewards, counted down by the grade.
constexpr u32 kFirstGradeName = 1000;
constexpr i32 kWorshippedBit = 1;

// The values are compared with the tab bar's current index, so their order has to match that of
// the toggles.
enum LastTab { kPlaceTab, kGradeTab };

// Returns nothing: the answer is picked up through `UpdateDamageRank`, and the list is then read
// from `BattleManager`.
void RequestRanking(u16 season) {
    SceneManager::Inst().RequestDamageRank(SceneRuleType::WangZheZhengBa, season);
}

struct Standing {
    u32 stage = 0;
    u32 grade = 0;
};

Standing StandingOf(u64 stars) {
    // Rankings carry the stars as a 64-bit value, while the lookups take 32 bits, so anything
    // above that range would be cut off.
    const auto count = static_cast<u32>(stars);
    return {GameHelper::GetKingChampionshipStage(count, false), GameHelper::GetKingChampionshipStage(count, true)};
}

/// The grade's icon and font, and the stage's number within it; nothing without the grade's row.
void ShowGrade(Row row, const Standing& standing, const DCDynamic& stage) {
    // For grade 3 and a stage row whose `dataValue` is 2, the sprites are `KingLevelFont3` and
    // `KingLevelCount32`. The grade and the number are joined without a separator, so the atlas
    // names must follow the same pattern.
    const DCUiConfig* grade = DataConfigFactory::GetUiConfig(kGradeConfigs, standing.grade);
    if (!grade) return;
    row.Sprite("GradeIcon", grade->res)
        .Sprite("GradeFont", Format("KingLevelFont{0}", standing.grade))
        .Sprite("StageCount", Format("KingLevelCount{0}{1}", standing.grade, stage.dataValue));
}

// Null for a stage without a row, so each caller has to check before it passes the row on to
// `ShowGrade`.
const DCDynamic* StageRow(u32 stage) {
    return DataConfigFactory::GetDynamic(DynamicDataType::WangZheZhengBaDatas, stage);
}

void ShowPlace(Row row, int place, bool sprite) {
    // Both widgets are set each time, so a row never shows the sprite and the text together.
    row.Show("PlaceSprite", sprite).Show("PlaceLab", !sprite);
    if (sprite) {
        row.Sprite("PlaceSprite", Format("Group{0}", place));
    } else {
        row.Text("PlaceLab", TextOf(CommonText::kPlace, place));
    }
}

/// The player's own row below either ranking.
void ShowOwnRow(ui::View own) {
    const DamageRankData& self = BattleManager::Inst().GetSelfDamageRankData();
    // Index 0 means that the player is not in the ranking; real places start at 1.
    own.Text("PlaceLab", self.index != 0 ? TextOf(kOwnPlace, self.index) : TextOf(CommonText::kUnranked))
        .Text("WinLab", TextOf(kWins, self.attach));
    const Standing standing = StandingOf(self.rankValue);
    // Without a stage row the place and the wins are still written, and the grade sprites stay as
    // they were.
    if (const DCDynamic* stage = StageRow(standing.stage)) ShowGrade(own, standing, *stage);
}

}  // namespace

void KingRankingPanel::OnStart(const Args&) {
    RankListManager::Inst().ClearRankList();
    RequestRanking(kCurrentSeason);
    // The same method serves the first drawing and each answer, so it has to cope with an empty
    // list and with rows left from before.
    Listen<EventTypes::UpdateDamageRank>([this] { ShowRanking(); });
    ShowRanking();
}

void KingRankingPanel::ShowRanking() {
    ShowOwnRow(panel()["OwnGroup"]);
    const std::vector<DamageRankData>& ranking = BattleManager::Inst().GetDamageRankList();
    const ui::View grid = panel()["ScrollView/Grid"];
    grid.Show("", !ranking.empty());
    // An empty ranking leaves the old rows in place under the hidden grid; they are cleared when a
    // filled one arrives.
    if (ranking.empty()) return;
    ClearRows(grid);
    // The place is counted from the order of the list, not read from the entries, so the list has
    // to arrive sorted.
    int place = 0;
    for (const DamageRankData& entry : ranking) {
        ++place;
        const Row row = AddRow(grid, "KingRankItem");
        ShowPlace(row, place, place <= kSpritePlaces);
        const Standing standing = StandingOf(entry.rankValue);
        const DCDynamic* stage = StageRow(standing.stage);
        if (!stage) break;
        ShowGrade(row, standing, *stage);
        row.Text("NameLab", entry.name).Text("WinLab", entry.attach);
    }
}

void KingLastRankingPanel::OnStart(const Args&) {
    // Asked once: the place rewards show whatever arrives, and an empty answer is not asked for again.
    RequestRanking(kLastSeason);
    // The callback reads the current tab from `_tabs`, so switching a tab and receiving a ranking
    // go through the same redraw.
    _tabs.Bind(panel()["TogglesGroup"], kPlaceTab, [this] { ShowTab(); });
    Listen<EventTypes::UpdateDamageRank>([this] { ShowTab(); });
    ShowTab();
}

void KingLastRankingPanel::ShowTab() {
    const int tab = _tabs.current();
    panel().Show("PlaceGroup", tab == kPlaceTab).Show("GradeGroup", tab == kGradeTab);
    if (tab == kPlaceTab) {
        // The place rows depend on the ranking and are rebuilt on each redraw, whereas the grade
        // rows come from config alone and are built once.
        ShowPlaceRewards();
    } else {
        ShowGradeRewards();
    }
    ShowOwnRow(panel()["OwnGroup"]);
}

void KingLastRankingPanel::ShowPlaceRewards() {
    const ui::View grid = panel()["PlaceGroup/ScrollView/Grid"];
    const std::vector<DamageRankData>& ranking = BattleManager::Inst().GetDamageRankList();
    ClearRows(grid);
    grid.Show("", !ranking.empty());
    // Stops at the fifth place or at the end of a shorter ranking: three entries give three rows.
    for (int i = 0; i < kPlaces && static_cast<size_t>(i) < ranking.size(); ++i) {
        const DamageRankData& entry = ranking[i];
        const Row row = AddRow(grid, "SubjoinItem");
        // The number comes from the entry itself, but whether it is a sprite depends on the
        // position in the list. The two agree as long as the list is in order of `index`.
        ShowPlace(row, entry.index, i < kSpritePlaces);
        const Standing standing = StandingOf(entry.rankValue);
        const DCDynamic* stage = StageRow(standing.stage);
        // The reward rows are keyed from 1, so the entry at position 0 reads row 1.
        const DCDynamicEx* extra =
            DataConfigExtraFactory::GetDynamicEx(ToNumber(DynamicDataType::WangZheZhengBaOhterRewards), i + 1);
        // If either row is missing, this entry shows its place and nothing more, and the later
        // ones are still drawn.
        if (!stage || !extra) continue;
        ShowGrade(row, standing, *stage);
        row.Text("NameLab", entry.name).Text("WinLab", TextOf(kLastWins, entry.attach));
        if (const ConfigCapital* reward = extra->firstCapitals.GetCapital()) {
            GameHelper::ShowItemData(row["RewardCell"], *reward);
        }
    }
}

void KingLastRankingPanel::ShowGradeRewards() {
    // `exchange` returns the old value, so the first call passes and sets the flag, and later
    // calls leave here.
    if (std::exchange(_gradesBuilt, true)) return;
    const ui::View grid = panel()["GradeGroup/ScrollView/Grid"];
    ClearRows(grid);
    // The number of grades is not stored anywhere: the loop ends at the first grade without a
    // reward row, so the rows must run from 1 without a gap.
    for (u32 grade = 1; const DCUiConfig* rewards = DataConfigFactory::GetUiConfig(kGradeRewards, grade); ++grade) {
        Row row = AddRow(grid, "KingRankRewardItem");
        // Sorting by name puts the highest grade first: grade 1 becomes 999 and grade 12 becomes
        // 988. This holds while the names have three digits, that is up to grade 900.
        row->SetName(std::to_string(kFirstGradeName - grade));
        const OmbrixDataFunc reward = OmbrixDataFunc::FromText(rewards->res);
        if (const ConfigCapital* first = reward.GetCapital()) {
            GameHelper::ShowItemData(row["RewardCell"], *first, {.isShowCount = false});
        }
        if (const DCUiConfig* icon = DataConfigFactory::GetUiConfig(kGradeConfigs, grade)) row.Sprite("GradeIcon", icon->res);
        row.Sprite("GradeFont", Format("KingLevelFont{0}", grade));
    }
    if (const auto table = grid.Find<ui::Grid>("")) {
        // The sort mode has to be set before `Reposition`, which lays the rows out by it.
        table->SetSortByName(true);
        table->Reposition();
    }
}

void KingWorshipPanel::OnStart(const Args&) {
    RequestRanking(kLastSeason);
    Listen<EventTypes::UpdateNumerical>(&KingWorshipPanel::UpdateNumerical);
    OnClick("Panel/WorshipBtn", &KingWorshipPanel::OnWorship);
    // The ranking asked for above usually comes after the panel opens: the button and the strongest follow it.
    Listen<EventTypes::UpdateDamageRank>([this] { ShowStrongest(); });
    // `ShowWorship` sets the reward and the button's state, and `ShowStrongest` the model. Both
    // work from the held ranking until the answer comes.
    ShowWorship();
    ShowStrongest();
}

void KingWorshipPanel::ShowWorship() {
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(SceneRuleType::WangZheZhengBa, 1);
    const ConfigCapital* reward = rule ? rule->firstPassIncomes.GetCapital() : nullptr;
    // Without a reward the cell, the caption and the enabled state stay as they are;
    // `ShowStrongest` still decides whether the button shows.
    if (!reward) return;
    GameHelper::ShowItemData(panel()["RewardCell"], *reward);
    panel().Show("WorshipBtn", !BattleManager::Inst().GetDamageRankList().empty());
    ShowWorshipState();
}

void KingWorshipPanel::ShowWorshipState() {
    // The worship is a single bit in a mask, so the value must be tested by bit and not compared
    // as a whole.
    const bool worshipped =
        GameHelper::BitOne(MainNumerical(NumericalType::NumericalMask, NumericalMaskSubType::WorshipReward), kWorshippedBit);
    GameHelper::EnableControl(panel()["WorshipBtn"].node(), !worshipped);
    // The flag doubles as the part number: false picks caption 0, and true picks caption 1.
    panel().Text("WorshipBtn", TextPart(kWorshipCaptions, worshipped));
}

void KingWorshipPanel::OnWorship() {
    // Read afresh on the click, so a second click after the bit is set sends nothing, whatever the
    // button looks like.
    const bool worshipped =
        GameHelper::BitOne(MainNumerical(NumericalType::NumericalMask, NumericalMaskSubType::WorshipReward), kWorshippedBit);
    if (const Ref<PlayerUnit> player = MainPlayer(); player && !worshipped) {
        player->UpdateNumerical(NumericalType::NumericalMask, NumericalMaskSubType::WorshipReward, 1);
    }
}

void KingWorshipPanel::UpdateNumerical(NumericalType type, Subtype subType) {
    // A change of the mask redraws only the button; the ranking and the model do not depend on it.
    if (type == NumericalType::NumericalMask && subType == NumericalMaskSubType::WorshipReward) ShowWorshipState();
}

void KingWorshipPanel::ShowStrongest() {
    const std::vector<DamageRankData>& ranking = BattleManager::Inst().GetDamageRankList();
    // Set before the checks below, so the button disappears with an empty ranking even though the
    // model and name are left alone.
    panel().Show("WorshipBtn", !ranking.empty());
    const Ref<PlayerUnit> player = MainPlayer();
    if (ranking.empty() || !player) return;
    // Every ranking answer replaces the strongest shown before.
    if (!_strongest.holder()) _strongest = ModelPreview(panel()["ModelStage/ModelShow"]);
    _strongest.Show(player->CreateShowModel(_strongest.holder(), ranking.front().job, ranking.front().sex, -1, -1, -1, 0));
    panel().Text("NameLab", ranking.front().name);
}

}  // namespace ombrix
