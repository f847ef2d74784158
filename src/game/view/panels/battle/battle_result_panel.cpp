/*
 * Shows the outcome of a battle and closes itself when a countdown runs out. OnStart stores the
 * outcome and the scene rule, then picks one view: WangZheZhengBa, arena or common, the last two
 * split by win and loss. ShowView loads the template and sets the label that the countdown writes
 * to, so it has to run before ShowAutoTime. Rewards come from the drop manager's list, and a
 * common win without drops falls back on mailed ones. In the arena, a fight record or new ranking
 * data can later correct the standing shown at first.
 */
#include "game/view/panels/battle/battle_result_panel.h"

#include "engine/core/string_extension.h"
#include "game/battle/drop_manager.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "game/player/record_data.h"
#include "game/social/mail_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/view/panels/contests/arena_panel.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kLeavingIn{401};
constexpr u16 kKingGrades = 130;  // in the UI table
constexpr u32 kWinningStreak = 6;

const DropManager::Gains& Drops() {
    return DropManager::Inst().GetDropBroadcasts();
}

// The count is signed, so a negative one lights no star instead of wrapping round and lighting
// them all.
void LightStars(const ui::View& stars, i64 lit) {
    ForEachRow(stars, [lit](Row star, int index) { GameHelper::EnableControl(star.node(), index < lit); });
}

void ShowFirst(const ui::View& list, i64 count) {
    ForEachRow(list, [count](Row row, int index) { row.Show("", index < count); });
}

void ShowFirstDrop(const ui::View& cell) {
    cell.Show("", !Drops().empty());
    if (Drops().empty()) return;
    const BroadcastCapitalData& drop = Drops().front();
    ConfigCapital capital;
    capital.type = drop.type();
    capital.subType = static_cast<u8>(drop.subType());
    capital.id = static_cast<u16>(drop.itemID());
    capital.count.value = SaturateCast<u32>(drop.count());
    GameHelper::ShowItemData(cell, capital, {.isShowName = true});
}

/// False when the tables do not have the grade.
bool ShowKingGrade(const ui::View& page) {
    const u32 stars = MainNumerical(NumericalType::MiscNumerical, MiscType::WangZheZhengBaStar);
    // The flag chooses between two results for the same stars: true gives the grade, which selects
    // the pictures, and false the stage, which selects the table row.
    const u32 grade = GameHelper::GetKingChampionshipStage(stars, true);
    const u32 stage = GameHelper::GetKingChampionshipStage(stars, false);
    const DCUiConfig* look = DataConfigFactory::GetUiConfig(kKingGrades, grade);
    const DCDynamic* row = DataConfigFactory::GetDynamic(DynamicDataType::WangZheZhengBaDatas, stage);
    if (!look || !row) return false;

    page.Sprite("LevelIcon", look->res)
        .Sprite("Level", Format("KingLevelFont{0}", grade))
        .Sprite("LevelCount", Format("KingLevelCount{0}{1}", grade, row->dataValue));

    const DCDynamic* below = DataConfigFactory::GetDynamic(DynamicDataType::WangZheZhengBaDatas, stage - 1);
    // The table holds the number of stars as text. Text that is not a number counts as zero and
    // hides the whole row of stars.
    ShowFirst(page["StarGrid"], StringExtension::TryParse<u32>(look->configs).value_or(0));
    // Stars are counted over all stages, so those up to the end of the stage below are taken off:
    // with 23 stars and a lower stage ending at 20, three light up. Without a row below, nothing
    // is taken off.
    LightStars(page["StarGrid"], i64{stars} - (below ? below->maxValue : 0));
    return true;
}

}  // namespace

void BattleResultPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _isWin = args.Get<bool>(0);
    _ruleType = args.Get<SceneRuleType>(1);
    _ruleIdx = args.Get<u16>(2);
    _extraValue = args.Get<u32>(3);
    // Without a table row for the rule there is no result to show, so the panel closes before a
    // view is loaded or a countdown started.
    if (!DataConfigFactory::GetSceneRule(_ruleType, _ruleIdx)) return OnClosePanel();
    if (!MainPlayer()) return;

    if (_ruleType == SceneRuleType::WangZheZhengBa) {
        ShowWangZheZhengBaPanel();
    } else if (_ruleType == SceneRuleType::Arena) {
        _isWin ? ShowArenaWinPanel() : ShowArenaLosePanel();
    } else {
        _isWin ? ShowCommonWinPanel() : InitCommonLosePanel();
    }
    // Has to follow the choice of view, because the first call already writes to _confirmLabel.
    ShowAutoTime();

    Listen<EventTypes::AddRecord>(&BattleResultPanel::AddRecord);
    Listen<EventTypes::UpdateSelfRankData>(&BattleResultPanel::UpdateSelfRankData);
}

