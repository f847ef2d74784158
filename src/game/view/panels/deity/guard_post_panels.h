#pragma once

#include <vector>

#include "game/social/rank_list_manager.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

// The small screens of the cloud-guarding event, each serving one of its four posts, and its weekly ranking.
namespace ombrix {

/// Chooses the sky god that patrols a post. Arguments: the post's `NumericalType`; without it the panel closes.
class GuardGodSelectPanel final : public OmbrixUIPanel<GuardGodSelectPanel> {
private:
    void OnStart(const Args& args) override;
    void ShowPanelInfo();
    void ShowPetItem(ui::View item, u16 id);
    void selectItem(ui::View item, u16 id);
    void OnConfirm();

    NumericalType _numType = NumericalType::GuardingCloud1;
    u32 _selectID = 0;  // 0 = none chosen
    ui::View _selectItem;
};

/// A post's garrison level, what it yields now and at the next level, and its level-up. Arguments: the post's
/// `NumericalType`; without it the panel closes.
class GuardUpgradePanel final : public OmbrixUIPanel<GuardUpgradePanel> {
private:
    void OnStart(const Args& args) override;
    void ShowPanelInfo();
    void UpgradeGuard();

    NumericalType _numType = NumericalType::GuardingCloud1;
};

/// The event's weekly ranking of the server, by guild or by person, this week or last week.
class GuardRankPanel final : public OmbrixUIPanel<GuardRankPanel> {
private:
    void OnStart(const Args& args) override;
    /// The list of the week on show; the rows of either week are requested once per opening.
    RankListType ListOf(GuardRankWeekType week) const;
    void RequestWeek(GuardRankWeekType week);
    void OnChangeTab();
    void OnChangeRank();
    void OnRankList(RankListArea area, RankListType type);
    /// The guilds of the players on the list, each with its members' points together, the most first.
    static RankList GuildRows(const RankList& players);
    void ShowRankList();
    void ShowScore();

    TabBar<GuardRankWeekType> _weeks;
    TabBar<GuardRankType> _ranks;
    RankListType _rankListType = RankListType::FightPower;
    bool _requested[2]{};
    RankList _list;
};

}  // namespace ombrix
