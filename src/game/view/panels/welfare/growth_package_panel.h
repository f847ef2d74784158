#pragma once

#include "game/player/dyn_task_data.h"
#include "game/player/player_unit.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/common_texts.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// Two tabs of real-money packages: the daily special, the first of ten that is on sale, with its model; and the
/// growth package, bought once, whose rows are claimed as the player grows. The growth package's sale counts down on
/// both. No arguments.
class GrowthPackagePanel final : public OmbrixUIPanel<GrowthPackagePanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTab();
    void InitSpecialPackagePanel();
    void InitGrowthPackagePanel();
    void ShowDailySpecial();
    void ShowPackageInfo(const DynTaskData& package);
    /// The special page without a package on sale: nothing of the last one stays.
    void ShowNoPackage();
    void ShowGrowthPackage();
    void UpdateGrowthPackageItem(Row row, const DynTaskData& activity);
    /// Follows the growth package's sale in the label of the page drawn last.
    void StartCountdown(ui::View page, std::string_view label);
    void OnBuy();
    void OnReward(const DynTaskPtr& activity);
    void UpdateDynTask(DynTaskType type, Subtype subtype);

    Ref<PlayerUnit> _player;
    TabBar<GrowthPackageTabType> _tabs;
    GrowthPackageTabType _tabType = GrowthPackageTabType::Special;
    DynTaskPtr _dynTaskData;  // what the buy button buys; null while there is nothing to buy
    Ref<ui::Label> _timeLab;
    ActivityCountdown _timerObj{
        this,
        {CountdownFrame::Text(CommonText::kEventEndsIn), DurationStyle::DaysOrClock, CountdownLook::Label::Required}};
    ModelPreview _showModel;
    ui::View _specialPackagePanel;
    ui::View _growthPackagePanel;
};

}  // namespace ombrix
