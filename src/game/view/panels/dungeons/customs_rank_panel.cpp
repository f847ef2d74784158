/*
 * Shows one server ranking in full, with the player's own place beside it. OnStart takes the
 * ranking's type from the arguments, draws what the manager already holds, then requests the list
 * and the player's own entry. The two update events lead back to the same drawing methods, which
 * ignore other areas and types. The arena differs from the other rankings throughout: it shows
 * reward icons where they show a number.
 */
#include "game/view/panels/dungeons/customs_rank_panel.h"

#include "game/player/player_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kTitles{3035};

constexpr RankListArea kArea = RankListArea::Server;
constexpr u32 kRows = 20;

/// The title part of each ranking that has one, and whether its value column is the arena's reward.
struct Heading {
    RankListType type;
    // An index into the parts of kTitles.
    u32 title;
};
constexpr Heading kHeadings[]{{RankListType::Arena, 0},
                              {RankListType::PassLevel, 1},
                              {RankListType::Tower, 2},
                              {RankListType::TianTing, 3},
                              {RankListType::XiangYaoChuMo, 4}};

bool IsArena(RankListType type) {
    return type == RankListType::Arena;
}

}  // namespace

void CustomsRankPanel::OnStart(const Args& args) {
    _rows = panel()["RankGroup/ScrollView/Grid"];
    // The rows stay hidden until ShowRankList has entries to put in them.
    _rows->SetActive(false);
    RankListManager::Inst().ClearRankList();
    // Without arguments the type keeps the value it already had.
    if (!args.empty()) _rankListType = args.Get<RankListType>(0);

    const auto heading = std::ranges::find(kHeadings, _rankListType, &Heading::type);
    // A ranking that is missing from kHeadings gets an empty title instead of reading past the end
    // of the array.
    panel()
        .Text("TitleLab", heading != std::end(kHeadings) ? TextPart(kTitles, heading->title) : std::string())
        .Text("RankGroup/Title/PassCount", TextPart(CommonText::kReachedTexts, IsArena(_rankListType) ? 1 : 0))
        .Show("MyMsg/RewardGrid", IsArena(_rankListType))
        .Show("MyMsg/MyRankCount", !IsArena(_rankListType));

    ShowRankList();
    UpdateSelfRankData(kArea, _rankListType);

    RankListManager::Inst().RequestRankListData(kArea, _rankListType, 0, kRows);
    RankListManager::Inst().InquireRankList(kArea, _rankListType);
    Listen<EventTypes::UpdateRankList>(&CustomsRankPanel::UpdateRankList);
    Listen<EventTypes::UpdateSelfRankData>(&CustomsRankPanel::UpdateSelfRankData);
}

void CustomsRankPanel::UpdateRankList(RankListArea area, RankListType type) {
    // Other views can ask for rankings too, so an update for another one must not cause a redraw
    // here.
    if (area == kArea && type == _rankListType) ShowRankList();
}

void CustomsRankPanel::ShowRankList() {
    const RankList* list = RankListManager::Inst().GetRankList(kArea, _rankListType);
    if (!list || list->empty()) return;
    _rows->SetActive(true);

    // Counts rows drawn, not places in the list: for an entry, a null and an entry, the second
    // entry lands in row 1. The rank shown comes from the data, so it is unaffected.
    int drawn = 0;
    for (const RankPtr& data : *list) {
        if (!data) continue;  // leaves no gap: the next row takes its place and stripe
        const Row row = ReuseRow(_rows, drawn, "CustomsRankItem");
        row.Show("Bg", drawn % 2 == 0)
            .Text("RankLevel", data->rankIdx)
            .Text("Name", data->name)
            .Text("Power", data->fightPower)
            .Show("RewardsGroup", IsArena(data->type))
            .Show("PassCount", !IsArena(data->type));
        if (IsArena(data->type)) {
            ShowArenaReward(row["RewardsGroup"], data->rankIdx);
        } else {
            row.Text("PassCount", data->extraLevel);
        }
        ++drawn;
    }
    // Rows are reused, so those left from a longer list have to be hidden.
    HideRowsFrom(_rows, drawn);
}

// Serves as event handler and as the first draw from OnStart, when the player's own entry may
// still be absent.
void CustomsRankPanel::UpdateSelfRankData(RankListArea area, RankListType type) {
    if (area != kArea || type != _rankListType) return;
    const RankPtr own = RankListManager::Inst().GetSelfRankData(kArea, _rankListType);
    const ui::View mine = panel()["MyMsg"];
    mine.Text("MyRankLevel/Value",
              own && own->rankIdx != 0 ? std::to_string(own->rankIdx) : TextOf(CommonText::kUnranked));
    if (!IsArena(_rankListType)) {
        mine.Text("MyRankCount/Value", own ? own->extraLevel : 0u);
    } else if (own) {
        ShowArenaReward(mine["RewardGrid"], own->rankIdx);
    }
}

// Fills the icons by position from the reward for this rank. With two capitals and three icons,
// the third icon is hidden.
void CustomsRankPanel::ShowArenaReward(ui::View icons, u32 rankIdx) {
    const DCDynamicEx* reward = PlayerManager::Inst().GetDynamicDataEx(DynamicDataType::ArenaDailyReward, rankIdx);
    if (!reward) return;
    ForEachRow(icons, [&](Row icon, int index) {
        const ConfigCapital* capital = reward->firstCapitals.GetCapital(index);
        icon->SetActive(capital != nullptr);
        if (!capital) return;
        icon.Sprite("", GameHelper::GetItemIcon(*capital, /*isSmall=*/true)).Text("Count", capital->count.value);
    });
}

}  // namespace ombrix
