/*
 * Serves two screens of a single post, the choice of its patrolling god and the raising of its
 * garrison, and the event's ranking. The post screens are told their post by its `NumericalType`,
 * send their change as a request and redraw when UpdateNumerical reports that type. The ranking
 * copies the list it receives into `_list` and draws both views from it, adding players up into
 * guilds on each draw. `_rankListType` ties its parts together and must be set before rows are
 * requested or shown.
 */
#include "game/view/panels/deity/guard_post_panels.h"

#include <algorithm>
#include <functional>

#include "game/player/item_container.h"
#include "game/player/player_unit.h"
#include "game/scene/monster_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/social/troops_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kNotOwned{557};
constexpr TextId kOwnValue{582};
constexpr TextId kOwnScore{584};

// Both values of a post live under its one `NumericalType`: the garrison's level under subtype 0,
// the patrolling god under subtype 1.
constexpr Subtype kGarrison{0};
constexpr Subtype kPatrol{1};
// The walk over the qualities stops here, so a god of a higher quality would not be listed.
constexpr u16 kTopQuality = 6;
constexpr u32 kPageRows = 20;
/// Places up to this one wear a medal.
constexpr u32 kMedals = 3;
// The colour index of places without a medal; medal rows use their position, 1 to 3, as the index.
constexpr int kPlainColor = 4;

constexpr ItemCellOptions kYield{.isShowName = false, .isShowCount = true, .isShowTips = true};

}  // namespace

// The sky god of a post.

void GuardGodSelectPanel::OnStart(const Args& args) {
    if (args.empty()) return Close();
    _numType = args.Get<NumericalType>(0);
    panel().OnClick("ConfirmBtn", this, [this] { OnConfirm(); });
    // The garrison level comes under the same type, so the subtype is tested as well: raising the
    // garrison does not rebuild this list.
    Listen<EventTypes::UpdateNumerical>([this](NumericalType type, Subtype subType) {
        if (type == _numType && subType == kPatrol) ShowPanelInfo();
    });
    ShowPanelInfo();
}

void GuardGodSelectPanel::ShowPanelInfo() {
    // The items are made anew, so no mark stays; the choice itself does.
    _selectItem = {};
    const auto& gods = MonsterManager::Inst().GetMonsterListByType(MonsterType::TianShen);
    const ui::View grid = panel()["ScrollView/Grid"];
    int row = 0;
    for (u16 quality = 0; quality <= kTopQuality; ++quality) {
        std::vector<u16> ids;
        for (const DCMonster* god : gods) {
            if (god->level == quality) ids.push_back(god->id);
        }
        if (ids.empty()) continue;
        const Row line = ReuseRow(grid, row++, "GodSelectItem");
        ClearRows(line["ItemGrid"]);
        for (const u16 id : ids) ShowPetItem(AddRow(line["ItemGrid"], "PetItem"), id);
    }
    // Lines left over from an earlier, longer draw are hidden, because the lines themselves are
    // reused.
    HideRowsFrom(grid, row);
}

void GuardGodSelectPanel::ShowPetItem(ui::View item, u16 id) {
    const DCMonster* god = DataConfigFactory::GetMonster(id);
    if (!god) return;
    const bool owned = MainNumerical(NumericalType::TianShenLevel, id) != 0;
    const auto quality = static_cast<EquipQuality>(god->level);
    item.Text("PetName", GameHelper::GetQualityText(god->name, quality, false))
        .Sprite("Icon", god->icon)
        .Sprite("", GameHelper::GetQualityRes(god->level, 0))
        .Hide("SelectImp");
    // Only the icon is switched by ownership. The click belongs to the whole item, so a god not
    // owned still reaches selectItem, which answers with the message.
    GameHelper::EnableControl(item["Icon"].node(), owned);
    item.OnClick(this, [this, item, id] { selectItem(item, id); });
}

