#pragma once

#include <compare>
#include <vector>

#include "host/render/camera.h"
#include "host/render/device.h"
#include "host/render/frame.h"

namespace ombrix::gfx {

class MeshRenderer;
class Renderer;

struct DrawStats {
    int drawCalls = 0;
    int quads = 0;
    /// Frames whose picture differed from the one before.
    u64 redraws = 0;
};

/// Turns the scene into draw calls. Composing needs no device and, once its lists have grown, no memory; it finds out
/// by itself whether the picture has changed, so nothing in the scene has to say so.
class Compositor {
public:
    /// Sorts and batches what each camera sees. True when that differs from the last time.
    bool Compose(const Frame& frame);
    /// Draws what was last composed. The scene must not have changed since. Leaving layers out draws the screen alone,
    /// without the cameras that see any of them, and leaves what is drawn into textures as it was.
    void Paint(Device& device, LayerMask without = 0);

    const DrawStats& stats() const { return _stats; }

private:
    /// Compared field by field; the lesser is drawn first.
    struct Order {
        int queue = 0;
        bool isCanvas = false;
        int groupOrder = 0;
        float nearness = 0;
        float lowness = 0;
        u32 group = 0;
        int orderInGroup = 0;
        int sequence = 0;

        auto operator<=>(const Order&) const = default;
    };

    /// A draw call whose quads are a canvas's batch (`call.quads`), or else a range of one of the lists below.
    struct Item {
        Order order;
        DrawCall call;
        size_t firstQuad = 0;
        size_t quadCount = 0;
        u64 listRevision = 0;
    };

    /// What a renderer takes from its ancestors.
    struct Placement {
        const Frame::Canvas* canvas = nullptr;
        Vec3 foot;
        Order order;
    };

    /// One camera's share of `_calls`.
    struct Pass {
        Ref<Camera> camera;
        size_t endCall = 0;
    };

    void ChoosePasses();
    void ComposePass(const Camera& camera, const Frame& frame);
    void AddCanvas(const Frame::Canvas& canvas);
    Placement Place(const Renderer& renderer, const Frame& frame) const;
    void AddRenderer(const Renderer& renderer, const Material& material, const Placement& placement);
    void AddOverlays(const MeshRenderer& receiver, Item surface);
    void Push(Item item);
    bool IsInView(std::span<const Quad> quads) const;
    std::optional<Rect> ToScissor(const std::optional<Rect>& worldClip) const;
    void Batch();
    u64 Fingerprint() const;
    static void PaintPass(Device& device, const Camera& camera, std::span<const Item> calls);

    // The camera being composed.
    Mat4 _toCamera;
    Mat4 _toClipSpace;
    std::vector<Item> _items;
    std::vector<Quad> _unsortedQuads;

    std::vector<Pass> _passes;
    std::vector<Item> _calls;
    std::vector<Quad> _quads;
    u64 _fingerprint = 0;
    DrawStats _stats;
};

}  // namespace ombrix::gfx
