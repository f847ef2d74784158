/*
 * Builds a prefab for each .model recipe, together with the clips or controller that animate it.
 * PackModel puts the model's own transform and height on a "Figure" node, hangs the parts below
 * it, and gives the root the components that describe the whole. The order matters: bones and
 * clips are looked up in the draft, so the parts have to be added first. Options are consumed
 * along the way, and what is left over at the end is an error.
 */
#include "engine/anim/animation_config.h"
#include "host/assets/payload.h"
#include "pack/animations/animation_files.h"
#include "pack/recipes/clip_library.h"
#include "pack/recipes/recipe_steps.h"

namespace ombrix::pack {
namespace {

/// The middle of a figure, on foot and in the saddle, as shares of its height; a model may place the second itself.
constexpr float kCenter = 0.5f;
constexpr float kMountedCenter = 0.9f;

// A part with `rate` or `burst` becomes an emitter, one with `sprite` a cutout, and any other a
// bare node that can serve as a bone. Add has to run first: it takes `at`, `angle` and `scale`,
// which would otherwise end up among the component's settings.
void AddPart(TemplateDraft& draft, const Line& part) {
    NodeSpec& node = draft.Add("Figure/" + part.words().front(), part);
    if (part.Has("rate") || part.Has("burst")) {
        node.components.push_back(EmitterOf(part));
    } else if (part.Has("sprite")) {
        node.components.push_back({"CutoutRenderer", part.TakeRest()});
    }
    // Bites for bare nodes only, because the other two branches have already taken every option.
    part.RejectRest();
}

// The height must be above zero, which PackModel checks. A height of 2 gives showScale 0.5,
// centerPos "0 1 0" and mountCenterPos "0 1.8 0" when the model sets none of these options.
ComponentSpec ModelComponentOf(const Line& model, float height) {
    // Every preview is as high as its holder's scale says, whatever the model's size in the world.
    return {"ModelComponent",
            {{"showScale", fmt::to_string(model.Take("showScale", 1.0f) / height)},
             {"offsetY", fmt::to_string(model.Take("offsetY", 0.0f))},
             {"centerPos", fmt::format("0 {} 0", height * kCenter)},
             {"mountCenterPos", fmt::format("0 {} 0", height * model.Take("mountCenter", kMountedCenter))}}};
}

// Links the bones by node name, wherever they sit in the tree. A bone that the model lacks leaves
// its setting out instead of writing an empty path.
ComponentSpec BoneComponentOf(const TemplateDraft& draft) {
    static constexpr std::pair<const char*, const char*> kBones[] = {
        {"wingBone", "WingBone"}, {"weaponBone", "WeaponBone"}, {"mountBone", "MountBone"}};

    ComponentSpec bones{"BoneComponent"};
    for (const auto& [link, name] : kBones) {
        if (const std::string path = draft.PathOf(name); !path.empty()) bones.settings.push_back({link, path});
    }
    return bones;
}

// The records come out sorted by action, as the map is, so the same clips give the same order.
std::vector<u8> ClipTableOf(const ClipLibrary::Clips& clips) {
    std::vector<ClipRecord> records;
    for (const auto& [name, clip] : clips)
        records.push_back({name, clip.distance, clip.direction, clip.animation.length});
    return EncodeClipTable(records);
}

/// Writes the model's clips, or their controller and clip table, and returns the component that plays them.
ComponentSpec PackAnimation(Job& job, const Line& model, const TemplateDraft& draft, const ClipLibrary& library) {
    const std::string& name = model.words().front();
    const size_t slash = name.find('/');
    if (slash == std::string::npos) model.Fail("a model is named <kind>/<id>");
    // The second part keeps its slash: "npc/7" gives "Animations/npc/AnimClips/7/".
    const std::string folder = fmt::format("Animations/{}/AnimClips{}/", name.substr(0, slash), name.substr(slash));

    const ClipLibrary::Clips clips = library.ClipsFor(model, draft);
    // With a controller the clips travel inside its states and get no resources of their own. The
    // clip table shares the controller's path, with an extension added.
    if (const auto controller = model.Take<std::string>("controller", {}); !controller.empty()) {
        const std::string path = folder + "Controller";
        job.WriteResource(path, gfx::AnimatorController::kKind,
                          ToPayload(library.ControllerFor(model, controller, clips)));
        job.WriteResource(path + AnimationConfig::kExtension, BinaryAsset::kKind, ClipTableOf(clips));
        return {"Animator", {{"controller", path}}};
    }
    for (const auto& [action, clip] : clips) {
        job.WriteResource(folder + action, gfx::AnimationClip::kKind, ToPayload(clip.animation));
    }
    return {"ClipPlayer"};
}

void PackModel(Job& job, const Line& model, const ClipLibrary& library) {
    const float height = model.Take("height", 1.0f);
    if (!(height > 0)) model.Fail("a model needs a height");

    TemplateDraft draft("Prefabs/Models/" + model.words().front(), model);
    // `figure` refers into the draft's node vector, so it must be finished before AddPart adds
    // nodes and may move them.
    NodeSpec& figure = draft.Add("Figure", model);
    // Multiplies the model's own `scale` option: scale=2 with height=1.5 gives 3.
    figure.scale *= height;
    figure.components.push_back({"Figure", {{"sortingOrder", fmt::to_string(model.Take("sortingOrder", 0))}}});
    for (const Line& part : model.children) AddPart(draft, part);

    // A braced list is evaluated from left to right. These calls take the model's remaining
    // options, so RejectRest can only follow them.
    draft.root().components = {ModelComponentOf(model, height), BoneComponentOf(draft),
                               PackAnimation(job, model, draft, library)};
    model.RejectRest();
    draft.Write(job);
}

}  // namespace

// The library is built once and shared, outside Attempt, so a clip defined twice stops the step
// before any model is packed. Faults inside a clip show up later, in the models that use it.
void PackModels(Job& job) {
    const ClipLibrary library(job);
    for (const Line& model : ReadRecipes(job, "models", ".model")) job.Attempt([&] { PackModel(job, model, library); });
}

}  // namespace ombrix::pack
