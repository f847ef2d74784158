#pragma once

#include <memory>

#include "game/player/dyn_task_data.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/subtype.h"
#include "game/view/panels/events/descent_draw_panels.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/ui_panel.h"

namespace ombrix {

class RecordData;

/// The god beast's coming: the event's goals with their rewards, its dates and time left, the diamonds spent during it
/// and a link to the taming. No arguments.
class GodBeastComingPanel final : public OmbrixUIPanel<GodBeastComingPanel> {
private:
    void OnStart(const Args& args) override;
    void Destroy() override;

    void ShowActivityTime();
    void ShowDynTask();
    void ShowCostMoney();
    void UpdateItem(Row item, Subtype subType);
    void OnGetReward(Ref<Node> btn);
    void OnOpenTameGodBeast();
    void UpdateDynTask(DynTaskType type, Subtype subType);
    void UpdateNumerical(NumericalType type, Subtype subType);

    ActivityCountdown _timer{this, {CountdownFrame::None(), DurationStyle::Words, CountdownLook::Label::WhileRunning}};
};

/// The taming of the god beast: one draw for a material, the prizes it may bring, the material held against the
/// price, and the latest tamings of all players. No arguments.
class TameGodBeastPanel final : public OmbrixUIPanel<TameGodBeastPanel> {
private:
    void OnStart(const Args& args) override;

    void UpdateTreasureShowItems();
    void ShowTreasurePanel();
    void ShowRecords();
    void ShowTreasureRecords(RecordType type, Subtype subType);
    void AddOneRecord(RecordType type, Subtype subType, const std::shared_ptr<RecordData>& recordData);
    void OnTreasure();
    void OnShowProbability();
    void UpdateItem(ItemUpdateType updateType, u32 sn);

    descent::Records _records{TreasureSubtype::ShenShouJiangLin, TextId{500}};
};

}  // namespace ombrix