void GuardGodSelectPanel::selectItem(ui::View item, u16 id) {
    const bool owned = MainNumerical(NumericalType::TianShenLevel, id) != 0;
    // Choosing again the god that is already marked changes nothing. After a redraw `_selectItem`
    // is empty while `_selectID` stays, so a click on the same god passes this test and marks its
    // new item.
    if (owned && !(id == _selectID && _selectItem)) {
        _selectID = id;
        if (_selectItem) _selectItem.Hide("SelectImp");
        item.Show("SelectImp");
        _selectItem = item;
    }
    // The item is a toggle, which flips before this runs: only the chosen one stays on.
    item.Checked("", false);
    // Clicking a god that is not owned leaves the earlier choice in place, so its toggle is
    // switched back on here.
    if (_selectItem) _selectItem.Checked("", true);
    if (!owned) AddBroadcast(TextOf(kNotOwned));
}

void GuardGodSelectPanel::OnConfirm() {
    // `_selectID` is set for owned gods only, so 0 means that no owned god has been picked since
    // the panel opened.
    if (_selectID == 0) return AddBroadcast(TextOf(kNotOwned));
    MainPlayer()->UpdateNumerical(_numType, kPatrol, _selectID);
}

// The garrison of a post.

void GuardUpgradePanel::OnStart(const Args& args) {
    if (args.empty()) return Close();
    _numType = args.Get<NumericalType>(0);
    panel().OnClick("UpgradeGroup/UpgradeBtn", this, [this] { UpgradeGuard(); });
    Listen<EventTypes::UpdateNumerical>([this](NumericalType type, Subtype) {
        if (type == _numType) ShowPanelInfo();
    });
    ShowPanelInfo();
}

void GuardUpgradePanel::ShowPanelInfo() {
    const u32 level = MainNumerical(_numType, kGarrison);
    // The plain row decides the name and whether a further level exists; the extended row holds
    // the incomes and materials. Without a plain row for the current level the panel stays as it
    // is.
    const DCNumerical* current = DataConfigFactory::GetNumerical(_numType, kGarrison, level);
    if (!current) return;
    const DCNumericalEx* currentEx = DataConfigExtraFactory::GetNumericalEx(_numType, kGarrison, level);
    const bool hasNext = DataConfigFactory::GetNumerical(_numType, kGarrison, level + 1) != nullptr;
    const DCNumericalEx* nextEx = DataConfigExtraFactory::GetNumericalEx(_numType, kGarrison, level + 1);

    panel().Text("TitleName", current->name + "Lv." + std::to_string(level)).Show("UpgradeGroup", hasNext);
    panel().Show("MaxGroup", !hasNext);
    const ConfigCapital* income = currentEx ? currentEx->incomes.GetCapital() : nullptr;
    // At the last level only the MaxGroup is filled; the upgrade group was hidden above.
    if (!hasNext) {
        if (income) GameHelper::ShowItemData(panel()["MaxGroup/MaxItem"], *income, kYield);
        panel().Show("MaxGroup/MaxItem", income != nullptr).Show("MaxGroup/MaxLevel");
        return;
    }

    // When the next level has no extended row, its cell repeats the current income. When it has
    // one without incomes, the result is null and the cell is hidden.
    const ConfigCapital* nextIncome = nextEx ? nextEx->incomes.GetCapital() : income;
    const ui::View group = panel()["UpgradeGroup"];
    if (income) GameHelper::ShowItemData(group["CurrentItem/IconItem"], *income, kYield);
    if (nextIncome) GameHelper::ShowItemData(group["NextItem/IconItem"], *nextIncome, kYield);
    group.Show("CurrentItem/IconItem", income != nullptr).Show("NextItem/IconItem", nextIncome != nullptr);
    // The level-up tests the next level's materials, so those are what it costs.
    const ConfigCapital* material = nextEx ? nextEx->materials.GetCapital() : nullptr;
    group.Show("ItemIcon", material != nullptr);
    if (material) ShowMaterial(group["ItemIcon"], group["ItemIcon/Label"], *material);
}

