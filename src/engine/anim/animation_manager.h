#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "host/scene/ref.h"

namespace ombrix {

class AnimationData2D;
class IAnimationObject;

/// Keeps the animator wrappers by id, and shares the frames of 2D animations by path.
class AnimationManager : public OmbrixSingleton<AnimationManager> {
public:
    /// How long frames outlast their last user, in milliseconds: a unit that left the view often comes back.
    static constexpr u32 kUnusedLifetime = 600'000;

    /// A wrapper that is not registered yet; null when the node has no animator.
    std::shared_ptr<IAnimationObject> CreateAnimationObejct(std::string_view fullPath, Ref<Node> ownerObj) const;
    void AddAnimationObject(const std::shared_ptr<IAnimationObject>& obj);
    std::shared_ptr<IAnimationObject> GetAnimationObject(u32 id) const;
    void RemoveAnimationObject(const std::shared_ptr<IAnimationObject>& obj);
    void RemoveAnimationObject(u32 id) { _animObjDic.erase(id); }
    /// Installs a controller, and the clip table beside it if there is one. False when the wrapper, its animator or
    /// the controller is missing, or the table is damaged.
    bool SetAnimationObjectController(u32 id, const std::string& fullPath);
    /// Gives the wrapper the events of a template, if that has any. False for an unknown id.
    bool SetAnimationObjectEvent(u32 id, std::string_view fullPath);

    /// The shared frames with one more reference, or null: then the caller reads the file and adds them.
    std::shared_ptr<AnimationData2D> GetAnimationData2D(const std::string& resPath);
    void AddAnimationData2D(const std::string& resPath, std::shared_ptr<AnimationData2D> data);
    /// Gives one reference back.
    void ClearAnim2DDatas(const std::string& resPath);
    void DestroyAnim2DDatas(const std::string& resPath);
    void ClearAllAnim2DDatas();

private:
    std::map<u32, std::shared_ptr<IAnimationObject>> _animObjDic;
    std::map<std::string, std::shared_ptr<AnimationData2D>> _anim2DDataDic;
};

}  // namespace ombrix
