#pragma once

#include <memory>

#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/ui_enums.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

struct MatchPlanData;
struct PlayerHeadData;

/// The weekly tournament in an arena tab: the sign-up, the bracket of sixteen and the rounds drawn from it, with their records and bets, and once it
/// is over the champion and last week's final. The host loads "XianDaoHuiPanelComponent" and calls `Init` once.
class GameArenaComponent final : public UIComponent {
public:
    static void Describe(ClassBuilder<GameArenaComponent> type);

    void Init(AthleticsType arenaType);
    /// The sign-up view, then the bracket.
    void ShowXianDaoHui();

    /// The part of the stage text that a bracket of this many matches stands for.
    static u32 StageOf(size_t matches);

private:
    using MatchPtr = std::shared_ptr<MatchPlanData>;

    void ShowXianDaoHuiApply();
    void ShowEnterInfo();
    void ShowXianDaoHuiPlayerList();
    void ShowFinal(ui::View cells, const MatchPtr& final);
    void ShowMatchButtons(int index, const MatchPtr& match, size_t matches);
    /// Scrolls the bracket to the round drawn last.
    void RevealNewestRound(size_t matches);
    void UpdateNumerical(NumericalType type, Subtype subType);

    void OnSignUp();
    void OnOpenRecord(const MatchPtr& match);
    void OnOpenBet(const MatchPtr& match);
    void OnOpenReward();
    void OnOpenXianDaohuiMallPanel();
    void ShowTips();
    void OnGoToXianDaoHui();

    AthleticsType _curArenaType = AthleticsType::XianDaoHui;
    ModelPreview _showModel;
    ui::View _openGroup;
    ui::View _closeGroup;
    size_t _revealedMatches = 0;  ///< The bracket's size when it was last scrolled to its newest round.
};

}  // namespace ombrix
