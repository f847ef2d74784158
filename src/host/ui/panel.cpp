/*
 * Holds a panel's clipping and render queue settings and hands out queue numbers to its stretches
 * of draw calls. ClaimQueues stores the first queue and the call count, which have to be current
 * before UpdateRQ runs the callbacks that depend on them.
 */
#include "host/ui/panel.h"

namespace ombrix::ui {

OMBRIX_COMPONENT(Panel);

void Panel::Describe(ClassBuilder<Panel> type) {
    Widget::Describe(type);
    type.Property("clip", &Panel::SetClips)
        .Property("clipOffset", &Panel::SetClipOffset)
        .Property("renderQueueMode", &Panel::_renderQueueMode)
        .Property("renderQueue", &Panel::_fixedRenderQueue);
}

void Panel::SetRenderQueue(RenderQueueMode mode, int queue) {
    _renderQueueMode = mode;
    _fixedRenderQueue = queue;
}

void Panel::AddRQ(Owner link, std::function<void()> update) {
    _ombrixRQ.emplace_back().Set(link, std::move(update));
}

void Panel::RemoveRQ(Owner link) {
    // Removes one entry; an owner added twice keeps the second.
    const auto found = std::ranges::find(_ombrixRQ, link, &Callback<>::owner);
    if (found != _ombrixRQ.end()) _ombrixRQ.erase(found);
}

void Panel::UpdateRQ() {
    std::erase_if(_ombrixRQ, [](const Callback<>& link) { return !link; });
    // By index, since a callback may add another and reallocate the list.
    for (size_t i = 0; i < _ombrixRQ.size(); ++i) _ombrixRQ[i]();
}

void Panel::OnCreate() {
    Widget::OnCreate();
    node().SetLayer(kLayer);  // the UI camera sees a panel by its layer
}

int Panel::ClaimQueues(int drawCalls, bool isFirstStretch, int& running) {
    // Two queues for each draw call leave the one after the last call free for renderers.
    constexpr int kQueuesPerCall = 2;
    const bool isExplicit = _renderQueueMode == RenderQueueMode::Explicit;
    // Later stretches of a `StartAt` panel follow the running value, which puts them above the
    // nested panel that interrupted it.
    const bool isFixed = isExplicit || (_renderQueueMode == RenderQueueMode::StartAt && isFirstStretch);

    _firstQueue = isFixed ? _fixedRenderQueue : running;
    _drawCallCount = drawCalls;
    if (drawCalls > 0) {
        // Three calls from 3000 move the running value to 3006, or to 3002 if they share one
        // queue. It never moves back, even when a fixed queue lies below it.
        running = std::max(running, _firstQueue + kQueuesPerCall * (isExplicit ? 1 : drawCalls));
    }
    return _firstQueue;
}

}  // namespace ombrix::ui
