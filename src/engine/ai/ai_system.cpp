/*
 * Ticks the behaviour trees from the engine's frame, at most `_maxFrame` times a second, and
 * registers the manager for static access on creation.
 */
#include "engine/ai/ai_system.h"

#include "engine/time/ombrix_time.h"

namespace ombrix {

void AIManagerComponent::OnCreate() {
    OmbrixAISystem::SetAIManager(this);
}

void AIManagerComponent::OnFrame() {
    if (_maxFrame != 0) {
        const float now = OmbrixTime::time();
        // A limit of 20 asks for 50 ms between ticks. With frames 20 ms apart the third one ticks,
        // after 60 ms, and the next wait counts from there.
        if ((now - _lastUpdateTime) * 1000 < 1000.0f / static_cast<float>(_maxFrame)) return;
        _lastUpdateTime = now;
    }
    // Copies run, since a hook may replace itself.
    Callback(OnAIUpdateBegin).Run();
    Tick();
    Callback(OnAIUpdateEnd).Run();
}

}  // namespace ombrix
