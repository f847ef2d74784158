#pragma once

#include <vector>

#include "game/types/contest_records.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/social_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/countdown.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The hub of the competitive features, one tab each: the challenge ladder, the tournaments and the king contest.
/// Arguments: the `AreanTabType`, the ladder by default. Each tab's content is built the first time it shows.
class ArenaPanel final : public OmbrixUIPanel<ArenaPanel> {
public:
    /// The ladder's own rank, as the server has told it; 0 before it has.
    static u32 OwnArenaRank();
    /// Whether beating an opponent of this rank is a quick win: one ranked below the player, or any while the
    /// player's own rank is not known yet.
    static bool IsQuickWin(u32 ownRank, u32 opponentRank) { return ownRank < opponentRank; }
    /// The opponents by rank, the best first.
    static std::vector<DefierData> SortedByRank(std::vector<DefierData> opponents);
    /// Shown as a monster: a robot, which comes without a job or a sex.
    static bool IsMonster(const DefierData& opponent) {
        return opponent.sex == SexType::Max || opponent.job == JobType::Max;
    }

private:
    // The hub (arena_panel.cpp)

    void OnStart(const Args& args) override;
    /// Passes the tabs that are open; the others tell the player why.
    static bool CheckOpenFunc(AreanTabType tab, bool broadcast);
    void ShowTab();
    /// Each tournament tab loads its page once.
    void ShowTournament(ui::View group, AthleticsType type);
    void OnShowRules();
    void UpdateNumerical(NumericalType type, Subtype subType);

    // The challenge ladder (arena_panel_ladder.cpp)

    void InitArenaContent();
    void PlaceChallengeGuide();
    void ShowArenaTab();
    void ShowOwnPower();
    void UpdateDefierList(SceneRuleType ruleType);
    void ShowChallengePlayer();
    void ShowChallengeOpponent(Row slot, const DefierData& opponent);
    void ShowChallengeCount();
    void UpdateSelfRankData(RankListArea area, RankListType type);
    void OnChallenge(u32 playerID);
    void OnBuyChallenge();
    void DestroyModels();
    void OnOpenRanking();
    void OnOpenHistory();
    void OnOpenMall();

    // The king contest (arena_panel_king.cpp)

    void ShowKingChampionShip();
    void ShowKingChampionShipLadder();
    void ShowKingChampionCount();
    void ShowKingRecovery();
    void ShowOpenTime();
    void OnBuyKingCount();
    void OnStartMatch();
    void MatchStep();
    void StartMatchCountdown();
    void CancelMatch();

    TabBar<AreanTabType> _tabs;
    ui::View _arenaContent;  // empty until the ladder first shows
    std::vector<DefierData> _arenas;
    std::vector<ModelPreview> _arenaModelList;
    Countdown _timerObj{this};

    ui::View _kingContent;  // empty until the king contest first shows
    Countdown _kingCountTimer{this};
    bool _isInMatching = false;
    int _matchUpdateIndex = -1;
    u32 _matchTotalTime = 0;
    TimerHandle _matchTimerObj;
};

/// The player's past arena fights, the newest first.
class ArenaHistoryPanel final : public OmbrixUIPanel<ArenaHistoryPanel> {
public:
    /// Part of the rank-change text: climbed, held, or fell.
    static u32 RankChangeOf(u32 oldRank, u32 newRank) { return newRank < oldRank ? 0 : newRank == oldRank ? 1 : 2; }

private:
    void OnStart(const Args& args) override;
    void ShowHistory();
};

}  // namespace ombrix