// The template's groups start hidden, and one of them gets its view.
ui::View BattleResultPanel::ShowView(std::string_view group, std::string_view component, std::string_view button) {
    // The group itself is made visible here, and the component is loaded into it.
    const ui::View page = LoadPage(panel()[group].Show(""), component);
    page.OnClick(button, this, [this] { OnClosePanel(); });
    // Each view names its button differently, so the label is remembered here and the countdown
    // need not know which view is up.
    _confirmLabel = page[button]["Label"];
    return page;
}

void BattleResultPanel::ShowTitle(const ui::View& page) const {
    const std::string_view title = _isWin ? "ImgTiaoZhanChengGong" : "ImgTiaoZhanShiBai";
    page.Find<ui::Texture>("ObtainTitle")->SetTexture(GameResManager::Inst().LoadTexture(title, panelType()));
}

void BattleResultPanel::ShowAutoTime() {
    // The count drops before it is shown: starting from 5, the label first reads 4, and the panel
    // closes on the fourth repeat, when it reaches zero.
    if (--_exitTime == 0) return OnClosePanel();
    _confirmLabel.Text("", TextPart(kLeavingIn, _isWin ? 0 : 1, _exitTime));
    After(1000, &BattleResultPanel::ShowAutoTime);
}

void BattleResultPanel::ShowCommonWinPanel() {
    const ui::View page = ShowView("CommonWinGroup", "ResultWinPanelComponent", "ConfirmBtn");
    const ui::View grid = page["RewardsGroup/RewardsGrid"];
    bool hasSpoils = true;
    if (Drops().empty()) {
        // No drops does not mean no reward, as a full bag sends them by mail. The grid is hidden
        // only if there is no such mail either.
        hasSpoils = ShowMailedRewards(grid);
        grid.Show("", hasSpoils);
    } else {
        GameHelper::ShowCapitalData(grid, Drops(), {.isShowName = true});
    }
    // A win that brings nothing, such as a city war's attack, shows no heading over an empty well.
    page.Show("SpoilsTitle", hasSpoils).Show("RewardsGroup", hasSpoils);

    const bool hasStars = _ruleType == SceneRuleType::TreasureMap;
    page.Show("StarGroup", hasStars);
    if (hasStars) LightStars(page["StarGroup"], CountStars());
}

void BattleResultPanel::InitCommonLosePanel() {
    ShowView("CommonLoseGroup", "ResultLosePanelComponent", "ExitBtn");
}

// Drops that did not fit into the bag came by mail. The latest such mail of this rule is shown.
bool BattleResultPanel::ShowMailedRewards(const ui::View& grid) const {
    MailPtr latest;
    for (const MailPtr& mail : MailManager::Inst().GetMailListByTrigger(TriggerType::EquipBagFull)) {
        // The mail's value packs the rule type above bit 16 and the index into the lowest byte, so
        // 0x30007 means type 3, index 7. The loop goes on after a match, which leaves the last one
        // in the list.
        if (mail->value >> 16 == ToNumber(_ruleType) && (mail->value & 0xffu) == _ruleIdx) latest = mail;
    }
    if (!latest) return false;

    std::vector<const ConfigCapital*> rewards;
    for (const auto& attachment : latest->attachList) {
        // Empty attachments are skipped. The pointers belong to the mail, which `latest` keeps
        // hold of until they have been shown.
        if (attachment) rewards.push_back(attachment.get());
    }
    GameHelper::ShowCapitalData(grid, rewards, {.isShowName = true});
    return true;
}

// Fewer rounds are better, so the row's `maxValue` is the smaller of its two limits.
int BattleResultPanel::CountStars() const {
    const DCDynamic* limits = DataConfigFactory::GetDynamic(DynamicDataType::PassRuleStarCount, _ruleType);
    if (!limits) return 0;
    // With a maxValue of 5 and a minValue of 10, five rounds earn three stars, ten earn two and
    // eleven earn one. A rule without a row earns none.
    if (_extraValue <= limits->maxValue) return 3;
    return _extraValue <= limits->minValue ? 2 : 1;
}

