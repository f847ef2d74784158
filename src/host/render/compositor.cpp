/*
 * Builds a sorted, batched list of draw calls for the cameras and plays it back on a device.
 * `Compose` chooses the passes and gathers each one's canvases and renderers into `_items`;
 * `Batch` sorts these into `_calls` and copies the renderers' quads to `_quads` in drawing order.
 * A fingerprint of the result tells whether the picture changed. `Paint` walks the same passes and
 * finds their calls by `endCall`. The calls point into `_quads` and into the canvases' lists, so
 * both must stay untouched between the two steps.
 */
#include "host/render/compositor.h"

#include "host/base/numbers.h"
#include "host/render/figure.h"
#include "host/render/image_effect.h"
#include "host/render/mesh_renderer.h"
#include "host/scene/guarded.h"
#include "host/scene/roster.h"

namespace ombrix::gfx {
namespace {

/// One step of a carried figure's sorting order passes all the parts of its carrier.
constexpr int kOrdersPerFigure = 100;

// Chains the hash of each block into the running value, so the order of the blocks counts as well
// as their content.
class Hasher {
public:
    void AddBytes(const void* bytes, size_t size) {
        constexpr u64 kPrime = 0x100000001b3;
        _hash = (_hash ^ std::hash<std::string_view>{}({static_cast<const char*>(bytes), size})) * kPrime;
    }
    /// For values without padding.
    template <class... Values>
    void Add(const Values&... values) {
        (AddBytes(&values, sizeof values), ...);
    }

