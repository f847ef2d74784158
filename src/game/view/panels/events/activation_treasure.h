#pragma once

#include "game/player/dyn_task_data.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/subtype.h"
#include "game/types/table_enums.h"
#include "game/types/task_enums.h"
#include "game/view/ui/activity_countdown.h"
#include "game/view/ui/ui_component.h"

namespace ombrix {

/// A draw page inside a timed event's panel: pick one or ten at their costs, a number of free single picks, the
/// prizes on offer, the odds and the time the event has left. The host loads a template that carries the component
/// and calls `Init` each time it shows the page; a later `Init` points the page at another draw and activity.
class ActivationTreasureComponent final : public UIComponent {
public:
    /// `constantType` names the constant that holds the number of free single picks; 0 gives none.
    void Init(MiscType miscType, u16 uiconType, DynTaskType dynTaskType, ConstantType constantType,
              Subtype dynTaskSubtype);

    void InitTreasureBtns();
    void UpdateTreasureShowItems();
    void ShowPanel();
    void UpdateDayTime();

    /// Picks made so far of this draw kind, and how many of them are free.
    u32 PicksMade() const;
    u32 FreePicks() const;

private:
    void UpdateNumerical(NumericalType type, Subtype subType);
    void OnTreasure(Ref<Node> button);
    void OnShowProbability();

    MiscType _miscType{};
    u16 _uiconType = 0;
    ConstantType _constantType{};
    DynTaskPtr _dynTask;
    bool _isInit = false;
    ActivityCountdown _timerObj{this, {CountdownFrame::Text(TextId{593}), DurationStyle::DaysOrClock,
                                       CountdownLook::Label::Required}};
};

}  // namespace ombrix
