#pragma once

#include <array>
#include <set>

#include "game/social/rank_list_manager.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The server's leaderboards, one tab per kind: the first three on pedestals, the first in a banner, the rest in pages
/// of eight, the player's own place, and worship. Optional args[0]: the `RankListType` to open on.
class RankingPanel final : public OmbrixUIPanel<RankingPanel> {
public:
    static void Describe(ClassBuilder<RankingPanel> type);

    /// Requests the current kind, then draws it and the own line.
    void ShowTab();
    void OnSelectNextPage();
    void OnSelectLastPage();

private:
    static constexpr int kPedestals = 3;

    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitRankTypeBtn();
    static bool OpenFunction(RankListType type);
    void RequestRankList();
    void OnChangeTab();

    void ShowRank();
    void ShowRankList();
    void ShowPlayer(const RankListData& entry);
    void ClearPedestal(int slot);
    void ShowOwnInfo();
    void ShowWorshipPrompt();
    void OnWorship();

    void UpdateRankList(RankListArea area, RankListType type);
    void UpdateOtherRankData(RankListArea area, RankListType type);
    void UpdateNumerical(NumericalType type, Subtype subType);

    ui::View Pedestal(int slot) const;

    TabBar<RankListType> _tabs;
    RankListType _tabType = RankListType::FightPower;
    RankListArea _area = RankListArea::Server;
    RankList _list;  // a copy, since another panel may empty the manager's cache
    std::set<RankListType> _requested;  // this opening's requests; a second answer would add its rows again
    int _curPage = 1;
    int _totalPage = 50;
    u32 _requestCountOnce = 200;
    std::array<ModelPreview, kPedestals> _showModels;
    std::array<ModelPreview, kPedestals> _showModels2;
    std::array<ModelPreview, kPedestals> _showEffects;
};

}  // namespace ombrix