    u64 hash() const { return _hash; }

private:
    u64 _hash = 1;
};

// Null when the node carries no canvas in this frame. Of several on one node the last wins, so
// that a renderer goes above them.
const Frame::Canvas* CanvasOf(const Node& node, const Frame& frame) {
    const Frame::Canvas* last = nullptr;
    for (const Frame::Canvas& canvas : frame.canvases()) {
        if (canvas.node == &node) last = &canvas;
    }
    return last;
}

// The first queue after the canvas's own draw calls. A canvas at queue 3000 with 4 draw calls
// gives 3004, or 3001 if it keeps them all in a single queue.
int QueueAbove(const Frame::Canvas& canvas) {
    return canvas.state.queue + (canvas.state.singleQueue ? 1 : canvas.list->drawCallCount());
}

// The canvas's clip and the material's own both apply, so the result is their intersection. Empty
// means unclipped.
std::optional<Rect> ClipOf(const Material& material, const Frame::Canvas* canvas) {
    const std::optional<Rect> outer = canvas ? canvas->state.clip : std::nullopt;
    if (!material.HasProperty("_ClipRect")) return outer;

    const Vec4 value = material.GetVector("_ClipRect");
    const Rect own{value.x, value.y, value.z, value.w};
    return outer ? outer->Intersection(own) : own;
}

bool CastsShadow(const Renderer& renderer) {
    const auto* cutout = dynamic_cast<const CutoutRenderer*>(&renderer);
    return !cutout || cutout->castsShadow;
}

/// Where the light throws each point of something that stands upright on `foot`.
void LayOnGround(std::span<Quad> quads, const Vec3& foot, const Vec4& light) {
    // A light with no z has no slope to divide by; the shadow then falls without any shift.
    const Vec2 perHeight = light.z != 0 ? Vec2(light) / light.z : Vec2();
    // The ground is seen from above at an angle, which gives a shadow some depth even at noon.
    constexpr float kLeastDepth = 0.2f;
    for (Quad& quad : quads) {
        for (Vertex& vertex : quad) {
            // With light (1, 0, 2) the shift per height is (0.5, 0), so a point 2 above the foot
            // moves 1 to the right and ends 0.4 above the foot.
            const float height = vertex.position.y - foot.y;
            vertex.position.x += height * perHeight.x;
            vertex.position.y = foot.y + height * (kLeastDepth + perHeight.y);
        }
    }
}

void ScrollTexture(std::span<Quad> quads, Vec2 offset) {
    for (Quad& quad : quads) {
        // The y offset is negated because v runs downwards from a texture's top row.
        for (Vertex& vertex : quad) vertex.uv += Vec2(offset.x, -offset.y);
    }
}

// The matrix and alpha need no comparison: `Batch` joins only renderer calls of one camera, which
// share its matrix and leave alpha at its default.
bool CanShareCall(const DrawCall& a, const DrawCall& b) {
    return a.shader == b.shader && a.texture == b.texture && a.uniforms == b.uniforms && a.scissor == b.scissor;
}

ImageEffect* AsRunningEffect(Component& component) {
    return component.running() ? dynamic_cast<ImageEffect*>(&component) : nullptr;
}

}  // namespace

bool Compositor::Compose(const Frame& frame) {
    // Comes before anything reads positions or builds quads.
    Figure::FaceAll();
    ChoosePasses();
    _calls.clear();
    _quads.clear();
    for (Pass& pass : _passes) {
        ComposePass(*pass.camera, frame);
        pass.endCall = _calls.size();
    }

    _stats.drawCalls = Count(_calls);
    _stats.quads = 0;
    for (Item& item : _calls) {
        // The spans are set only now because `_quads` may have moved in memory while the passes
        // were still adding to it. Canvas calls already point at their own list's quads.
        if (!item.order.isCanvas) item.call.quads = std::span(_quads).subspan(item.firstQuad, item.quadCount);
        _stats.quads += Count(item.call.quads);
    }

    const u64 fingerprint = Fingerprint();
    if (fingerprint == std::exchange(_fingerprint, fingerprint)) return false;
    ++_stats.redraws;
    return true;
}

void Compositor::ChoosePasses() {
    _passes.clear();
    std::erase(Camera::requests(), nullptr);
    for (const Ref<Camera>& camera : Camera::requests()) {
        // A running camera is in the roster anyway, so adding it here too would draw it twice.
        if (!camera->running()) _passes.push_back({camera});
    }
    for (const Ref<Camera>& camera : Roster<Camera>::all()) _passes.push_back({camera});

    // Textures are drawn before the screen that may show them.
    std::ranges::sort(_passes, {}, [](const Pass& pass) {
        // False sorts before true, which puts cameras with a target texture first. The id settles
        // equal depths, as this sort is not stable.
        return std::tuple(pass.camera->targetTexture == nullptr, pass.camera->depth, pass.camera.id());
    });
}

void Compositor::ComposePass(const Camera& camera, const Frame& frame) {
    _toCamera = camera.worldToCameraMatrix();
    _toClipSpace = camera.projectionMatrix() * _toCamera;
    _items.clear();
    // Indices into this list hold for one camera only; `Batch` copies what is kept into `_quads`.
    _unsortedQuads.clear();

    const auto sees = [&](const Node& node) { return (camera.cullingMask & MaskOf(node.layer())) != 0; };
    for (const Frame::Canvas& canvas : frame.canvases()) {
        if (sees(*canvas.node)) AddCanvas(canvas);
    }
    for (const Ref<Renderer>& renderer : Roster<Renderer>::all()) {
        const Placement placement = Place(*renderer, frame);
        // Below a canvas, the layer of the canvas's node decides, not that of the renderer's own
        // node.
        if (!sees(placement.canvas ? *placement.canvas->node : renderer->node())) continue;
        for (const MaterialPtr& material : renderer->sharedMaterials()) AddRenderer(*renderer, *material, placement);
    }
    Batch();
}

void Compositor::AddCanvas(const Frame::Canvas& canvas) {
    static const Shader* const grey = Shader::Find("Sprites/Grey");

    const CanvasState& state = canvas.state;
    // Written this way round so that NaN is skipped too.
    if (!(state.alpha > 0)) return;

    // The list's revision stands in for the canvas's quads in the fingerprint, which does not read
    // them.
    Item item{.order = {.queue = state.queue, .isCanvas = true}, .listRevision = canvas.list->revision()};
    item.call = {.toClipSpace = _toClipSpace * state.transform, .scissor = ToScissor(state.clip), .alpha = state.alpha};
    for (const DrawList::Batch& batch : canvas.list->batches()) {
        item.call.shader = batch.state.grey ? grey : &Shader::Sprite();
        item.call.texture = batch.state.texture.get();
        item.call.quads = batch.quads;
        Push(item);
        // A queue for each batch lets a material with a queue of its own be drawn between two of
        // them. In a single queue, the sequence number keeps the batches in order.
        if (!state.singleQueue) ++item.order.queue;
    }
}

// Walks from the renderer towards the root and stops at the first node with a canvas, so figures
// above that canvas have no say. Each figure on the way becomes the new group and passes the
// previous order down into `orderInGroup`.
Compositor::Placement Compositor::Place(const Renderer& renderer, const Frame& frame) const {
    Placement placement;
    Order& order = placement.order;
    order.groupOrder = renderer.sortingOrder;

    const Node* anchor = &renderer.node();
    int weight = 1;
    for (const Node* node = anchor; node && !placement.canvas; node = node->parent().get()) {
        if (const Ref<Figure> figure = node->Get<Figure>()) {
            // A renderer of order 3 in a figure of order 2, carried by a figure of order 5, gets 3
            // * 1 + 2 * 100 = 203 within the group, and the group itself gets order 5.
            order.orderInGroup += std::exchange(order.groupOrder, figure->sortingOrder) * weight;
            order.group = node->id();
            anchor = node;
            weight = kOrdersPerFigure;
        }
        placement.canvas = CanvasOf(*node, frame);
    }

    // The outermost figure's position counts for all its parts, so they sort as one body against
    // other groups.
    placement.foot = anchor->position();
    const Vec4 seen = _toCamera * Vec4(placement.foot, 1);
    // Depth counts in whole steps, so that rounding errors do not decide between things on one plane.
    constexpr float kDepthSteps = 100;
    // Negated, so that farther things are lesser and are drawn first. Depths of 10.001 and 10.004
    // both give -1000, which leaves the decision to the height on screen.
    order.nearness = -std::round(seen.z * kDepthSteps);
    // What stands higher in the view is drawn first, and lower things cover it.
    order.lowness = -seen.y;
    return placement;
}

void Compositor::AddRenderer(const Renderer& renderer, const Material& material, const Placement& placement) {
    const Shader& shader = material.shader();
    Color tint = material.color() * renderer.color;
    tint.a *= material.GetFloat("_Alpha", 1) * (placement.canvas ? placement.canvas->state.alpha : 1);
    if (!(tint.a > 0) || (shader.flatten && !CastsShadow(renderer))) return;

    Item item{.order = placement.order, .firstQuad = _unsortedQuads.size()};
    // The quads are appended to the shared list, so `firstQuad` had to be noted beforehand.
    const Texture* texture = renderer.BuildQuads(tint, _unsortedQuads);
    const std::span<Quad> quads = std::span(_unsortedQuads).subspan(item.firstQuad);
    // Done before the view test, as a shadow can be in view while the thing that casts it is not.
    if (shader.flatten) LayOnGround(quads, placement.foot, material.GetVector("_LightDir"));
    // Takes the unseen quads off the end again, so they use up no space in the list.
    if (!IsInView(quads)) return _unsortedQuads.resize(item.firstQuad);
    if (const Vec2 offset = material.GetTextureOffset("_MainTex"); offset != Vec2()) ScrollTexture(quads, offset);

    // A material still on its shader's default queue is placed just above the canvas; one with a
    // queue of its own keeps it.
    const bool followsCanvas = placement.canvas && material.renderQueue() == shader.queue;
    item.order.queue = followsCanvas ? QueueAbove(*placement.canvas) : material.renderQueue();
    item.quadCount = quads.size();
    item.call = {.shader = &shader,
                 .texture = texture ? texture : material.mainTexture().get(),
                 .uniforms = shader.hasUniforms ? &material : nullptr,
                 .toClipSpace = _toClipSpace,
                 .scissor = ToScissor(ClipOf(material, placement.canvas))};
    Push(item);
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) AddOverlays(*mesh, item);
}

