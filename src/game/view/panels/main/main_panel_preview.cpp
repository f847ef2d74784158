/*
 * Previews the function that the next unfinished OpenFunc task will unlock, as a picture or as a
 * posed model. ShowOpenFuncTask clears the old models, finds the task and its config row, and then
 * either sets the picture or hands over to ShowOpenFuncModel. That parses the row's description
 * and picks a loader and a pose by the task's subtype or the model's kind. In each branch the
 * model is loaded before its pose is applied, because ApplyPose also rescales the loaded model.
 */
#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/battle/battle_unit_component.h"
#include "game/player/task_manager.h"
#include "game/view/panels/main/main_panel.h"
#include "game/view/panels/world/function_preview.h"
#include "game/view/ui/panel_kit.h"
#include "host/base/numbers.h"
#include "host/physics/collider.h"

namespace ombrix {
namespace {

constexpr u16 kPreviewConfig = 900;

const Vec2 kBannerSize{180, 47};
const Vec2 kPictureSize{100, 100};
constexpr float kEffectScale = 100;
/// The card has less room than the windows that the poses are meant for: every model is shrunk alike, so that each
/// kind keeps its size against the others.
constexpr float kCardFit = 0.55f;

/// How a model's holder is sized and turned.
struct Pose {
    // Uniform scale of the holder; the model's own scale is multiplied by kCardFit on top of it.
    float scale;
    // Turn about the Y axis, in degrees.
    float yaw;
};
constexpr Pose kPlainPose{0.2f, 0};
constexpr Pose kHeroPose{0.3f, 45};
constexpr Pose kMonsterPose{0.2f, -135};
constexpr Pose kCompanionPose{0.16f, -135};
constexpr Pose kMountPose{0.25f, -120};
constexpr Pose kSpiritPose{0.5f, -135};
constexpr Pose kAuraPose{0.2f, 135};
constexpr Pose kAuraWearerPose{0.16f, 135};

/// A row's "kind|resource|a|b". The resource is a model's name or a monster's id; what the ids mean depends on the
/// kind.
struct ModelDescription {
    // An empty description gets the kind Max, which no branch of ShowOpenFuncModel tests for, so
    // no model is chosen by kind.
    explicit ModelDescription(std::string_view text) {
        const auto fields = StringDataParser::Cut(text, '|');
        kind = text.empty() ? ToNumber(ModelType::Max) : StringExtension::ToInt32(ValueAt(fields, 0));
        resource = ValueAt(fields, 1);
        a = ValueAt(fields, 2);
        b = ValueAt(fields, 3);
    }

    bool Is(ModelType type) const { return kind == ToNumber(type); }

