#pragma once

#include "game/player/dyn_task_data.h"
#include "game/types/task_enums.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/tab_bar.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The gifts of the test server: those for logging in and those for time spent online, one tab each, one row for each
/// running activity of the tab's type. Arguments: the `TextTabType`, else the login gifts.
class TestWelfarePanel final : public OmbrixUIPanel<TestWelfarePanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowTab();
    void ShowGiftPanel();
    void ShowGiftItem(Row row, const DynTaskPtr& activity);
    static void GetReward(Ref<Node> button);
    void UpdateDynTask(DynTaskType type, Subtype subtype);

    TabBar<TextTabType> _tabs;
    DynTaskType _dynTaskType = DynTaskType::TextLoginGift;
    u32 _curTime = 0;  // the most time counted by any activity drawn since the panel opened
};

}  // namespace ombrix
