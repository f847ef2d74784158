#pragma once

#include "engine/core/callback.h"
#include "host/ai/behavior_tree.h"

namespace ombrix {

/// The behaviour-tree manager on the engine root: it ticks at a limited rate, with a hook on either side.
class AIManagerComponent final : public ai::BehaviorManager {
public:
    Callback OnAIUpdateBegin;
    Callback OnAIUpdateEnd;

    /// The most ticks a second; 0 is one every frame.
    void SetMaxFrame(u32 frame) { _maxFrame = frame; }

private:
    void OnCreate() override;
    void OnFrame() override;

    u32 _maxFrame = 0;
    float _lastUpdateTime = 0;
};

/// Reaches the manager from anywhere. Everything here needs the engine root to have started.
class OmbrixAISystem {
public:
    static void SetAIManager(Ref<AIManagerComponent> manager) { _aiManager = manager; }
    static void SetAIUpdateBeginHandler(Callback handler) { _aiManager->OnAIUpdateBegin = std::move(handler); }
    static void SetAIUpdateEndHandler(Callback handler) { _aiManager->OnAIUpdateEnd = std::move(handler); }

    /// To every running tree.
    template <class... Arguments>
    static void SendEvent(std::string_view name, const Arguments&... arguments) {
        _aiManager->SendEvent(name, arguments...);
    }

private:
    static inline Ref<AIManagerComponent> _aiManager;
};

}  // namespace ombrix