    i32 kind;
    std::string resource, a, b;
};

u16 IdOf(std::string_view field) {
    return StringExtension::ToUInt16(field);
}

void ApplyPose(const ModelPreview& preview, Pose pose) {
    preview.holder()->SetLocalScale(pose.scale);
    preview.holder()->SetLocalEulerAngles({0, pose.yaw, 0});
    // The holder's scale is set outright, but the model's is multiplied, so this must run once per
    // loaded model. A second call would shrink it to 0.55 * 0.55, about 0.3 of its size. Without a
    // model only the holder changes.
    if (const Ref<Node> model = preview.model()) model->SetLocalScale(model->localScale() * kCardFit);
}

/// A touch on the model is meant for the button behind it.
void LetTouchesThrough(Ref<Node> model) {
    if (const Ref<Collider> collider = NodeAs<Collider>(model)) collider->SetEnabled(false);
}

// The hero is the main player's own model, dressed in the previewed weapon and wing instead of the
// ones worn. If it can't be shown, the holder keeps the pose it had.
void ShowHero(ModelPreview& preview, u16 weaponID, u16 wingID) {
    const Ref<Node> hero = preview.ShowMainPlayer();
    if (!hero) return;
    hero->Get<BattleUnitComponent>()->EquipWeapon(weaponID);
    hero->Get<BattleUnitComponent>()->EquipWing(wingID);
    LetTouchesThrough(hero);
    ApplyPose(preview, kHeroPose);
}

void ShowMonster(ModelPreview& preview, u32 monsterID) {
    if (!preview.ShowMonster(monsterID)) return;
    const MonsterType type = DataConfigFactory::GetMonster(monsterID)->type;
    // XianLv and XuanNv monsters face the same way as the others but are shown smaller, at 0.16
    // against 0.2.
    ApplyPose(preview, type == MonsterType::XianLv || type == MonsterType::XuanNv ? kCompanionPose : kMonsterPose);
}

void ShowLook(ModelPreview& preview, std::string_view resource, ModelType kind, Pose pose) {
    LetTouchesThrough(preview.ShowLook(resource, kind));
    ApplyPose(preview, pose);
}

// Takes the first task in list order that is not completed, or null when all are. The preview and
// the notice panel both use it, so they agree on the task.
TaskPtr NextOpenFuncTask() {
    const TaskList& tasks = TaskManager::Inst().GetTaskList(TaskType::OpenFunc, TaskSubType::None);
    const auto next = std::ranges::find_if(tasks, [](const TaskPtr& task) { return !task->completed; });
    return next != tasks.end() ? *next : nullptr;
}

}  // namespace

void MainPanel::ShowOpenFuncTask() {
    // Clearing comes before every return below, so that no earlier model remains when the tasks
    // run out or the next preview is a picture.
    for (ModelPreview* preview : {&_openFuncModel, &_openFuncModel2, &_openFuncEffect}) preview->Clear();

    const TaskPtr task = NextOpenFuncTask();
    const ui::View group = _topGroup["OpenFunc"].Show("", task != nullptr);
    const DCUiConfig* preview = task ? DataConfigFactory::GetUiConfig(kPreviewConfig, task->id()) : nullptr;
    if (!preview) return;

    // A picture wins over a model: once configs has a value, the description is not parsed and no
    // model is loaded.
    const bool isPicture = !preview->configs.empty();
    // The effect and the second model start hidden, and the branches that need them activate their
    // holders later.
    group.Sprite("BottomGroup/Title/icon", preview->res)
        .Show("ModelShow", !preview->desc.empty())
        .Show("ShowImage", isPicture)
        .Hide("EffectShow")
        .Hide("ModelShow2");
    if (!isPicture) return ShowOpenFuncModel(*preview);

    group.Sprite("ShowImage", preview->configs);
    group.Find<ui::Sprite>("ShowImage")
        ->SetSize(preview->subtype == FunctionPreview::kBannerTask ? kBannerSize : kPictureSize);
}

void MainPanel::ShowOpenFuncModel(const DCUiConfig& preview) {
    const ModelDescription model(preview.desc);
    // Undoes the scale and turn left by the previous task, since a branch below may return or
    // match nothing without setting a pose. The model was cleared earlier, so this does not shrink
    // the new one.
    ApplyPose(_openFuncModel, kPlainPose);

    // The subtype is tested before the kind, so a beast soul task ignores the kind: its resource
    // is a monster id and its field a names an effect.
    if (preview.subtype == FunctionPreview::kBeastSoulTask) {
        if (!_openFuncModel.ShowMonster(IdOf(model.resource))) return;
        ApplyPose(_openFuncModel, kMonsterPose);
        if (_openFuncEffect.ShowEffect(model.a, kEffectScale)) _openFuncEffect.holder()->SetActive(true);
    } else if (model.Is(ModelType::Characters)) {
        // For a character, a is the weapon's id and b the wing's; the resource is not used.
        ShowHero(_openFuncModel, IdOf(model.a), IdOf(model.b));
    } else if (model.Is(ModelType::Attackers)) {
        ShowMonster(_openFuncModel, IdOf(model.resource));
    } else if (model.Is(ModelType::Mounts)) {
        ShowLook(_openFuncModel, model.resource, ModelType::Mounts, kMountPose);
    } else if (model.Is(ModelType::Spirits)) {
        ShowLook(_openFuncModel, model.resource, ModelType::Spirits, kSpiritPose);
    } else if (model.Is(ModelType::Apertures)) {
        ShowLook(_openFuncModel, model.resource, ModelType::Apertures, kAuraPose);
        // For an aura, a is the id of a monster shown as its wearer in the second preview. An id
        // without a config row leaves the aura alone on the card.
        if (!DataConfigFactory::GetMonster(IdOf(model.a))) return;
        _openFuncModel2.holder()->SetActive(true);
        _openFuncModel2.ShowMonster(IdOf(model.a));
        ApplyPose(_openFuncModel2, kAuraWearerPose);
    }
}

void MainPanel::OnOpenFunctionNoticePanel() {
    // Panels are closed even when no task is left to show.
    UIManager::Inst().CloseAllPanel();
    if (const TaskPtr task = NextOpenFuncTask()) OpenPanel(PanelEnum::FunctionNoticePanel, {task->id()});
}

}  // namespace ombrix
