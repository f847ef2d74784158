#pragma once

#include <array>
#include <map>

#include "engine/time/timer_manager.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

namespace ui {
class Label;
}

/// The cloud-guarding event: the player's four guard posts with their patrols and incomes, the attempts against
/// other players' posts, and the ranking.
class GuardLingXiaoPanel final : public OmbrixUIPanel<GuardLingXiaoPanel> {
public:
    static void Describe(ClassBuilder<GuardLingXiaoPanel> type);

    static constexpr int kPosts = 4;

private:
    void OnCreate() override;
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTab();
    void ShowGuardDoor();
    void ShowPatrolInfo();
    void GuardDoorList();
    void ShowGuardLingXiao();
    void ShowLevelName(u32 level);

    /// Keeps `label` at the time left to `end`, once a second, under `timer`. At the end the label empties and the
    /// timer goes; `onEnd` then redraws what the end changes.
    void StartTime(TimerHandle& timer, Ref<ui::Label> label, u32 end, std::function<void()> onEnd = {});
    /// One second of a countdown; false once it has ended.
    bool UpdateTime(const Ref<ui::Label>& label, u32 end);

    void OnLast();
    void OnNext();
    void OnAddGod();
    void OnGetPatrolReward();
    void OnUpgrade();
    void OnGetIncome();
    void OnLookAround() {}
    void AttackPlunder() {}
    void OnBuyCount() {}

    void UpdateNumerical(NumericalType type, Subtype subType);

    TabBar<LingXiaoTabType> _tabs;
    LingXiaoTabType _tabType = LingXiaoTabType::GuardDoor;
    std::array<NumericalType, kPosts> _numeTypeList{};
    int _curIndex = 0;
    NumericalType _curNumType = NumericalType::GuardingCloud1;
    Ref<Node> _showModel;
    TimerHandle _patrolTimer;
    TimerHandle _occupyTimer;
    std::map<int, TimerHandle> _timerDic;
};

}  // namespace ombrix
