#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/base/types.h"

namespace ombrix {
class Node;
}

namespace ombrix::gfx {

class DrawList;

/// How a canvas is placed and ordered.
struct CanvasState {
    Mat4 transform{1.0f};      ///< From the list's coordinates to the world.
    int queue = 3000;          ///< Render queue of the first draw call.
    bool singleQueue = false;  ///< All draw calls share `queue`; otherwise call i has `queue + i`.
    std::optional<Rect> clip;  ///< In world x and y.
    float alpha = 1;           ///< Fades the list and the renderers below the node.
};

/// The flat layers (UI panels) of one frame. A canvas is seen by the cameras that see its node's layer. Renderers below
/// its node are drawn just above it, and are clipped and faded with it.
class Frame {
public:
    struct Canvas {
        const Node* node;
        const DrawList* list;
        CanvasState state;
    };

    /// Node and list must last until the frame is drawn. An empty list still counts, for the renderers below it.
    void AddCanvas(const Node& node, const DrawList& list, const CanvasState& state) {
        _canvases.push_back({&node, &list, state});
    }

    std::span<const Canvas> canvases() const { return _canvases; }
    void Clear() { _canvases.clear(); }

private:
    std::vector<Canvas> _canvases;
};

}  // namespace ombrix::gfx
