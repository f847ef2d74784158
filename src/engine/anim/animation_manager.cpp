/*
 * Keeps two registries: animation objects by id, and loaded 2D animation data by resource path.
 * For a registered object it loads an animator controller with its clip table, or passes the
 * events of a template on to the event manager. The 2D data is counted by use: GetAnimationData2D
 * adds a user, ClearAnim2DDatas takes one away, and when the count reaches 0 a timer starts that
 * destroys the entry unless it is fetched again first.
 */
#include "engine/anim/animation_manager.h"

#include "engine/anim/animation_data_2d.h"
#include "engine/anim/animation_event_manager.h"
#include "engine/anim/animation_object.h"
#include "engine/core/debug.h"
#include "engine/core/guid.h"
#include "engine/res/res_bytes.h"

namespace ombrix {
namespace {

/// True also when there is no such table.
bool LoadClipTable(IAnimationObject& obj, const std::string& path) {
    auto file = LoadResBytes(ResType::Animation, path);
    if (!file) return true;

    AnimationConfig table;
    // The object receives the table only after a complete read, so a broken file leaves its
    // present one in place.
    if (!table.Read(*file)) {
        OmbrixDebug::Error("AnimationManager: the clip table [{0}] is cut short.", path);
        return false;
    }
    obj.SetAnimCfg(std::move(table));
    return true;
}

}  // namespace

std::shared_ptr<IAnimationObject> AnimationManager::CreateAnimationObejct(std::string_view, Ref<Node> ownerObj) const {
    const auto animator = NodeAs<gfx::Animator>(ownerObj);
    return animator ? std::make_shared<AnimationObject>(OmbrixGUID<AnimationManager>::Build(), animator) : nullptr;
}

void AnimationManager::AddAnimationObject(const std::shared_ptr<IAnimationObject>& obj) {
    // The first object registered under an id stays; a second one is ignored.
    if (obj) _animObjDic.try_emplace(obj->id(), obj);
}

std::shared_ptr<IAnimationObject> AnimationManager::GetAnimationObject(u32 id) const {
    const auto found = _animObjDic.find(id);
    return found != _animObjDic.end() ? found->second : nullptr;
}

void AnimationManager::RemoveAnimationObject(const std::shared_ptr<IAnimationObject>& obj) {
    if (obj) RemoveAnimationObject(obj->id());
}

bool AnimationManager::SetAnimationObjectController(u32 id, const std::string& fullPath) {
    const auto obj = GetAnimationObject(id);
    if (!obj || !obj->owner()) return false;

    const auto controller = ResManager::Inst().LoadRes<gfx::AnimatorController>(ResType::Animation, fullPath, false);
    if (!controller) return false;
    obj->owner()->SetController(controller);
    ResManager::Inst().DestroyRes(controller);  // the animator keeps it from here on
    // A false result from here still leaves the new controller set on the animator.
    return LoadClipTable(*obj, fullPath + AnimationConfig::kExtension);
}

bool AnimationManager::SetAnimationObjectEvent(u32 id, std::string_view fullPath) {
    if (!_animObjDic.contains(id)) return false;

    const Ref<Node> stored = ResManager::Inst().LoadRes<Node>(ResType::AnimEvent, fullPath, false);
    // A template without a container adds no events but still counts as success; only an unknown
    // id gives false.
    if (const auto container = NodeAs<OmbrixAnimationEventContainer>(stored)) {
        OmbrixAnimationEventManager::Inst().AddEventData(id, *container);
    }
    // The event manager has copied the event lists by now, so the template can go.
    ResManager::Inst().DestroyRes(stored);
    return true;
}

AnimationData2DPtr AnimationManager::GetAnimationData2D(const std::string& resPath) {
    const auto found = _anim2DDataDic.find(resPath);
    if (resPath.empty() || found == _anim2DDataDic.end()) return nullptr;

    const AnimationData2DPtr& data = found->second;
    // Data starts with a count of 1 for whoever created it, so one fetch makes it 2 and two calls
    // of ClearAnim2DDatas bring it to 0.
    ++data->referCount;
    // The data may be waiting for destruction with a count of 0; without this the timer would
    // destroy it under its new user.
    CancelTimer(data->timer);
    return data;
}

void AnimationManager::AddAnimationData2D(const std::string& resPath, AnimationData2DPtr data) {
    if (!data) return;
    // The pending destruction of what is replaced goes by the path, and would hit the newcomer.
    const AnimationData2DPtr replaced = std::exchange(_anim2DDataDic[resPath], data);
    if (replaced && replaced != data) CancelTimer(replaced->timer);
}

void AnimationManager::ClearAnim2DDatas(const std::string& resPath) {
    const auto found = _anim2DDataDic.find(resPath);
    // Only the step to exactly 0 goes on to start the timer.
    if (found == _anim2DDataDic.end() || --found->second->referCount != 0) return;

    found->second->timer =
        TimerManager::Inst().AddListener({this, &AnimationManager::DestroyAnim2DDatas, resPath}, kUnusedLifetime, 1);
}

void AnimationManager::DestroyAnim2DDatas(const std::string& resPath) {
    // The entry leaves the map before it is destroyed, so no lookup can return it half cleared. A
    // path that is no longer there yields an empty handle and nothing happens.
    if (const auto entry = _anim2DDataDic.extract(resPath)) entry.mapped()->Destroy();
}

void AnimationManager::ClearAllAnim2DDatas() {
    // Destroys the data whatever its count. The map is emptied first, so the loop runs over a
    // detached copy.
    for (const auto& [path, data] : std::exchange(_anim2DDataDic, {})) data->Destroy();
}

}  // namespace ombrix
