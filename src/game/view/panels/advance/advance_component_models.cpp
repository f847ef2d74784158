/*
 * Fills the three preview holders of the page for the stage on show. PlaceHolders binds and places
 * them, so it has to run before ShowModel, which clears all three and fills them again from
 * `_line` and `_curShowID`. The look goes to the model or the effect holder, while a line with
 * titles gets a sprite in the top group.
 */
#include "game/player/player_unit.h"
#include "game/view/panels/advance/advance_component.h"
#include "game/view/ui/panel_kit.h"
#include "game/view/ui/rotate_component.h"

namespace ombrix {
namespace {

constexpr float kSoulEffectScale = 150;

/// The monster id of the companion that a line serves; 0 for the hero's own lines.
u32 CompanionOf(NumericalType line) {
    switch (line) {
        using enum NumericalType;
        case FaZhenLevel:
        case XianWeiLevel: return MainNumerical(BattleInSetting1, XianLvLevel);
        case TongLingLevel:
        case ShouHunLevel: return MainNumerical(BattleInSetting1, PetLevel);
        case HuaNianLevel:
        case LingQiLevel: {
            // At level 0 no companion is shown, whatever skin is set. Above it, a chosen skin of 0
            // falls back to the constant's id.
            if (MainNumerical(XuanNvLevel) == 0) return 0;
            const u32 chosen = MainNumerical(ShowSkin, XuanNvLevel);
            return chosen != 0 ? chosen : GameConstant::GetValue(ConstantType::XuanNvID);
        }
        default: return 0;
    }
}

}  // namespace

void AdvanceComponent::PlaceHolders() {
    _showModel = ModelPreview(view("ModelShow"));
    _showModel2 = ModelPreview(view("ModelShow2"));
    _showEffect = ModelPreview(view("EffectShow"));

    switch (_line.numType) {
        case NumericalType::MountLevel: _showModel.Place({.scale = 0.5f}); break;
        case NumericalType::WingLevel: _showModel.Place({.scale = 0.6f, .y = 130, .yaw = 0}); break;
        // The hero holding the weapon stands lower than a look alone, clear of the stage and name plates above.
        case NumericalType::GodWeaponLevel: _showModel.Place({.scale = 0.6f, .y = -55, .yaw = 0}); break;
        case NumericalType::GuardingLevel: _showModel.Place({.scale = 1, .y = 80, .yaw = -225}); break;
        default: break;
    }
    for (const auto holder : {"ModelShow", "ModelShow2"}) Find<RotateComponent>(holder)->SetEnabled(_line.canRotate);
}

void AdvanceComponent::ShowModel() {
    // All three are emptied first because ShowLook fills just one of the model and effect holders,
    // and neither when the stage has no row. A former look would otherwise stay.
    DestroyShowModel(_showModel2);
    DestroyShowEffect();
    DestroyShowModel(_showModel);
    _showModel2.ShowMonster(CompanionOf(_line.numType));
    _showModel2.ApplyShowScale();

    if (const DCUiConfig* look = DataConfigFactory::GetUiConfig(_line.configType, _curShowID)) ShowLook(*look);

    if (!_line.hasTitles()) return;
    const DCUiConfig* title = DataConfigFactory::GetUiConfig(_line.titleType, _curShowID);
    // A missing row and an empty resource both hide the image, so the title of the stage shown
    // before does not linger.
    const bool hasTitle = title && !title->res.empty();
    top().Show("TitleImg", hasTitle);
    if (hasTitle) top().Sprite("TitleImg", title->res);
}

void AdvanceComponent::ShowLook(const DCUiConfig& look) {
    top().Text("AdvanceNameImg/Label", look.name);
    if (_line.numType == NumericalType::ShouHunLevel) {
        _showEffect.ShowEffect(look.res, kSoulEffectScale);
        return;
    }

    if (_line.numType == NumericalType::GodWeaponLevel) {
        _showModel.Place({.yaw = 0});  // undoes the player's turning
        // The weapon is drawn in the main player's hands, picked by the row's subtype and not by
        // its resource.
        _showModel.ShowMainPlayer({.weaponID = look.subtype});
    } else {
        _showModel.ShowLook(look.res, _line.modelType);
    }
    if (_line.modelType != ModelType::Apertures) _showModel.ApplyShowScale();
}

}  // namespace ombrix
