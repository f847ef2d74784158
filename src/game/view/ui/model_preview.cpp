/*
 * Keeps one model or effect under a holder node, and cuts models in lists to the visible part of
 * their scroll view. The methods that show a monster, look, item, player or effect make a node and
 * pass it through `Show`, which destroys the one before and remembers the new one; an empty node
 * there clears the preview. `ApplyShowScale` then acts on whatever `Show` remembered. The two clip
 * functions stand apart from the class and keep no state.
 */
#include "game/view/ui/model_preview.h"

#include "engine/unit/model_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/data_config_factory.h"
#include "game/data/game_res_manager.h"
#include "game/player/player_unit.h"
#include "game/view/ui/game_helper.h"
#include "game/battle/battle_unit_component.h"
#include "host/ui/geometry.h"
#include "host/ui/panel.h"
#include "host/ui/tween.h"

namespace ombrix {
namespace {

constexpr float kPixelsPerUnit = 640;
/// A look belongs to no row of the monster table, but its preview unit needs some id.
constexpr u32 kLookTemplateID = 1;

void PoseAura(Ref<Node> aura) {
    constexpr float kScale = 100;
    aura->SetLocalScale(kScale);
    aura->SetLocalEulerAngles({0, -45, -20});
    // The tween runs between 100 and 90, half a second each way, so the aura shrinks by a tenth
    // and grows back.
    ui::TweenScale::Begin(aura, 0.5f, Vec3(kScale * 0.9f))->SetStyle(ui::TweenStyle::PingPong);
}

}  // namespace

void ModelPreview::Place(const HolderPose& pose) const {
    if (!_holder) return;
    // Read first, so that a new height keeps the holder's x and z.
    const Vec3 position = _holder->localPosition();
    if (pose.scale) _holder->SetLocalScale(*pose.scale);
    if (pose.y) _holder->SetLocalPosition({position.x, *pose.y, position.z});
    if (pose.yaw) _holder->SetLocalEulerAngles({0, *pose.yaw, 0});
}

Ref<Node> ModelPreview::ShowMonster(u32 monsterID) {
    const DCMonster* monster = DataConfigFactory::GetMonster(monsterID);
    // An unknown id still goes through `Show`, so the previous monster does not stay up in its
    // place.
    if (!monster) return Show({});
    return Show(BattleUnitManager::Inst().CreateShowModel(_holder, BattleUnitType::Monster, monsterID, monster->shape,
                                                          ModelType::Max, /*showParticle=*/true));
}

Ref<Node> ModelPreview::ShowLook(std::string_view res, ModelType kind) {
    Show(BattleUnitManager::Inst().CreateShowModel(_holder, BattleUnitType::Monster, kLookTemplateID, res, kind,
                                                   /*showParticle=*/true));
    if (_model && kind == ModelType::Apertures) PoseAura(_model);
    return _model;
}

Ref<Node> ModelPreview::ShowItem(u32 itemID) {
    return Show(GameHelper::ShowItemModel(itemID, _holder));
}

Ref<Node> ModelPreview::ShowMainPlayer(TriedLooks looks) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return Show({});
    return Show(player->CreateShowModel(_holder, player->job(), player->sex(), looks.weaponID, PlayerUnit::kChosenLook,
                                        looks.clothID, looks.shenHunID));
}

Ref<Node> ModelPreview::ShowEffect(std::string_view name, float scale) {
    // Without a holder nothing is loaded, but `Show` still runs with an empty node and takes the
    // old effect away.
    if (!Show(_holder ? GameResManager::Inst().LoadUIEffect(name) : Ref<Node>())) return {};
    _model->SetParent(_holder);
    _model->SetLayerRecursively(_holder->layer());
    _model->SetLocalPosition({0, 0, 0});
    _model->SetLocalScale(scale);
    return _model;
}

Ref<Node> ModelPreview::Show(Ref<Node> model) {
    // Showing the same node again must not destroy it, so only a different node, or none, clears.
    if (model != _model) Clear();
    return _model = model;
}

void ModelPreview::Clear() {
    if (_model) GameResManager::Inst().DestroyObject(_model, /*imm=*/true);
    _model = {};
}

void ModelPreview::ApplyShowScale() const {
    if (!_model) return;
    const Ref<ModelComponent> settings = _model->Get<ModelComponent>();
    // A `showScale` of 0 counts as not set and becomes 1: 0.5 gives a scale of 320, 0 gives 640.
    _model->SetLocalScale(kPixelsPerUnit * (settings && settings->showScale != 0 ? settings->showScale : 1));
}

Rect ScrollViewClipRect(NodeRef scrollView, ClipShift shift) {
    const Ref<ui::Panel> view = scrollView ? scrollView->Get<ui::Panel>() : Ref<ui::Panel>();
    if (!view) return {};
    // The view stays where it is while the content scrolls: the node moves one way and the clip offset the other.
    const Rect shown = view->rect();
    // With `upperRight` at {0, 40}, a view of 200 by 300 becomes 200 by 340. The shift comes
    // before the matrix, so it scales with the list.
    const Rect moved = Rect::FromCorners(shown.min() + shift.lowerLeft, shown.max() + shift.upperRight);
    return ui::TransformRect(moved, scrollView->worldMatrix());
}

void ClipToScrollView(Ref<Node> model, NodeRef scrollView, ClipShift shift) {
    const Ref<BattleUnitComponent> unit = model ? model->Get<BattleUnitComponent>() : Ref<BattleUnitComponent>();
    // Without a panel the rectangle would come out empty, so the model's clip is left as it was.
    if (!unit || !scrollView || !scrollView->Get<ui::Panel>()) return;
    const Rect clip = ScrollViewClipRect(scrollView, shift);
    unit->SetClipRect(clip.x, clip.y, clip.width, clip.height);
}

}  // namespace ombrix
