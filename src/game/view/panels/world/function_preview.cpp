/*
 * Stages a function's look in up to three holders of the panel: the main model, a companion and an
 * effect. `ShowFunction` reads what to show from the row's description and hands over to the other
 * methods, which panels can also call directly. The model is made first and its holder scaled and
 * turned afterwards.
 */
#include "game/view/panels/world/function_preview.h"

#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/battle/battle_unit_component.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"

namespace ombrix {
namespace {

constexpr UIConfigType kFunctionRows{900};
/// Shown as a monster within an effect, whatever its kind.

enum class Kind : u32 { Player = 0, Monster = 1, Mount = 2, Spirit = 5, Aperture = 6 };

constexpr float kThreeQuarterYaw = -135;
constexpr float kEffectScale = 150;
constexpr FunctionPreview::Pose kAperturePose{0.3f, 135};

// Gives the pose by kind of look; kinds without a case, such as the `Max` passed for monsters, get
// scale 0.3 and yaw -135.
FunctionPreview::Pose PoseOf(ModelType kind) {
    switch (kind) {
        case ModelType::Mounts: return {0.5f, -120};
        case ModelType::Wings: return {0.5f, 0};
        case ModelType::Spirits: return {1, kThreeQuarterYaw};
        case ModelType::Apertures: return kAperturePose;
        default: return {0.3f, kThreeQuarterYaw};
    }
}

void Arrange(Node& holder, FunctionPreview::Pose pose) {
    holder.SetLocalScale(pose.scale);
    holder.SetLocalEulerAngles({0, pose.yaw, 0});
}

}  // namespace

const DCUiConfig* FunctionPreview::RowOf(u32 taskID) {
    return DataConfigFactory::GetUiConfig(kFunctionRows, taskID);
}

FunctionPreview::FunctionPreview(ui::View panel)
    : _model(panel["ModelShow"]), _companion(panel["ModelShow2"]), _effect(panel["EffectShow"]) {}

void FunctionPreview::ShowFunction(const DCUiConfig& row, const Staging& staging) {
    constexpr size_t kPartCount = 4;
    std::vector<std::string> parts = StringDataParser::Cut(row.desc, '|');
    // Padding to four parts keeps the indexes below in range for shorter descriptions: "1|2005"
    // names monster 2005 and leaves the last two parts empty.
    parts.resize(kPartCount);
    const auto number = [&](size_t part) { return StringExtension::ToUInt32(parts[part]); };

    // This task's row ignores the kind in its first part: the second names the monster, the third
    // the effect around it. Without the monster there is no effect either.
    if (row.subtype == kBeastSoulTask) {
        if (!_model.ShowMonster(number(1))) return;
        SetPose({staging.monsterScale, kThreeQuarterYaw});
        return ShowEffect(parts[2]);
    }
    switch (Kind{number(0)}) {
        case Kind::Player: return ShowPlayer(staging.player, number(2), number(3));
        case Kind::Monster: return ShowMonster(number(1), staging);
        case Kind::Mount: return ShowLook(parts[1], ModelType::Mounts);
        case Kind::Spirit: return ShowLook(parts[1], ModelType::Spirits);
        case Kind::Aperture: return ShowAperture(parts[1], number(2));
        default: return SetPose({staging.emptyScale, 0});
    }
}

void FunctionPreview::ShowMonster(u32 monsterID, const Staging& staging) {
    const DCMonster* monster = DataConfigFactory::GetMonster(monsterID);
    // The row is needed for its type, which picks the scale; an unknown id leaves holder and pose
    // untouched.
    if (!monster) return;
    _model.ShowMonster(monsterID);
    const bool isCompanion = monster->type == MonsterType::XianLv || monster->type == MonsterType::XuanNv;
    SetPose({isCompanion ? staging.companionScale : staging.monsterScale, kThreeQuarterYaw});
}

void FunctionPreview::ShowLook(std::string_view res, ModelType kind) {
    _model.ShowLook(res, kind);
    SetPose(PoseOf(kind));
}

void FunctionPreview::ShowPlayer(Pose pose, u16 weaponID, std::optional<u16> wingID) {
    if (const auto figure = NodeAs<BattleUnitComponent>(_model.ShowMainPlayer())) {
        figure->EquipWeapon(weaponID);
        // An absent wing id keeps the wings the figure has, whereas a given one, even 0, is passed
        // on.
        if (wingID) figure->EquipWing(*wingID);
    }
    SetPose(pose);
}

void FunctionPreview::ShowAperture(std::string_view res, u32 companionID) {
    ShowLook(res, ModelType::Apertures);
    // The companion joins only if the aperture's model was made, and shares its scale and yaw so
    // that the two line up.
    if (_model.model()) ShowCompanion(companionID, kAperturePose.yaw);
}

void FunctionPreview::ShowCompanion(u32 monsterID, float yaw) {
    // Ids without a monster row, as when there is no wearer, leave the holder inactive.
    if (!DataConfigFactory::GetMonster(monsterID)) return;
    _companion.holder()->SetActive(true);
    _companion.ShowMonster(monsterID);
    Arrange(*_companion.holder(), {kAperturePose.scale, yaw});
}

void FunctionPreview::ShowEffect(std::string_view name) {
    _effect.holder()->SetActive(true);
    _effect.ShowEffect(name, kEffectScale);
}

void FunctionPreview::SetPose(Pose pose) {
    Arrange(*_model.holder(), pose);
}

}  // namespace ombrix
