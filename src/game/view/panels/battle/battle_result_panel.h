#pragma once

#include <memory>

#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/social_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class RecordData;

/// Shows how a battle ended and what it dropped, then returns the player to where such battles are started.
/// Arguments: whether it was won, the rule's type and index, and for a treasure map the rounds that it took.
class BattleResultPanel final : public OmbrixUIPanel<BattleResultPanel> {
private:
    void OnStart(const Args& args) override;
    ui::View ShowView(std::string_view group, std::string_view component, std::string_view button);
    void ShowTitle(const ui::View& page) const;
    void ShowAutoTime();

    void ShowCommonWinPanel();
    void InitCommonLosePanel();
    /// The defeat view as others may ask for it; the start step loads it itself.
    void ShowCommonLosePanel() { InitCommonLosePanel(); }
    bool ShowMailedRewards(const ui::View& grid) const;
    int CountStars() const;

    void ShowArenaWinPanel();
    void ShowArenaLosePanel();
    void ShowArenaStanding();
    void ShowRankGain(u32 places);
    void AddRecord(RecordType type, Subtype subType, const std::shared_ptr<RecordData>& record);
    void UpdateSelfRankData(RankListArea area, RankListType type);

    void ShowWangZheZhengBaPanel();

    // Leaving (battle_result_panel_exit.cpp)
    void OnClosePanel() override;
    void StopAutoChallengeOnLoss() const;
    void OpenRulePanel() const;

    bool _isWin = false;
    SceneRuleType _ruleType = SceneRuleType::Normal;
    u16 _ruleIdx = 0;
    u32 _extraValue = 0;
    u32 _exitTime = 5;  // seconds, one of which goes at once
    ui::View _confirmLabel;
    ui::View _arena;  // empty after any other battle
    u32 _arenaLastRank = 0;
};

}  // namespace ombrix
