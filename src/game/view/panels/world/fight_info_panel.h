#pragma once

#include "game/types/battle_enums.h"
#include "game/types/contest_records.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCDynamicEx;

/// One pairing of a tournament, with its fought rounds or its bets. Arguments: the shared `MatchPlanData`, a
/// `RecodBetOnType` and the tournament's `SceneRuleType`.
class FightInfoPanel final : public OmbrixUIPanel<FightInfoPanel> {
private:
    void OnStart(const Args& args) override;
    void OnClosePanel() override;

    void ShowPanelInfo();
    void ShowFighter(ui::View place, ui::View toggle, const PlayerHeadData& fighter);

    void ShowBetOn();
    void UpdateBetOn(std::shared_ptr<MatchPlanData> plan);
    void OnSelectPlayerOne() { _oneCamp = true; }
    void OnSelectPlayerTwo() { _oneCamp = false; }
    void OnBeton(int stake);
    void ShowRewardTips(const DCDynamicEx* stake);
    void CloseRewardTips();

    void ShowFightRecord();
    void OnLookFinghtRecord(int round);

    std::shared_ptr<MatchPlanData> _matchPlanData;
    SceneRuleType _sceneType{};
    bool _oneCamp = true;  // the bet goes on the first fighter
};

}  // namespace ombrix