void BattleResultPanel::ShowArenaWinPanel() {
    _arena = ShowView("ArenaWinGroup", "ArenaWinPanelComponent", "ConfirmBtn");
    ShowArenaStanding();
    // The rank is noted before the list is requested, so that UpdateSelfRankData has the old one
    // to compare with when the answer arrives.
    _arenaLastRank = ArenaPanel::OwnArenaRank();
    RankListManager::Inst().InquireRankList(RankListArea::Server, RankListType::Arena);
}

void BattleResultPanel::ShowArenaLosePanel() {
    // A loss uses the same component as a win, with the stars hidden and its own title set.
    _arena = ShowView("ArenaLoseGroup", "ArenaWinPanelComponent", "ConfirmBtn").Hide("StarGroup");
    ShowTitle(_arena);
    ShowArenaStanding();
}

void BattleResultPanel::ShowArenaStanding() {
    DropManager::Gains cells;
    for (const BroadcastCapitalData& drop : Drops()) {
        // Numerical drops with a subtype other than zero appear neither in the label nor in the
        // cells.
        if (drop.type() == CapitalType::Numerical && drop.subType() != 0) continue;
        const bool isBoundDiamonds =
            drop.type() == CapitalType::Money && drop.subType() == ToNumber(MoneyType::BindDiamond);
        // What counts as the rank prize depends on the outcome: after a win it is the bound
        // diamonds, whatever triggered them, and after a loss whatever the rank list triggered.
        // The prize goes into its own label, and the other drops go into the grid.
        const bool isRankPrize = _isWin ? isBoundDiamonds : drop.trigger() == TriggerType::ArenaRankList;
        if (isRankPrize) {
            _arena.Text("GetReward/Sprite/Label", drop.count());
        } else {
            cells.push_back(drop);
        }
    }
    GameHelper::ShowCapitalData(_arena["RewardsGrid"].Show("", !Drops().empty()), cells, {.isShowName = true});
    _arena.Text("HistoryHighRank/Sprite/Label", MainPlayer()->arenaHistoryRank())
        .Text("CurrentRank/Sprite/Label", ArenaPanel::OwnArenaRank());
}

void BattleResultPanel::ShowRankGain(u32 places) {
    // The two groups take the same place in turn, so showing the gain also hides the note for an
    // unchanged rank.
    _arena.Hide("UnAddGroup").Show("AddRankGroup").Text("AddRankGroup/RankCount", places);
}

void BattleResultPanel::AddRecord(RecordType type, Subtype, const std::shared_ptr<RecordData>& record) {
    const auto* fight = dynamic_cast<const ArenaRecordData*>(record.get());
    // The cast gives null for a missing record and for one of another class, so both end here.
    if (type != RecordType::Arena || !fight) return;
    // The record counts ranks from zero, so index 0 is shown as 1. Widening first keeps the
    // addition from overflowing.
    _arena.Text("CurrentRank/Sprite/Label", u64{fight->rankIdx} + 1)
        .Show("UnAddGroup", fight->rankIdx == fight->oldRankIdx)
        .Hide("AddRankGroup");
    // A smaller index is a better rank: going from 9 to 6 gains 3 places. The test also keeps the
    // unsigned subtraction from going below zero.
    if (fight->rankIdx < fight->oldRankIdx) ShowRankGain(fight->oldRankIdx - fight->rankIdx);
}

void BattleResultPanel::UpdateSelfRankData(RankListArea, RankListType type) {
    if (type != RankListType::Arena) return;
    const u32 rank = ArenaPanel::OwnArenaRank();
    _arena.Text("CurrentRank/Sprite/Label", rank);
    // As with the record, only an improvement is announced: an old rank of 20 and a new one of 15
    // show 5 places.
    if (rank < _arenaLastRank) ShowRankGain(_arenaLastRank - rank);
}

void BattleResultPanel::ShowWangZheZhengBaPanel() {
    const ui::View page = ShowView("WangZheResultGroup", "WangZheResultPanelComponent", "CloseBtn");
    ShowTitle(page);
    // Without the tables' data for the grade, the view keeps its title and its close button, and
    // the stars and rewards are not filled in.
    if (!ShowKingGrade(page)) return;

    const u32 streak = MainNumerical(NumericalType::MiscNumerical, MiscType::WangZheZhengBaKeepWin);
    // A win earns one star, or two from a streak of six: a streak of 5 shows one and a streak of 6
    // shows two. After a loss the whole group is hidden.
    ShowFirst(page["StarReward"].Show("", _isWin), streak >= kWinningStreak ? 2 : 1);
    // This view has a single reward cell, so only the first drop is shown, and the cell is hidden
    // when there is none.
    ShowFirstDrop(page["Rewards"]);
}

}  // namespace ombrix
