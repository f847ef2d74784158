/*
 * Runs one draw page: it shows the two costs and the prizes, and passes a tap on to the draw.
 * `Init` stores which draw, constant and activity the page serves and then paints it; a later
 * change of a misc numerical paints it again. The cost rows travel from `InitTreasureBtns` to
 * `OnTreasure` as parameters bound to the buttons, so a tap uses the cost last painted. Whether a
 * pick is free is not bound but worked out again at the tap.
 */
#include "game/view/panels/events/activation_treasure.h"

#include "game/player/dyn_task_manager.h"
#include "game/player/player_unit.h"
#include "game/view/panels/events/descent_draw_panels.h"
#include "game/view/panels/events/draw_parts.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/param_binder.h"
#include "host/ui/label.h"

namespace ombrix {
namespace {

/// The ui-config rows of a page: its prizes on offer and its odds.
constexpr u16 kPrizes = 0;
constexpr u16 kOdds = 1;

}  // namespace

OMBRIX_COMPONENT(ActivationTreasureComponent);

void ActivationTreasureComponent::Init(MiscType miscType, u16 uiconType, DynTaskType dynTaskType,
                                       ConstantType constantType, Subtype dynTaskSubtype) {
    // The handlers and the listener are registered on the first run only. They read the fields
    // when they are called, so they follow whatever a later `Init` stores.
    if (!_isInit) {
        _isInit = true;
        view().OnClick("ProbabilityViewBtn", this, [this] { OnShowProbability(); });
        for (const std::string_view button : {"PickOneBtn", "PickTenBtn"}) {
            view().OnClick(button, this, [this](Ref<Node> clicked) { OnTreasure(clicked); });
        }
        Listen<EventTypes::UpdateNumerical>(&ActivationTreasureComponent::UpdateNumerical);
    }
    _uiconType = uiconType;
    _miscType = miscType;
    _constantType = constantType;
    _dynTask = DynTaskManager::Inst().GetDynTask(dynTaskType, dynTaskSubtype);
    if (!MainPlayer()) return;
    InitTreasureBtns();
    UpdateTreasureShowItems();
    // Shows the time at once and starts the count unless it runs; a running count follows the new activity.
    UpdateDayTime();
}

u32 ActivationTreasureComponent::PicksMade() const {
    return MainNumerical(NumericalType::MiscNumerical, _miscType);
}

u32 ActivationTreasureComponent::FreePicks() const {
    return _constantType == ConstantType{} ? 0 : GameConstant::GetValue(_constantType);
}

void ActivationTreasureComponent::InitTreasureBtns() {
    const ConfigCapital* one = descent::DrawCost(_miscType, TreasureBtnType::Once);
    const ConfigCapital* ten = descent::DrawCost(_miscType, TreasureBtnType::Multiple);
    // Both rows are needed: if either is missing, labels, free mark and bound parameters all stay
    // as they were.
    if (!one || !ten) return;
    ShowCost(view("PickOneIcon"), view("PickOneLab"), *one);
    ShowCost(view("PickTenIcon"), view("PickTenLab"), *ten);
    OmbrixParamBinder::BindParams(view("PickOneBtn"), {TreasureBtnType::Once, one});
    OmbrixParamBinder::BindParams(view("PickTenBtn"), {TreasureBtnType::Multiple, ten});
    // With 1 free pick and 0 made, 0 < 1 shows the free mark in place of the cost; after that pick
    // 1 < 1 fails and the cost returns.
    const bool free = PicksMade() < FreePicks();
    view().Show("PickFree", free).Show("PickOneIcon", !free).Show("PickOneLab", !free);
}

void ActivationTreasureComponent::UpdateTreasureShowItems() {
    draws::ShowPrizes(view("RewardsGrid"), _uiconType, kPrizes, draws::SpareCells::Keep);
}

void ActivationTreasureComponent::ShowPanel() {
    InitTreasureBtns();
    UpdateTreasureShowItems();
}

void ActivationTreasureComponent::UpdateDayTime() {
    _timerObj.Show(_dynTask, view().Find<ui::Label>("ActivationTime"));
}

void ActivationTreasureComponent::UpdateNumerical(NumericalType type, Subtype) {
    if (type != NumericalType::MiscNumerical) return;
    InitTreasureBtns();
    UpdateTreasureShowItems();
}

void ActivationTreasureComponent::OnTreasure(Ref<Node> button) {
    const Args* params = OmbrixParamBinder::GetParams(button);
    // Parameter 0 is the kind and 1 the cost, in the order `InitTreasureBtns` binds them.
    const ConfigCapital* cost = params ? params->Get<const ConfigCapital*>(1) : nullptr;
    if (!cost) return;
    const auto kind = params->Get<TreasureBtnType>(0);
    // Only a single pick can be free; ten at once are paid for even while free picks remain.
    const bool free = kind == TreasureBtnType::Once && _constantType != ConstantType{} && PicksMade() < FreePicks();
    descent::Draw({_miscType, IsTipsType::ActivationTreasure, 0}, kind, *cost, free);
}

void ActivationTreasureComponent::OnShowProbability() {
    draws::ShowOdds(_uiconType, kOdds);
}

}  // namespace ombrix
