#pragma once

#include "host/ui/widget.h"

namespace ombrix::ui {

OMBRIX_ENUM(RenderQueueMode, u8, Automatic, StartAt, Explicit);

/// A group with draw calls of its own, which may clip what is below it. Models and particles below a panel are drawn
/// just above its widgets, clipped and faded with them.
///
/// A panel is painted in its place in the hierarchy; one of positive depth is raised above all else in its window.
class Panel : public Widget {
public:
    static void Describe(ClassBuilder<Panel> type);

    explicit Panel(bool clips = false) : _clips(clips) {}

    bool clips() const { return _clips; }
    void SetClips(bool clips) { Change(_clips, clips); }
    /// Where the view lies relative to the node. Scrolling moves the node one way and this offset the other.
    Vec2 clipOffset() const { return _clipOffset; }
    void SetClipOffset(Vec2 offset) { Change(_clipOffset, offset); }
    Vec2 viewSize() const { return size(); }
    Rect rect() const override { return Translate(Widget::rect(), _clipOffset); }

    /// As of the last drawn frame. Where nested panels interrupt this one, these describe its last stretch, so that
    /// their sum is always the free queue just above its widgets.
    int firstQueue() const { return _firstQueue; }
    int drawCallCount() const { return _drawCallCount; }

    RenderQueueMode renderQueueMode() const { return _renderQueueMode; }
    /// `StartAt` numbers the draw calls from `queue`; `Explicit` gives it to all of them.
    void SetRenderQueue(RenderQueueMode mode, int queue);

    /// Calls `update` each frame, once the panel has its render queues, until `link` is removed or destroyed.
    void AddRQ(Owner link, std::function<void()> update);
    void RemoveRQ(Owner link);
    void UpdateRQ();

protected:
    void OnCreate() override;

private:
    friend class Root;

    /// Gives a stretch of draw calls its first queue, and moves the running value past it.
    int ClaimQueues(int drawCalls, bool isFirstStretch, int& running);

    Uncloned<std::vector<Callback<>>> _ombrixRQ;
    Vec2 _clipOffset{0};
    int _fixedRenderQueue = 0;
    int _firstQueue = 0;
    int _drawCallCount = 0;
    RenderQueueMode _renderQueueMode = RenderQueueMode::Automatic;
    bool _clips;
};

}  // namespace ombrix::ui
