#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/core/singleton.h"
#include "host/base/ordered_map.h"
#include "host/render/animator.h"

namespace ombrix {

/// Who hears the events of one `IAnimationObject`.
struct RegisterAnimationEventObject {
    u32 animObjID = 0;
    Ref<gfx::Animator> animator;
    Owner thisObj;
    AnimationEventCallback callback;
    Args callbackArgs;

    void Dispatch(u32 eventNameHash, const Value& sysArgs) const {
        if (thisObj.alive()) callback(eventNameHash, sysArgs, callbackArgs);
    }
};

/// Works out each frame which events the registered animators have played past, and reports them.
class OmbrixAnimationEventManager : public OmbrixSingleton<OmbrixAnimationEventManager> {
public:
    /// Replaces the id's registration; ignored without an animator or a callback.
    void AddEventObject(u32 animObjID, Ref<gfx::Animator> animator, Owner thisObj, AnimationEventCallback callback,
                        Args args);
    /// The id's events, and what was last seen of its animator, stay.
    void RemoveEventObject(u32 animObjID) { _registerEventObjectDic.erase(animObjID); }
    /// Reports an event at once, without a parameter or a context.
    void ForceDispatchEvent(u32 animObjID, u32 eventNameHash) const;
    void AddEventData(u32 animObjID, const OmbrixAnimationEventContainer& dataContainer);
    void ClearLastAnimationInfos() { _lastAnimInfoDic.clear(); }

    void Update();

private:
    using Events = std::vector<OmbrixAnimationEvent>;

    Events CollectEvents(u32 animObjID, const gfx::Animator& animator);
    void Dispatch(u32 animObjID, u32 eventNameHash, const Value& parameter) const;

    OrderedMap<u32, RegisterAnimationEventObject> _registerEventObjectDic;
    /// By wrapper id, layer and the hash of the state's full path.
    std::map<std::tuple<u32, i32, i32>, Events> _eventDataDic;
    /// By the animator's object id, then by layer.
    std::map<u32, std::map<i32, gfx::AnimatorStatus>> _lastAnimInfoDic;
};

}  // namespace ombrix
