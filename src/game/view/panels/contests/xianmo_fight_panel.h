#pragma once

#include <vector>

#include "engine/time/timer_manager.h"
#include "game/player/task_data.h"
#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct XianMoFightRecord;

/// The hub of the war of immortals and demons: both camps' scores, the player's camp, the best fighters with their
/// figures, the fights as they are reported, the day's score task and the war's fervour. A match is searched for by
/// hand, or by itself five seconds after the last one ended while automatic matching is on.
class XianMoFightPanel final : public OmbrixUIPanel<XianMoFightPanel> {
public:
    /// Seconds of the automatic countdown.
    static constexpr u32 kAutoSeconds = 5;

    /// The fervour shown for some stacks: a hundredth of the buff's value per stack, in whole numbers.
    static u32 BuffOf(u32 stacks, u32 value) { return static_cast<u32>(u64{stacks} * value / 100); }
    /// The line that reports a fight.
    static std::string RecordText(const XianMoFightRecord& record);

private:
    void OnStart(const Args& args) override;
    void Destroy() override;
    void OpenRanking();
    void OpenScoreRewards();

    void ShowOwnCamp();
    void UpdateCampScore(u32 redScore, u32 blueScore);
    void UpdateNumerical(NumericalType type, Subtype subType);
    void UpdateMatchStatus(MatchStatus status);

    // The automatic match
    void ShowAutoMatchTime();
    void UpdateAutoMatchTime();
    void RevertAutoTime();
    void OnAutoMatch();
    void OnMatch();

    void ShowRecords();
    void UpdateXianMoRecords(const XianMoFightRecord& record);
    void AddRecord(const XianMoFightRecord& record);
    void ShowReocrdItem(Row row, const XianMoFightRecord& record);
    /// Lays the rows out and scrolls back to the newest.
    void ShowNewestRecords();
    void UpdateRankPlayer();
    void DestroyModels();
    void UpdateTask(TaskEventType event, TaskType type, TaskSubType subType);
    void ShowTask();
    void OnGetTaskReward();
    void OnShowBuff();
    void HideBuff();

    std::vector<ModelPreview> _showModelList;
    bool _isAuto = false;
    u32 _autoTime = kAutoSeconds;
    TimerHandle _autoTimerObj;
    bool _isInMatch = false;
    TaskPtr _task;  // the one the task group claims; null when all are claimed
};

}  // namespace ombrix
