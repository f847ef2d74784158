#pragma once

#include <optional>

#include "game/player/task_data.h"
#include "game/types/contest_records.h"
#include "game/types/tab_enums.h"
#include "game/types/task_enums.h"
#include "game/view/ui/countdown.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCSceneRule;

/// The Nine Heavens scene display: the floor on the mini map, the time left, the activity's next daily task, and the
/// ways to the ranking, the rules, the automatic climb and out. It reads its floor once, when it starts. No arguments.
class CloudScenePanel final : public OmbrixUIPanel<CloudScenePanel> {
public:
    static void Describe(ClassBuilder<CloudScenePanel> type);

    void OnExit();
    void OnAutoChallenge();
    void OnShowRankPanel();
    void OnShowTips();
    void GetTaskRewwaard();

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void InitPanel();
    void EnterScene();
    void ShowNineCloudTask();
    void UpdateTime(u32 secondsLeft);
    void UpdateMainChatSize();
    void ShowAutoMark();

    const DCSceneRule* _sceneCfg = nullptr;
    Countdown _timerObj{this};
    TaskPtr _task;
};

/// The live ranking of the running climb, with each place's reward and the holder of the title. No arguments.
class CloudNineRankPanel final : public OmbrixUIPanel<CloudNineRankPanel> {
private:
    void OnStart(const Args& args) override;

    void ShowRankList();
    void ShowSelfRankData();
};

/// The climb's rankings of the last climb and of the week, with their rewards. No arguments.
class CloudNineRankedPanel final : public OmbrixUIPanel<CloudNineRankedPanel> {
private:
    void OnStart(const Args& args) override;

    u16 RankingIndex() const;
    void RequestRank() const;
    void UpdateDamageRank();
    void ShowSingleList();
    void ShowWeekList();

    TabBar<ClouldRankType> _tabs;
    ClouldRankType _tabType = ClouldRankType::SingleRank;
};

/// The climb is over: who came out on top, and the player's ranking reward. Closing it leaves the scene.
/// Argument: the `DefierData` of the winner.
class CloudResultPanel final : public OmbrixUIPanel<CloudResultPanel> {
private:
    void OnStart(const Args& args) override;
    void OnClosePanel() override;
    void Destroy() override;

    void ShowRewards();

    std::optional<DefierData> _defierData;
    ModelPreview _showModel;
};

}  // namespace ombrix
