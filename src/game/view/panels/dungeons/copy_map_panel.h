#pragma once

#include <array>

#include "engine/time/timer_manager.h"
#include "game/player/task_data.h"
#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/social_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/task_enums.h"
#include "game/types/text_id.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

struct DCSceneRule;

namespace ui {
class Toggle;
}

/// The dungeon hall: material dungeons, the treasure map, the pagoda, the heaven trial and the demon hunt (one page for
/// both), and the constellation realm. Arguments: the `CopyMapTabType`, then the level that was just played.
///
/// The pages of tabs 1 to 5 are loaded on their first showing and kept. Each automatic challenge counts down in
/// one-shot timers, and only while its own tab is shown: showing any tab stops every count.
class CopyMapPanel final : public OmbrixUIPanel<CopyMapPanel> {
public:
    static void Describe(ClassBuilder<CopyMapPanel> type);

private:
    // The frame and the material dungeons (copy_map_panel.cpp)

    void OnStart(const Args& args) override;
    void Destroy() override;
    void OnClosePanel() override;

    bool CheckOpenFunc(CopyMapTabType tab, bool notice) const;
    void ShowTab();
    void RemoveTimers();
    void AddGuides();
    bool IsShown(CopyMapTabType tab) const { return _tabs.current() == tab; }

    void UpdateNumerical(NumericalType type, Subtype subType);
    void UpdateMoney(MoneyType type);
    void RefillMaterialRows();
    void OnEnterBattle(SceneRuleType type, u16 index);
    void SuccessTaskReward(u32 taskID);

    void InitMatericalCopyMapPanel();
    void ShowMaterialCopymapPanel();
    void ShowMaterialCopymapItem(Row row, u16 index);
    void OnChallenge(u16 index);
    void OnOpenMaterialMallPanel();
    void OnOpenRewardPanel(const TaskPtr& task);

    /// One of the three level models of the pagoda and the trials, under the holder of its row.
    void ShowListModel(size_t slot, NodeRef holder, u32 monsterID);
    static u32 Misc(MiscType type);

    /// A second of a page's automatic challenge: counts `seconds` down on `label` in part `counting` of `texts`, and
    /// at zero shows the other part and runs `challenge`. Nothing once the count is out or without the label.
    using Step = void (CopyMapPanel::*)();
    static constexpr u32 kAutoStepMs = 1000;
    void StepAutoChallenge(TimerHandle& timer, u32& seconds, ui::View label, TextId texts, u32 counting, Step again,
                           Step challenge);

    // The treasure map (copy_map_panel_treasure.cpp)

    void InitCangbaotuPanel();
    void ShowTreasurePanel();
    void ShowTreasureMap();
    void ShowTreasurePreRewards();
    void ShowTreasureStarRewards();
    void ShowTreasureCurLevelRewards();
    void OnSelectTreasureBox(Row box);
    void SelectTreasureBox(Row box);
    void OnChallengeTreasure();
    void OnSelectLeftTreasure();
    void OnSelectRightTreasure();
    void OnOneKeyChallengeTreasure();
    void OnGetTreasureAllStarRewards();
    void OnGetTreasureStarReward(Ref<Node> control);
    /// Whether some chapter from the first on has a star reward that waits to be claimed.
    static bool IsCompletRewardBox();
    /// Whether a chapter has a claimable star reward among its first `boxes` ones.
    static bool HasStarRewardToClaim(u32 chapter, size_t boxes);
    void ShowTreasureAutoChallenge();
    void ShowTreasureAutoTime();
    void OnAutoChallengeTreasure();
    void OnShowRuleTips();

    // The pagoda, and the ranking beside the climbs (copy_map_panel_pagoda.cpp)

    void InitLinglongBaotaPanel();
    void ShowLinglongBaotaPanel();
    void OnBaoTaChallenge();
    void ShowBaoTaAutoChallenge();
    void ShowBaoTaAutoTime();
    void OnBaoTaAutoChallenge();
    void OnOpenRankPanel();
    void OnOpenBaoTaMall();
    void RequestRankList();
    void ShowRankGroup(NodeRef holder);
    void UpdateRankList(RankListArea area, RankListType type);

    // The heaven trial and the demon hunt (copy_map_panel_trial.cpp)

    void InitYongchuangTianyaPanel();
    void ShowYongChuangTianYa();
    void ShowChallengeInfo();
    void ShowReward();
    void ShowRewardGroup();
    void LastPageTask();
    void NextPageTask();
    const TaskList& RewardBoxTasks() const;
    void OnXiangYaoChallenge();
    void OnOneKeySweap();
    void ShowAutoChallenge();
    void ShowAutoChallengeTime();
    void OnAutoChallenge();
    void OnOpenChuMoMallPanel();
    void TrialTaskRewarded(u32 taskID);

    // The constellation realm (copy_map_panel_constellation.cpp)

    void InitXingxiuHuanjingPanel();
    void ShowXingXiuHuanJingPanel();
    /// The boss to fight next, else the last one; null for an empty realm.
    const DCSceneRule* CurrentXingXiuRule() const;
    void ShowBossHp();
    void ShowXingXiuChallengeInfo();
    /// Challenges left today, never below 0.
    u32 XingXiuChallengesLeft() const;
    void OnXingXiuChallenge();
    void ShowXingXiuAutoChallenge();
    void ShowXingXiuAutoChallengeTime();
    void OnXingXiuAutoChallenge();
    void OnOpenFirstPassRewardPanel();
    void UpdateBoss(SceneRuleType type, u16 index);

    TabBar<CopyMapTabType> _tabs;
    u16 _ruleIdx = 0;  // the level to select on the first showing of the treasure map

    // What the shown tab works on; a tab that does not set one keeps the last.
    RankListArea _type{};
    RankListType _subType{};
    MiscType _miscPassType{};
    MiscType _miscType{};
    SceneRuleType _sceneType{};
    TaskSubType _taskSubType{};

    ModelPreview _showModel;                     // the trial's showcase or the constellation boss
    std::array<ModelPreview, 3> _listShowModel;  // the level rows of the pagoda and of the trials

    TimerHandle _treasureTimer;
    TimerHandle _autotimerObj;  // the pagoda
    TimerHandle _timer;         // the trials
    TimerHandle _xingXiuTimer;

    Ref<Node> _materialCopymapGrid;
    ui::View _treasurePage;
    ui::View _baoTaPage;
    ui::View _tianTingPage;
    ui::View _xingXiuPage;

    // The treasure map
    u32 _curTreasureChapter = 1;
    u32 _curSelectTreasureLevel = 0;
    Row _curSelectTreasureBox;
    u32 _treasureAutoTime = 0;

    // The pagoda
    i32 _autoTime = 0;
    Ref<ui::Toggle> _baoTaAutoChallenge;
    Ref<Node> _rankGrid;

    // The trials
    i32 _pageTask = 0;
    u32 _time = 0;

    // The constellation realm
    u32 _allPassCount = 0;  // the number of bosses
    u32 _xingXiuTime = 0;
};

}  // namespace ombrix
