/*
 * Registers with a panel for queue updates and moves the materials of all renderers on active
 * nodes below it behind the panel's draw calls.
 */
#include "game/view/ui/ui_render_queue.h"

#include "host/render/renderer.h"
#include "host/ui/panel.h"

namespace ombrix {

OMBRIX_COMPONENT(OmbrixUIRQ);

void OmbrixUIRQ::Describe(ClassBuilder<OmbrixUIRQ> type) {
    type.Link("relativePanel", &OmbrixUIRQ::_relativePanel);
}

void OmbrixUIRQ::OnCreate() {
    if (_relativePanel) _relativePanel->AddRQ(this, [this] { UpdateRQ(); });
}

void OmbrixUIRQ::OnDestroy() {
    // `this` is the key given to `AddRQ`, whose callback captures it and so must not outlive the
    // component.
    if (_relativePanel) _relativePanel->RemoveRQ(this);
}

void OmbrixUIRQ::UpdateRQ() {
    // With a first queue of 3000 and 4 draw calls, the result is 3004.
    if (_relativePanel) MoveToQueue(node(), _relativePanel->firstQueue() + _relativePanel->drawCallCount());
}

void OmbrixUIRQ::MoveToQueue(Node& branch, i32 queue) {
    for (const auto& component : branch.componentList()) {
        auto* renderer = dynamic_cast<gfx::Renderer*>(component.get());
        if (!renderer) continue;
        for (const gfx::MaterialPtr& material : renderer->materials()) {
            if (material->renderQueue() == queue) continue;
            material->SetRenderQueue(queue);
            _renderQueue = queue;
        }
    }
    for (Node* child : branch.childList()) {
        // An inactive child is skipped with its whole branch until an update finds it active.
        if (child->active()) MoveToQueue(*child, queue);
    }
}

}  // namespace ombrix
