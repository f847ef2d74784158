/*
 * Turns the looks a player wears into model numbers and puts those models on the unit, or on a
 * separate preview figure for the UI. A look is chosen first, from the player's own choice or from
 * what the scene reported, then translated to a model and handed to the unit's component.
 * UpdateFashion replaces the whole body and so runs UpdateShape again to dress the new one.
 * CreateShowModel follows a similar path on a temporary unit, whose fashion look already holds a
 * finished model number.
 */
#include "engine/core/string_extension.h"
#include "engine/res/res_manager.h"
#include "engine/unit/model_component.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_unit_component.h"
#include "game/battle/battle_unit_manager.h"
#include "game/battle/model_paths.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_manager.h"
#include "host/physics/collider.h"
#include "host/render/figure.h"

namespace ombrix {
namespace {

u16 ModelOf(UIConfigType type, u32 look) {
    return PlayerManager::GetShapeResName(type, look);
}

/// A fashion has a body for each sex, numbered on from its `shape`.
u32 FashionModelID(const DCItem& fashion, SexType sex) {
    // The shape is text in the item table; a shape of 5000 and a sex numbered 1 give model 5001.
    return StringExtension::ToUInt32(fashion.shape) + ToNumber(sex);
}

void PlacePreview(Node& model, Node& holder) {
    const Ref<ModelComponent> settings = model.Get<ModelComponent>();
    // A scale of 0 counts as not set, as does a model without settings; both are shown at scale 1.
    const float showScale = settings && settings->showScale != 0 ? settings->showScale : 1;
    const bool facesAway = settings && settings->zForward;

    // The scale is set before the model is adopted, so that it is not shrunk with the UI.
    model.SetPosition(holder.position());
    model.SetLocalScale(holder.localScale());
    model.SetParent(holder, Keep::World);
    // Adoption rewrites the local scale to hold the world size, so the factor is applied to the
    // value read back afterwards.
    model.SetLocalScale(model.localScale() * showScale);
    model.SetLocalEulerAngles({0, facesAway ? 180 : 0, 0});

    model.SetLayer(holder.layer());
    // The renderers sit on nodes of their own, and each must carry the holder's layer too.
    for (const Ref<gfx::CutoutRenderer>& skin : model.GetAllInChildren<gfx::CutoutRenderer>()) {
        skin->node().SetLayer(holder.layer());
    }
}

}  // namespace

// Each job has a block of a thousand numbers: a job numbered 2 and a sex numbered 1 give 2001.
u32 PlayerUnit::PlainModelID(JobType job, SexType sex) {
    constexpr u32 kModelsPerJob = 1000;
    return ToNumber(job) * kModelsPerJob + ToNumber(sex);
}

// A look set for the line wins over the chosen one; an entry of 0 counts as none.
u32 PlayerUnit::LookOf(NumericalType line) const {
    const auto set = _setLooks.find(line);
    return set != _setLooks.end() && set->second != 0 ? set->second : GetChosenLook(line);
}

// For other players the choice is not read; their look is the one passed in by the caller, taken
// from the scene's data.
u32 PlayerUnit::ShownLook(NumericalType line, u32 sceneLook) const {
    return isMainPlayer() ? GetChosenLook(line) : sceneLook;
}

// The look goes through three cases: 0 is the plain body, a preview's look is already a model
// number, and anything else is an item ID to be translated. If no item has that ID, the look
// itself is used as the model number.
u32 PlayerUnit::fashionShape() const {
    const u32 look = ShownLook(NumericalType::FashionLevel, BattleUnit::fashionShape());
    if (look == 0) return PlainModelID(_job, _sex);
    if (_isPreview) return look;

    const DCItem* fashion = DataConfigFactory::GetItem(look);
    return fashion ? FashionModelID(*fashion, _sex) : look;
}

std::string PlayerUnit::GetActionPath() {
    return Format(kCharacterClips, fashionShape());
}

void PlayerUnit::UpdateShape() {
    if (!component()) return;

    // A hidden wing is passed on as look 0, so the same call serves both cases.
    const u32 wing = IsSettingOn(ClientSaveType::HideWing) ? 0 : ShownLook(NumericalType::WingLevel, _wingShape);
    component()->RideMount(ModelOf(UIConfigType::Mount, ShownLook(NumericalType::MountLevel, _mountShape)));
    component()->EquipWing(ModelOf(UIConfigType::Wing, wing));
    component()->EquipWeapon(
        ModelOf(UIConfigType::GodWeapon, ShownLook(NumericalType::GodWeaponLevel, _godWeaponShape)));
    // CreateSpirit returns early for 0 or for the spirit already out, so repeated calls do not
    // load it again.
    CreateSpirit(ModelOf(UIConfigType::Guarding, ShownLook(NumericalType::GuardingLevel, _guardingShape)));
    component()->EquipShenHun(ModelOf(UIConfigType::None, shenHunID()));
}

void PlayerUnit::UpdateFashion() {
    const std::string path = Format(kCharacterModel, fashionShape());
    const Ref<RenderStaticObject> body = RenderManager::Inst().CreateRenderStaticObject(path);
    // Checked before anything is changed, so a body that fails to load leaves the present one in
    // use.
    if (!body) return;

    // Position, facing and the collider belong to the body about to be replaced, so they are read
    // now and given to the new one below.
    const Vec3 place = position();
    const Vec3 facing = transform() ? transform()->eulerAngles() : Vec3();
    const bool canBePicked = static_cast<bool>(GetComponent<CapsuleCollider>());
    InitRenderObject(body);
    BattleUnit::Init(BattleUnitType::Player, battleUnitID(), id(), 0);
    UpdateHpShow(false);
    // Must follow Init, because the mount, wing and weapon go onto the component of the new body.
    UpdateShape();

    SetPosition(place);
    transform()->SetEulerAngles(facing);
    transform()->SetActive(!BattleManager::Inst().IsInBattle());
    if (canBePicked) AddComponent<CapsuleCollider>();
    SetTween(AddComponent<ui::TweenPosition>());
    StopMove(true);
    if (isMainPlayer()) StartAI();
}

// Showing always uses the chosen mount, not the one from the scene as UpdateShape may.
void PlayerUnit::UpdateMount(bool isShow) {
    if (!component()) return;
    if (isShow) {
        component()->RideMount(ModelOf(UIConfigType::Mount, GetChosenLook(NumericalType::MountLevel)));
    } else {
        component()->OnDestroyMount(true);
    }
}

void PlayerUnit::UpdateWing(bool isShow) {
    if (!component()) return;
    if (isShow) {
        component()->EquipWing(ModelOf(UIConfigType::Wing, GetChosenLook(NumericalType::WingLevel)));
    } else {
        component()->OnDestroyWing();
    }
}

// A negative clothID keeps what this player wears now, 0 asks for the plain body, and a positive
// one names a fashion item. An item that is missing or has no shape falls back to the plain body.
u32 PlayerUnit::PreviewModelID(JobType job, SexType sex, i32 clothID) const {
    if (clothID < 0) return fashionShape();
    const DCItem* fashion = clothID > 0 ? DataConfigFactory::GetItem(clothID) : nullptr;
    return fashion && !fashion->shape.empty() ? FashionModelID(*fashion, sex) : PlainModelID(job, sex);
}

Ref<Node> PlayerUnit::CreateShowModel(Ref<Node> showObj, JobType jobType, SexType sexType, i32 weaponID, i32 wingID,
                                      i32 clothID, i32 shenHunID) {
    if (!showObj) return {};

    // A unit of its own describes the preview, which may show another body than this player's and may outlive it.
    const auto figure = BattleUnitManager::Inst().CreateTempBattleUnit<PlayerUnit>(BattleUnitType::Player, 0);
    figure->_isPreview = true;
    // Max stands for no choice, in which case this player's own job or sex is taken.
    figure->_job = jobType == JobType::Max ? _job : jobType;
    figure->_sex = sexType == SexType::Max ? _sex : sexType;
    // Job and sex must be set before this line, since the model number is worked out from them.
    figure->SetFashionShape(PreviewModelID(figure->_job, figure->_sex, clothID));

    const std::string path = Format(kCharacterModel, figure->fashionShape());
    const Ref<Node> model = ResManager::Inst().LoadRes<Node>(ResType::Prefab, path, true);
    if (!model) return {};
    PlacePreview(*model, *showObj);

    // Only a negative number falls back to this player's chosen look; 0 is kept and passed on as
    // it is.
    const auto lookOr = [this](i32 given, NumericalType line) {
        return static_cast<u16>(given < 0 ? GetChosenLook(line) : static_cast<u32>(given));
    };
    const Ref<BattleUnitComponent> body = model->Add<BattleUnitComponent>();
    // The component is given the figure before Init uses it, as the local handle ends with this
    // call.
    body->KeepUnit(figure);
    body->Init(*figure, true);
    body->EquipWeapon(ModelOf(UIConfigType::GodWeapon, lookOr(weaponID, NumericalType::GodWeaponLevel)));
    body->EquipWing(ModelOf(UIConfigType::Wing, lookOr(wingID, NumericalType::WingLevel)));
    body->EquipShenHun(ModelOf(UIConfigType::None, lookOr(shenHunID, NumericalType::GodSoul)));
    body->PlayAction(ActionType::Stand);
    body->UpdateWingPos();
    return model;
}

}  // namespace ombrix
