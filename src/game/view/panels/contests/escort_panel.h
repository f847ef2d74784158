#pragma once

#include <memory>

#include "engine/datacfg/config_data.h"
#include "engine/time/timer_manager.h"
#include "game/types/battle_enums.h"
#include "game/types/contest_records.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class EscortLootRecordData;

/// The daily escort, in three views: the carts on the road with the day's counts and the player's own run, the grades
/// with their rewards and the upgrades, and the history of the raids on the player's carts with their revenges.
class EscortPanel final : public OmbrixUIPanel<EscortPanel> {
public:
    static void Describe(ClassBuilder<EscortPanel> type);

    enum class View { Escort, Grade, History };

    /// The rows of the grade view, one per grade from the lowest.
    static constexpr int kGradeRows = 5;
    /// Units a cart travels per second.
    static constexpr int kSpeed = 54;

    /// The grade on show: the one the server has set, from 1 up to the last grade row.
    static int CurrentGrade();
    /// How far behind the lane's start a cart sets out, and the wait before the road is drawn again, in ms; 0 for
    /// none. `position` counts the carts drawn so far, `present` the rows already on the road, `spread` is 1 or 2.
    static int StartOffset(int position, int present, int spread) { return position < present ? 50 * position * spread : 0; }
    static u32 RebuildDelay(int offset) { return static_cast<u32>((offset + 800) / kSpeed) * 1000; }
    /// The row highlighted at tick `tick` of a roll that set out from row `from`, and whether the roll lands there.
    static int RollRow(int from, u32 tick) { return static_cast<int>((from + tick) % kGradeRows); }
    static bool RollLands(int from, u32 tick, int grade) { return tick >= 10 && RollRow(from, tick) == grade - 1; }

    // The handlers of the template's buttons.
    void OnOpenEscortRefresh();
    void OnUpgrade() { RequestUpgrade(false); }
    void OnOneKeyUpgrade() { RequestUpgrade(true); }
    void OnStartEscort();
    void OnOpenEscortHistory();
    /// The rules of the escort.
    void ShowExplinTips();

private:
    void OnStart(const Args& args) override;
    void Destroy() override;
    void OnClosePanel() override;

    void ShowView(View view);
    bool IsShown(View view) const;

    // The road (escort_panel.cpp)

    void ShowEscortPanel();
    void ShowLootsLeft();
    void ShowSelfEscortTime();
    void UpdateSelfEscortTime(u32 end);
    void ShowDoubleEscort();
    void ShowEscort();
    void AddEscort(const EscortData& data, int position);
    void UpdateEscortTime();
    void OnLoot(Ref<Node> row);
    void OnOpenEscortPanel();
    void OnOpenEscort();
    void OnFastComplete();
    /// Runs after the panel may have closed, so it needs none of it.
    static void OnConfirmFastComplete(const ConfigCapital& price);

    void OnEscortEvent(EscortEventType type, u32 playerID);
    void OnEscortComplete();
    void OnEscortCompleteReward();
    void OnUpdateNumerical(NumericalType type, Subtype subtype);
    void OnTimerGroup(u32 groupID);

    // The grades (escort_panel_grades.cpp)

    void OnConfirmEscort();
    void InitEscortCompletePanel();
    void ShowEscortSelectPanel();
    void ShowRemainingEscorts();
    void RequestUpgrade(bool oneKey);
    void SelectTimer();
    void Highlight(int row);
    void EnableGradeButtons(bool enable);

    // The history (escort_panel.cpp)

    void ShowRecords();
    void OnRevenge(int index, const std::shared_ptr<EscortLootRecordData>& record);

    View _view = View::Escort;
    int _curEscirt = 1;
    int _selectEscrit = 0;
    u32 _selectTimer = 0;
    TimerHandle _escortTimerObj;
    TimerHandle _selfEscortTimerObj;
    TimerHandle _showEscortTimerObj;
    TimerHandle _escortSelectTimerObj;
};

}  // namespace ombrix
