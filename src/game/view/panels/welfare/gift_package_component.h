#pragma once

#include "game/player/dyn_task_data.h"
#include "game/types/tab_enums.h"
#include "game/types/task_enums.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/model_preview.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

/// The gift packs of one theme, one tab each: packs of a series of activities bought with in-game money, then the
/// theme's real-money packs. The selected pack shows its rewards, its full and current price, a preview and its
/// purchase. `PackagePanel` loads the template "PackagePanelComponent" and calls `Init` once.
class PackageComponent final : public UIComponent {
public:
    void Init(PackageType type);

    void OnChangeTab(Ref<Node> tab);
    void OnOpenPayPanel();

private:
    void Destroy() override;

    /// Adds the tab of one pack at `position`, reusing a tab that is there already.
    void AddTab(int position, const DynTaskPtr& pack);
    void ShowPanelInfo();
    void ShowPrices(const DynTaskData& pack);
    void ShowModel(u32 modelID);
    void UpdateDynTask(DynTaskType type, Subtype subtype);

    ui::View bottom() const { return view("BottomGroup"); }
    ui::View tabGrid() const { return view("BottomGroup/PackageTabs/Grid"); }

    PackageType _packageType = PackageType::None;
    PackageTapType _tabType = PackageTapType::One;
    DynTaskPtr _dynTaskData;  // the selected pack; null until a tab is built
    static constexpr TextId kEndsIn{463};
    // Days and hours while days are left, as the city's button counts: a clock alone would leave them out.
    ActivityCountdown _timerObj{this, {CountdownFrame::Text(kEndsIn), DurationStyle::DaysOrClock}};
    ModelPreview _showModel;
    float _standY = 0;  // where the holder's template puts it
};

}  // namespace ombrix
