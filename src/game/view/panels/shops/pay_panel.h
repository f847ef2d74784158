#pragma once

#include "game/player/dyn_task_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/subtype.h"
#include "game/view/ui/rows.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class PlayerUnit;

/// The real-money products: the month and lifelong cards and the recharge packs, with the VIP level and the way to
/// the next one. While the first-recharge reward waits to be claimed it gives way to the first-recharge offer, unless
/// it is opened with [true].
class PayPanel final : public OmbrixUIPanel<PayPanel> {
private:
    void OnCreate() override;
    void OnStart(const Args& args) override;

    void ShowPanelInfo();
    void UpdataData(Row item, const DynTaskPtr& dynTask);
    void ShowVipInfo();
    static void OnBuy(Ref<Node> item);
    void OnOpenVipPanel();
    void UpdateDynTask(DynTaskType type, Subtype subType);
    void UpdateNumerical(NumericalType type, Subtype subType);

    Ref<PlayerUnit> _player;
    ui::View _grid;
};

}  // namespace ombrix
