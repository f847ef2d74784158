#pragma once

#include "engine/time/timer_manager.h"
#include "game/types/player_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct ConfigCapital;

/// The summoning of spirit children: a single draw for diamonds (free while the day's free draw lasts), ten draws for
/// diamonds, and draws for coins up to a daily limit; with the featured children drifting by, the pools' previews and
/// the odds. No arguments.
class RecruitspiritPanel final : public OmbrixUIPanel<RecruitspiritPanel> {
public:
    /// What the coin summonings have left, never below 0.
    static i64 SummonsLeft();

private:
    void OnStart(const Args&) override;
    void Destroy() override;

    void ShowSkyGodHead();
    void MoveHeadItem();
    void ShowSkyGodComing();
    void ShowNormalSummon();
    void ShowNormalSummonCount();
    void ShowDiamondSummon();
    void ShowFirstRewards();
    void UpdateNumerical(NumericalType type, Subtype subType);
    void OnZhaoHuan(TreasureBtnType kind, const ConfigCapital& price);
    void OnOpenYuLan(TreasurePreviewTabType tab);
    void ShowProbability();
    void OnOpenTips(u16 monsterID);

    TimerHandle _timer;
};

}  // namespace ombrix
