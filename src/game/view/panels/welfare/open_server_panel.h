#pragma once

#include "game/player/dyn_task_data.h"
#include "game/types/battle_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/tab_enums.h"
#include "game/types/task_enums.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/common_texts.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The opening-server celebration: growth rewards, the growth ranking, a discount shop, recharge totals and streaks,
/// two beast challenges, level, power and play goals, and the group buys, one tab each while its event runs.
/// Argument: the `OpenServerTabType` to show first, else the growth rewards.
///
/// The tables, the templates and the tabs name some events each their own way: the recharge totals are the tab
/// `LeijiCharge`, the activity `AddUpCharge` and the page "AccumulateGroup"; the group buys are the `TuanGou` tabs and
/// activities on the page "FirstRechargeGroupBuyGroup"; the beast challenges are the tabs `ChiYanMo` and
/// `JinChiDaPeng`, which `ShowShenShou` draws on the page "ChiYanMoPanelComponent". What an activity's `icon` text
/// holds on each tab is in open_server_activity.h.
class OpenServerPanel final : public OmbrixUIPanel<OpenServerPanel> {
public:
    static void Describe(ClassBuilder<OpenServerPanel> type);

private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    /// The growth ranking that runs now, the first of the fixed order; `Max` when none does.
    static DynTaskType GetDynTaskType();
    OpenServerTabType DecideTabs(OpenServerTabType current);
    static bool OnCheckBtnShow(DynTaskType type, bool condition);
    static void ShowRewardBtn(DynTaskType type, Row button);
    void AddPromptPoints();

    void ShowTab();
    void ChangeTitleImg(DynTaskType type);
    void SetTimeLabel(ui::View page, std::string_view path);

    // The reward lists.
    bool ShowRewardList(DynTaskType type, ui::View page, bool scrollBack, bool stopWhenEmpty);
    void ShowAdvanceReward();
    void ShowLeijiCharge();
    void ShowSharedList(DynTaskType type);
    void ShowLeijiChargeData(Row row, const DynTaskPtr& activity);
    void GetReward(Ref<Node> button);
    static void OnOpneChargePanel();
    static void OnGoToPanel(Ref<Node> button);

    // The discount shop.
    void ShowMallList();
    void ShowMallData(Row row, const DynTaskPtr& activity);
    static void OnBuy(Ref<Node> button);

    // The group buys.
    void ShowGroupBuy();
    void OnChangeTuanGouTab();
    void ShowGroupBuyList();

    // The beast challenge.
    void ShowShenShou();
    void ShowStage(Row item, const ConfigCapital* reward, i32 stage);
    void ChangePassCount(Ref<Node> item);
    void ShowRewardInfo();
    void OnChangeView();
    void ShowHalf(bool second);
    void OnChangeLeft();
    void OnChangeright();
    void OnChallenge();
    static void ShowShenShouAtt(Ref<Node> button);
    bool IsPassed(i32 stage) const;
    void DestroyShowModel() { _showModel.Clear(); }

    void UpdateDynTask(DynTaskType type, Subtype subtype);
    void UpdateDayTime();

    ui::View beast() const { return panel()["ChiYanMoGroup/ChiYanMoPanelComponent"]; }

    TabBar<OpenServerTabType> _tabs;
    TabBar<DynTaskType> _tierTabs;
    DynTaskType _dynTaskType = DynTaskType::ChiYanMo;
    SceneRuleType _ruleType = SceneRuleType::ChiYanMoCopymap;
    DynTaskPtr _dynTaskData;  // the shown activity: the countdown's and the play goals' label's
    DynTaskType _firstTabType = DynTaskType::FirstTuanGou10;
    u32 _curValue = 0;  // the best progress of the play goals drawn
    u32 _timeIdx = 1;
    Ref<ui::Label> _timeLable;
    ActivityCountdown _timerObj{this, {CountdownFrame::Part(CommonText::kEndsIn, 1), DurationStyle::Words}};

    i32 _index = 0;        // the selected stage, from 1
    Ref<Node> _curSelectItem;
    u32 _passLevel = 0;    // the last stage passed
    ModelPreview _showModel;
};

}  // namespace ombrix
