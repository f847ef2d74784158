#pragma once

#include "engine/core/singleton.h"
#include "host/base/types.h"
#include "host/scene/ref.h"

namespace ombrix {

/// Leads a new role through the chain of guide steps. The current step is the main player's `guideID`; panels say
/// where a step points and when it is done.
class GuideManager : public OmbrixSingleton<GuideManager> {
public:
    /// Starts at the first step and saves it.
    void InitGuideList();
    /// Puts the pointer on a widget, if `id` is the current step.
    bool AddGuide(u32 id, Ref<Node> obj);
    /// Hides the pointer and moves on one step. With `continueGuide` the pointer goes straight to `continueGuideBtn`.
    void FinishGuide(bool continueGuide = false, Ref<Node> continueGuideBtn = {});

private:
    void CreatePointer(Node& target);
    void SlidePointer(Node& target);

    Ref<Node> _guideItem;  // dies with the widget that it points at
};

}  // namespace ombrix