// Draws the same surface again for each projector that receives its layer, then once with its
// lightmap. The copies keep the surface's order and differ only in sequence, so they come after
// it.
void Compositor::AddOverlays(const MeshRenderer& receiver, Item surface) {
    static const Shader* const lightmap = Shader::Find("Unlit/Lightmap");

    for (const Ref<Projector>& projector : Roster<Projector>::all()) {
        if (!projector->material || (projector->receivingLayers & MaskOf(receiver.node().layer())) == 0) continue;
        surface.call.shader = &projector->material->shader();
        surface.call.uniforms = projector->material.get();
        surface.call.texture = projector->material->mainTexture().get();
        Push(surface);
    }

    surface.firstQuad = _unsortedQuads.size();
    // The quad count carries over from the surface, so this relies on as many lightmap quads being
    // appended. Without a texture nothing is pushed.
    surface.call.texture = receiver.BuildLightmapQuads(_unsortedQuads);
    surface.call.shader = lightmap;
    surface.call.uniforms = nullptr;
    if (surface.call.texture) Push(surface);
}

void Compositor::Push(Item item) {
    // The last field compared, and unique within a pass: it makes the order of otherwise equal
    // items definite although the sort is not stable.
    item.order.sequence = Count(_items);
    _items.push_back(item);
}

