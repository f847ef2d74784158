#pragma once

#include "game/player/dyn_task_data.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/common_texts.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

/// The discounted packs of one discount event, bought with in-game money, under the event's banner, title and
/// countdown. Argument: the event's `DynTaskType`; without it the panel closes.
class DiscountGiftPanel final : public OmbrixUIPanel<DiscountGiftPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowPanelInfo();
    void ShowTaskData(Row row, const DynTaskPtr& pack);
    void UpdateDayTime();
    void UpdateDynTask(DynTaskType type, Subtype subtype);
    void OnBuy(Ref<Node> button);

    ui::View grid() const { return panel()["DisCountGroup/ScrollView/Grid"]; }

    DynTaskType _dynTaskType = DynTaskType::None;
    ActivityCountdown _timerObj{this, {CountdownFrame::Part(CommonText::kEndsIn, 1), DurationStyle::TotalClock}};
};

}  // namespace ombrix
