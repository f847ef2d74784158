/*
 * Lists the rewards of the mode given as argument, spread over tabs. The start binds the tab bar
 * and calls `ShowTab`, which also runs on each tab change, shows the tab's page and fills its list
 * while that is empty. Rewards come from the mode's scene rule or, for rankings, from `AddBands`,
 * which walks a table band by band. Where the rule is missing, the first tab shows only its
 * banner.
 */
#include "game/view/panels/rewards/reward_preview_panel.h"

#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

constexpr TextId kBossDrops{528};
constexpr TextId kBossKill{529};
constexpr TextId kRank{530};
constexpr TextId kCrossBossPrizes{532};
constexpr TextId kDamageRank{668};
constexpr TextId kOtherDamageRanks{669};
constexpr TextId kGuildRank{670};
constexpr TextId kTitles{3044};

/// In the order of the tabs.
constexpr std::array kLists{"PerviewRewardScrollView", "RankRewardScrollView", "DragonRewardScrollView"};

void AddRewards(ui::View list, std::string_view name, const OmbrixDataFunc& rewards) {
    GameHelper::ShowCapitalData(AddRow(list, "RewardPreviewItem").Text("Desc", name)["RewardGroup"], rewards);
}

/// One row for each band of a ranking's rewards.
void AddBands(ui::View list, DynamicDataType table, std::string (*name)(const DCDynamic&)) {
    // Bands are numbered from 1 without gaps, since the first missing number ends the list. The
    // extra table has to hold a row under the same number.
    for (u32 band = 1; const DCDynamic* row = DataConfigFactory::GetDynamic(table, band); ++band) {
        AddRewards(list, name(*row), DataConfigExtraFactory::GetDynamicEx(table, band)->firstCapitals);
    }
}

/// The tables count ranks from 0.
std::string Ranks(const DCDynamic& band) {
    // Limits of 0 and 0 read "1"; limits of 3 and 9 read "4-10".
    const int first = band.minValue + 1;
    return band.minValue == band.maxValue ? std::to_string(first) : Format("{0}-{1}", first, band.maxValue + 1);
}

const DCSceneRuleEx* RuleOf(SceneRuleType type) {
    return DataConfigExtraFactory::GetSceneRuleEx(type, 1);
}

}  // namespace

void RewardPreviewPanel::OnStart(const Args& args) {
    if (args.empty()) return;
    _type = args.Get<RewardPreviewType>(0);
    panel().Show("TogglesGroup/BtnDragon", _type == RewardPreviewType::TroopsWar);
    _tabs.Bind(panel()["TogglesGroup"], RewardPreviewTabType::Preview, [this] { ShowTab(); });
    ShowTab();
}

void RewardPreviewPanel::ShowTab() {
    const RewardPreviewTabType tab = _tabs.current();
    // The names must keep the order of the tab values, because the tab's number also picks the
    // list to fill below.
    _tabs.ShowPage(panel(), {kLists[0], kLists[1], kLists[2]});
    panel().Text("TitleLab", TextPart(kTitles, tab));

    const ui::View list = panel()[kLists[ToNumber(tab)]]["Grid"];
    // A built list is kept, so coming back to a tab does not add its rows twice. A list that
    // stayed empty is tried again at the next visit.
    if (list->childCount() != 0) return;
    switch (tab) {
        case RewardPreviewTabType::Preview: return ShowPreview(list);
        case RewardPreviewTabType::Rank: return ShowRanks(list);
        case RewardPreviewTabType::Dragon: return ShowDamageRanks(list);
    }
}

void RewardPreviewPanel::ShowPreview(ui::View list) const {
    const ui::View banner = panel()["TitleImg"];
    if (_type == RewardPreviewType::TroopsWar) {
        ShowTexture(banner, "ImgTroopsFightTitle", panelType());
        // The rule only decides whether there is a list; the rows themselves come from the score
        // table.
        if (!RuleOf(SceneRuleType::TroopsBattle)) return;
        AddBands(list, DynamicDataType::TroopsBattleTroopsScore,
                 [](const DCDynamic& band) { return TextOf(kGuildRank, Ranks(band)); });
    } else if (_type == RewardPreviewType::CrossBoss) {
        ShowTexture(banner, "ImgAcrossRewardBg", panelType());
        if (const DCSceneRuleEx* rule = RuleOf(SceneRuleType::CrossBoss)) {
            AddRewards(list, TextPart(kCrossBossPrizes, 0), rule->firstPassIncomes);
            AddRewards(list, TextPart(kCrossBossPrizes, 1), rule->hourIncomes);
        }
    } else if (_type == RewardPreviewType::TroopsBoss) {
        ShowTexture(banner, "ImgTroopsBossTitle", panelType());
        if (const DCSceneRuleEx* rule = RuleOf(SceneRuleType::TroopsBoss)) {
            AddRewards(list, TextOf(kBossDrops), rule->showDrops);
            AddRewards(list, TextOf(kBossKill), rule->firstPassIncomes);
        }
    }
}

void RewardPreviewPanel::ShowRanks(ui::View list) const {
    const bool isCross = _type == RewardPreviewType::CrossBoss;
    // Every type other than `CrossBoss` reads the guild boss table.
    AddBands(list, isCross ? DynamicDataType::CrossBossRankReward : DynamicDataType::TroopsBossRankReward,
             [](const DCDynamic& band) {
                 // A band with `useMax` takes in everyone else, so its own limits are not shown.
                 return band.useMax ? TextOf(CommonText::kAllOthers) : TextOf(kRank, Ranks(band));
             });
}

void RewardPreviewPanel::ShowDamageRanks(ui::View list) {
    // The rank is the band's subtype as it stands, without the 1 that `Ranks` adds.
    AddBands(list, DynamicDataType::TroopsBattleDamageRank, [](const DCDynamic& band) {
        return band.useMax ? TextOf(kOtherDamageRanks) : TextOf(kDamageRank, band.subtype);
    });
}

}  // namespace ombrix