// Hides quads only if all their vertices lie beyond one and the same edge. A large quad with
// corners beyond different edges therefore counts as visible, and an empty list does not. Depth is
// not tested.
bool Compositor::IsInView(std::span<const Quad> quads) const {
    enum : int { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8 };

    int outsideForAll = kLeft | kRight | kBelow | kAbove;
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            const Vec4 point = _toClipSpace * Vec4(vertex.position, 1);
            // The sum turns infinite or NaN as soon as one of its terms is, so a single test
            // covers all three.
            if (!std::isfinite(point.x + point.y + point.z)) return false;
            outsideForAll &= (point.x < -point.w ? kLeft : 0) | (point.x > point.w ? kRight : 0) |
                             (point.y < -point.w ? kBelow : 0) | (point.y > point.w ? kAbove : 0);
            // No edge has all the vertices seen so far outside it, and further ones cannot change
            // that.
            if (outsideForAll == 0) return true;
        }
    }
    return false;
}

// Gives fractions of the viewport from 0 to 1, with y upwards. The clip is taken to lie in the
// world's plane z = 0; clip-space -1 becomes 0 and 1 becomes 1.
std::optional<Rect> Compositor::ToScissor(const std::optional<Rect>& worldClip) const {
    if (!worldClip) return std::nullopt;

    const auto project = [this](Vec2 world) {
        const Vec4 point = _toClipSpace * Vec4(world, 0, 1);
        return (Vec2(point) / point.w + 1.0f) / 2.0f;
    };
    return Rect::FromCorners(project(worldClip->min()), project(worldClip->max()));
}

void Compositor::Batch() {
    std::ranges::sort(_items, [](const Item& a, const Item& b) { return a.order < b.order; });

    // Starts closed for each camera, so calls are not joined across passes, whose matrices differ.
    bool lastIsOpen = false;
    for (Item& item : _items) {
        if (item.order.isCanvas) {
            _calls.push_back(item);
        } else {
            const std::span<const Quad> quads = std::span(_unsortedQuads).subspan(item.firstQuad, item.quadCount);
            item.firstQuad = _quads.size();
            _quads.insert(_quads.end(), quads.begin(), quads.end());
            if (lastIsOpen && CanShareCall(_calls.back().call, item.call)) {
                // The quads just copied directly follow those of the last call, so a greater count
                // is enough to take them in.
                _calls.back().quadCount += item.quadCount;
            } else {
                _calls.push_back(item);
            }
        }
        lastIsOpen = !item.order.isCanvas;
    }
}

