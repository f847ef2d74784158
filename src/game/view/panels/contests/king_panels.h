#pragma once

#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DamageRankData;

/// The king contest's current season: the ranking and the player's own place.
class KingRankingPanel final : public OmbrixUIPanel<KingRankingPanel> {
private:
    void OnStart(const Args& args) override;
    void ShowRanking();
};

/// Last season of the king contest: the top five with their extra rewards, and the reward of each grade.
class KingLastRankingPanel final : public OmbrixUIPanel<KingLastRankingPanel> {
public:
    /// Top places shown with their extra rewards.
    static constexpr int kPlaces = 5;

private:
    void OnStart(const Args& args) override;
    void ShowTab();
    void ShowPlaceRewards();
    void ShowGradeRewards();

    TabBar<int> _tabs;
    bool _gradesBuilt = false;
};

/// The daily worship of last season's strongest player.
class KingWorshipPanel final : public OmbrixUIPanel<KingWorshipPanel> {
private:
    void OnStart(const Args& args) override;
    void ShowWorship();
    void ShowWorshipState();
    void OnWorship();
    void UpdateNumerical(NumericalType type, Subtype subType);
    /// The button follows the held ranking; its first entry, the strongest, stands in the preview.
    void ShowStrongest();

    ModelPreview _strongest;
};

}  // namespace ombrix