// Draws nothing; the listener set in OnStart redraws once the post's type is reported.
void GuardUpgradePanel::UpgradeGuard() { MainPlayer()->ExecNumericalOperator(_numType, kGarrison, 0, true); }

// The ranking.

void GuardRankPanel::OnStart(const Args&) {
    // Comes first because OnChangeTab reads the manager's list straight away and could otherwise
    // draw rows kept from earlier.
    RankListManager::Inst().ClearRankList();
    _weeks.Bind(panel()["TogglesGroup"], GuardRankWeekType::Week, [this] { OnChangeTab(); });
    _ranks.Bind(panel()["WeekRankGroup/GuardRankPanelComponent/Tabs"], GuardRankType::Troops,
                [this] { OnChangeRank(); });
    // Both listeners are in place before OnChangeTab sends its requests, so no reply is missed.
    Listen<EventTypes::UpdateRankList>(&GuardRankPanel::OnRankList);
    Listen<EventTypes::UpdateSelfRankData>([this](RankListArea area, RankListType type) {
        if (area == RankListArea::Server && type == _rankListType) ShowScore();
    });
    OnChangeTab();
}

RankListType GuardRankPanel::ListOf(GuardRankWeekType week) const {
    // The setting holds the list's number as text: "12" gives the list of value 12. An empty part
    // falls back to FightPower; other text must begin with a number, since std::stoul throws
    // otherwise.
    const std::string part = GameConstant::GetStr(ConstantType::GuardRankLists, ToNumber(week));
    return part.empty() ? RankListType::FightPower : static_cast<RankListType>(std::stoul(part));
}

void GuardRankPanel::RequestWeek(GuardRankWeekType week) {
    // A reference into the array, so that setting it marks the week. The request uses
    // `_rankListType`, which must already belong to `week`.
    bool& requested = _requested[ToNumber(week)];
    if (requested) return;
    requested = true;
    RankListManager::Inst().RequestRankListData(RankListArea::Server, _rankListType, 0, kPageRows);
    RankListManager::Inst().InquireRankList(RankListArea::Server, _rankListType);
}

void GuardRankPanel::OnChangeTab() {
    const GuardRankWeekType week = _weeks.current();
    // Set before the calls below: RequestWeek asks for this list, and OnRankList drops rows of any
    // other.
    _rankListType = ListOf(week);
    const ui::View page = panel()["WeekRankGroup/GuardRankPanelComponent"];
    page.Show("CurWeekGroup", week == GuardRankWeekType::Week)
        .Show("LastWeekGroup", week == GuardRankWeekType::LastWeek);
    RequestWeek(week);
    // Called directly because a week visited before is not requested again, so no event would draw
    // it. When the manager holds no rows yet, this empties `_list`, and the other week's rows do
    // not linger.
    OnRankList(RankListArea::Server, _rankListType);
    ShowScore();
}

void GuardRankPanel::OnChangeRank() {
    // Guilds and persons are two views of the same `_list`, so the switch needs no request.
    ShowRankList();
    ShowScore();
}

void GuardRankPanel::OnRankList(RankListArea area, RankListType type) {
    // A reply can arrive after the player has changed the week; rows of the list not on show are
    // ignored.
    if (area != RankListArea::Server || type != _rankListType) return;
    const RankList* rows = RankListManager::Inst().GetRankList(area, type);
    _list = rows ? *rows : RankList{};
    ShowRankList();
}