u64 Compositor::Fingerprint() const {
    Hasher hasher;
    hasher.AddBytes(_quads.data(), _quads.size() * sizeof(Quad));
    for (const Item& item : _calls) {
        const DrawCall& call = item.call;
        // A missing scissor hashes like the full area, since both draw the same picture.
        hasher.Add(call.shader, call.toClipSpace, call.alpha, call.scissor.value_or(Rect{0, 0, 1, 1}));
        hasher.Add(item.listRevision, item.quadCount, call.texture ? call.texture->revision() : 0,
                   call.uniforms ? call.uniforms->revision() : 0);
    }
    for (const Pass& pass : _passes) {
        const Camera& camera = *pass.camera;
        hasher.Add(pass.endCall, camera.clears, camera.backgroundColor, camera.targetTexture.get());
        // An effect may give another picture of the same scene at any time.
        for (const auto& component : camera.node().componentList()) {
            // Each redraw raises this number, so the next fingerprint differs again and the camera
            // keeps being redrawn while the effect runs.
            if (AsRunningEffect(*component)) hasher.Add(_stats.redraws);
        }
    }
    return hasher.hash();
}

void Compositor::Paint(Device& device, LayerMask without) {
    device.SetTarget(nullptr);
    device.Clear(kBlack);

    size_t firstCall = 0;
    for (const Pass& pass : _passes) {
        // The camera may have gone since composing. Its calls are still stepped over below, or
        // later passes would draw the wrong ones.
        const bool painted =
            pass.camera && (without == 0 || (!pass.camera->targetTexture && (pass.camera->cullingMask & without) == 0));
        if (painted) PaintPass(device, *pass.camera, std::span(_calls).subspan(firstCall, pass.endCall - firstCall));
        firstCall = pass.endCall;
    }
    // A partial paint skips the cameras that draw into textures, so the requests stay owed until a
    // full one.
    if (without == 0) Camera::requests().clear();
}

// Without effects the calls go straight to the camera's target. With two, the scene goes into a
// temporary texture, the first effect draws it into a second one, and the last effect draws into
// the target.
void Compositor::PaintPass(Device& device, const Camera& camera, std::span<const Item> calls) {
    std::vector<ImageEffect*> effects;
    for (const auto& component : camera.node().componentList()) {
        if (ImageEffect* effect = AsRunningEffect(*component)) effects.push_back(effect);
    }
    const auto nextTarget = [&](bool isLast) {
        return isLast ? camera.targetTexture : RenderTexture::GetTemporary(camera.pixelWidth(), camera.pixelHeight());
    };

    RenderTexturePtr picture = nextTarget(effects.empty());
    // A camera that does not clear draws over what is there already, so the temporary picture must
    // begin as a copy of it.
    if (!effects.empty() && !camera.clears) {
        camera.targetTexture ? Blit(camera.targetTexture, picture) : device.CopyScreen(*picture);
    }
    device.SetTarget(picture.get());
    if (camera.clears) device.Clear(camera.backgroundColor);
    for (const Item& item : calls) device.Draw(item.call);

    for (ImageEffect* effect : effects) {
        const RenderTexturePtr source = std::exchange(picture, nextTarget(effect == effects.back()));
        // If an effect fails, its input is passed on unchanged, so the rest of the chain still has
        // a picture.
        if (!Guarded("an image effect", [&] { effect->Apply(source, picture); })) Blit(source, picture);
    }
}

}  // namespace ombrix::gfx
