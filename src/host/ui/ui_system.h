#pragma once

#include "host/base/types.h"
#include "host/scene/ref.h"

namespace ombrix {
struct InputEvent;
}

namespace ombrix::gfx {
class Frame;
}

// The toolkit's share of a frame, in the order in which the host calls it.
namespace ombrix::ui {

/// Hands this frame's input events to the widgets.
void ProcessInput();
void Dispatch(const InputEvent& event);

/// Lets grids, tables, anchors and lists catch up with what has changed.
void Layout();

/// Gives the panels their render queues and adds their draw lists to the frame. Only changed windows are repainted.
void Submit(gfx::Frame& frame);

/// The topmost node that takes a touch at this screen point, if any.
Ref<Node> HitTest(Vec2 screenPoint);
/// The screen point of the latest press, move or release; in a click handler, where the click fell.
Vec2 LastPointerPosition();

}  // namespace ombrix::ui
