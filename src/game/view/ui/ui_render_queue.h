#pragma once

#include "engine/core/engine_component.h"

namespace ombrix {

namespace ui {
class Panel;
}

/// Keeps the models and particles below its node in the render queue just above the widgets of a panel.
class OmbrixUIRQ final : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<OmbrixUIRQ> type);

    explicit OmbrixUIRQ(Ref<ui::Panel> relativePanel = {}) : _relativePanel(relativePanel) {}

    /// The queue last written to a material.
    i32 renderQueue() const { return _renderQueue; }

    /// The panel calls this every frame, once it has its own queues.
    void UpdateRQ();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void MoveToQueue(Node& branch, i32 queue);

    Ref<ui::Panel> _relativePanel;
    i32 _renderQueue = 0;
};

}  // namespace ombrix
