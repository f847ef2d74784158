/*
 * Loads a scene in two steps of a scene routine: the first finds the template, the second clears
 * the old nodes, instantiates the new ones and tells the listeners. The caller and the routine
 * share one load record, which is how progress gets out. Bundles are held weakly, so offering one
 * does not keep it loaded.
 */
#include "host/assets/scene_loader.h"

#include "host/assets/assets.h"
#include "host/assets/bundle.h"
#include "host/assets/template.h"
#include "host/base/log.h"
#include "host/scene/guarded.h"
#include "host/scene/scene.h"

namespace ombrix {
namespace {

struct Subscription {
    Owner owner;
    SceneLoader::Listener listener;
};

std::vector<Subscription> subscriptions;
std::vector<std::weak_ptr<Bundle>> sceneBundles;

std::shared_ptr<Template> FindScene(const std::string& name) {
    const std::string path = std::string(SceneLoader::kFolder) + name;
    // The bundle offered first wins. The cast passes over an asset of another kind at the same
    // path, so the search goes on.
    for (const std::weak_ptr<Bundle>& offered : sceneBundles) {
        const std::shared_ptr<Bundle> bundle = offered.lock();
        if (auto scene = std::dynamic_pointer_cast<Template>(bundle ? bundle->FindAsset(path) : nullptr)) return scene;
    }
    return Assets::Load<Template>(path);
}

void Enter(const Template& scene, const std::string& name) {
    Scene::Inst().ClearTransient();
    scene.Instantiate();
    // Walks a copy, because a listener may call `OnLoaded`, which changes the list. Owners are
    // checked one by one, since an earlier listener may end a later one's owner.
    for (const Subscription& subscription : std::vector(subscriptions)) {
        if (subscription.owner.alive()) Guarded("a scene listener", [&] { subscription.listener(name); });
    }
}

}  // namespace

std::shared_ptr<const SceneLoad> SceneLoader::LoadAsync(std::string name) {
    constexpr float kProgressOnceRead = 0.9f;
    auto load = std::make_shared<SceneLoad>();
    // One frame reads the scene, the next enters it.
    Scene::Inst().StartRoutine({}, [load, name = std::move(name), scene = std::shared_ptr<Template>()]() mutable {
        // The load is marked done before entering, so listeners already see it finished.
        if (scene) {
            *load = {.progress = 1, .done = true};
            Enter(*scene, name);
        } else if ((scene = FindScene(name))) {
            load->progress = kProgressOnceRead;
        } else {
            console::Error(fmt::format("There is no scene \"{}\"", name));
            load->done = true;
        }
        return !load->done;
    });
    return load;
}

void SceneLoader::OnLoaded(Owner owner, Listener listener) {
    std::erase_if(subscriptions, [owner](const Subscription& old) { return old.owner == owner || !old.owner.alive(); });
    subscriptions.push_back({owner, std::move(listener)});
}

void SceneLoader::Offer(const std::shared_ptr<Bundle>& bundle) {
    std::erase_if(sceneBundles, [](const std::weak_ptr<Bundle>& old) { return old.expired(); });
    sceneBundles.push_back(bundle);
}

}  // namespace ombrix