RankList GuardRankPanel::GuildRows(const RankList& players) {
    // The server ranks the event's players; a guild stands with what its members on the list have won together.
    RankList guilds;
    // New records are made for the guilds, so the players' entries stay as they were. Players of
    // guild A with 30, B with 50 and A with 25 give A 55 in place 1 and B 50 in place 2.
    for (const RankPtr& player : players) {
        // Players without a guild are left out, or they would all be added up under the empty
        // name.
        if (!player || player->troopsName.empty()) continue;
        const auto same = std::ranges::find(guilds, player->troopsName, &RankListData::troopsName);
        if (same != guilds.end()) {
            (*same)->extraLevel += player->extraLevel;
            continue;
        }
        guilds.push_back(std::make_shared<RankListData>(RankListData{.type = player->type,
                                                                     .name = player->troopsName,
                                                                     .troopsName = player->troopsName,
                                                                     .extraLevel = player->extraLevel}));
    }
    // Stable, so guilds with equal totals keep the order in which their first members stand on the
    // list.
    std::ranges::stable_sort(guilds, std::greater{}, &RankListData::extraLevel);
    // Places run on without gaps or sharing: two guilds with equal totals get different places.
    for (u32 place = 1; const RankPtr& guild : guilds) guild->rankIdx = place++;
    return guilds;
}

void GuardRankPanel::ShowRankList() {
    const ui::View page = panel()["WeekRankGroup/GuardRankPanelComponent"];
    const ui::View grid = page[_weeks.current() == GuardRankWeekType::Week ? "CurWeekGroup/ScrollView/Grid" : "LastWeekGroup/ScrollView/Grid"];
    const bool byGuild = _ranks.current() == GuardRankType::Troops;
    const Ref<PlayerUnit> player = MainPlayer();
    // The guild manager knows a guild founded or joined since the login, which the player's record does not.
    const TroopsPtr ownGuild = TroopsManager::Inst().GetMainTroopsData();
    const std::string guild = ownGuild ? ownGuild->troopsName : player->troopsName();
    u32 own = 0;
    int shown = 0;
    u32 position = 0;
    // Both branches give a list by value, which the loop keeps alive to its end.
    for (const RankPtr& entry : byGuild ? GuildRows(_list) : _list) {
        ++position;  // empty entries are counted all the same
        if (!entry) continue;
        // `shown` counts drawn rows and `position` counts entries. With an empty entry first, the
        // next one fills row 0 but has position 2, and with a medal it wears ImgRank2.
        const Row row = ReuseRow(grid, shown++, "itemRes");
        const bool medal = entry->rankIdx <= kMedals;
        if (medal) row.Sprite("RankIcon", "ImgRank" + std::to_string(position));
        const int color = medal ? static_cast<int>(position) : kPlainColor;
        GameHelper::SetTextColor(row["Name"].Find<ui::Label>(""), TextPart(CommonText::kRankColors, color),
                                 entry->name);
        row.Show("RankIcon", medal)
            .Show("RankLabel", !medal)
            .Text("RankLabel", TextOf(CommonText::kPlace, entry->rankIdx));
        row.Text("Score", std::to_string(entry->extraLevel));
        // A guildless player has no guild to find among the rows.
        const bool mine = byGuild ? !guild.empty() && entry->troopsName == guild
                                  : entry->id == player->playerID();
        if (mine) own = entry->extraLevel;
    }
    HideRowsFrom(grid, shown);
    // `own` stays 0 when no row matches, and 0 reads as unranked.
    page.Text("RankIndexLab",
              TextPart(kOwnValue, byGuild ? 0 : 1, own ? std::to_string(own) : TextOf(CommonText::kUnranked)));
}

void GuardRankPanel::ShowScore() {
    // The own record may still be missing, in which case the score reads 0; the listener calls
    // this again when it arrives.
    const RankPtr self = RankListManager::Inst().GetSelfRankData(RankListArea::Server, _rankListType);
    const bool byGuild = _ranks.current() == GuardRankType::Troops;
    panel()["WeekRankGroup/GuardRankPanelComponent"].Text(
        "ScoreLab", TextPart(kOwnScore, byGuild ? 0 : 1, self ? std::to_string(self->extraLevel) : "0"));
}

}  // namespace ombrix
