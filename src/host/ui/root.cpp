/*
 * Keeps the list of windows on show and turns each into draw lists for a frame. Windows() picks
 * the outermost roots and sorts them by depth. Submit() first brings the paint order up to date,
 * repaints only if that order or the glyphs have changed, then hands over one canvas for each
 * stretch. The order, the draw lists and what they were built from stay in the root's cache, while
 * the painter and two scratch vectors are shared by all windows.
 */
#include "host/ui/root.h"

#include "host/render/frame.h"
#include "host/ui/font.h"
#include "host/ui/painter.h"

namespace ombrix::ui {
namespace {

struct Desktop {
    std::vector<Ref<Root>> shown;  // oldest first
    std::vector<Ref<Root>> stacked;
    Painter painter;
    // Scratch space of PaintNode, kept to reuse its memory. An element's Paint must not lead back
    // into PaintNode, which would clear the vector while it is being walked.
    std::vector<const Element*> layers;
    u64 repaintCount = 0;
};

Desktop& TheDesktop() {
    static auto* desktop = new Desktop;  // never freed: windows may be destroyed after this file's statics
    return *desktop;
}

// The search starts at the parent, so a root's own component does not count.
bool IsInsideWindow(const Node& node) {
    return node.parent() && node.parent()->GetInParents<Root>();
}

/// Inserts `item` after everything whose key is not greater.
template <class T, class Key>
void InsertInOrder(std::vector<T>& sorted, const T& item, Key key) {
    // Equal keys keep their order of arrival: depths 0, 5, 0 shown as A, B, C come out as A, C, B.
    sorted.insert(std::ranges::upper_bound(sorted, key(item), {}, key), item);
}

void PaintNode(const Node& node, float alpha, Painter& painter) {
    std::vector<const Element*>& layers = TheDesktop().layers;
    layers.clear();
    for (const auto& component : node.componentList()) {
        const auto* element = dynamic_cast<const Element*>(component.get());
        if (element == nullptr || !element->enabled() || element->paintLayer() == PaintLayer::None) continue;
        InsertInOrder(layers, element, [](const Element* other) { return other->paintLayer(); });
    }
    if (layers.empty()) return;

    painter.Place(UiMatrix(node), alpha);
    for (const Element* element : layers) element->Paint(painter);
}

gfx::CanvasState CanvasStateOf(const PaintOrder::Stretch& stretch, int queue) {
    gfx::CanvasState state;
    state.transform[0].x = state.transform[1].y = 1 / kPixelsPerUnit;
    state.queue = queue;
    state.singleQueue = stretch.panel->renderQueueMode() == RenderQueueMode::Explicit;
    state.alpha = stretch.alpha;
    // A clip is scaled by the same transform as the canvas, so both are in the same units. The
    // full-screen clip is not passed on.
    if (stretch.clip != kScreenRect) {
        state.clip = stretch.clip.empty() ? Rect{} : TransformRect(stretch.clip, state.transform);
    }
    return state;
}

}  // namespace

OMBRIX_COMPONENT(Root);

void Root::Describe(ClassBuilder<Root> type) {
    Panel::Describe(type);
}

Ref<Node> Root::CreateWindow(std::string name, int depth) {
    const Ref<Node> window = Node::Create(std::move(name));
    window->Add<Root>()->SetDepth(depth);
    return window;
}

std::span<const Ref<Root>> Root::Windows() {
    Desktop& desktop = TheDesktop();
    desktop.stacked.clear();
    for (const Ref<Root>& root : desktop.shown) {
        if (IsInsideWindow(root->node())) continue;
        InsertInOrder(desktop.stacked, root, [](const Ref<Root>& other) { return other->depth(); });
    }
    return desktop.stacked;
}

u64 Root::repaintCount() {
    return TheDesktop().repaintCount;
}

const PaintOrder& Root::paintOrder() {
    // The revision is empty at first, so the first call rebuilds. A rebuild also voids the painted
    // lists, which match the stretches by index.
    if (_cache.revision != node().revision() || _cache.placement != node().worldMatrix()) {
        _cache.revision = node().revision();
        _cache.placement = node().worldMatrix();
        _cache.order.Rebuild(*this);
        _cache.painted = false;
    }
    return _cache.order;
}

void Root::Submit(gfx::Frame& frame, int& runningQueue) {
    // This has to come before the test of `painted`, which a rebuild clears.
    const auto stretches = paintOrder().stretches();
    if (!_cache.painted || _cache.glyphGeneration != Font::Inst().generation()) Repaint();

    for (size_t i = 0; i < stretches.size(); ++i) {
        const PaintOrder::Stretch& stretch = stretches[i];
        const gfx::DrawList& list = _cache.lists[i];
        // An empty list is skipped unless its stretch opens a panel, since the panel must still
        // claim its queues.
        if (!stretch.opensPanel && list.drawCallCount() == 0) continue;
        const int queue = stretch.panel->ClaimQueues(list.drawCallCount(), stretch.opensPanel, runningQueue);
        frame.AddCanvas(stretch.panel->node(), list, CanvasStateOf(stretch, queue));
    }
    // A second pass, so that every stretch has claimed its queues before a panel updates.
    for (const PaintOrder::Stretch& stretch : stretches) {
        if (stretch.opensPanel && stretch.panel) stretch.panel->UpdateRQ();
    }
}

void Root::Repaint() {
    Painter& painter = TheDesktop().painter;
    const auto stretches = _cache.order.stretches();
    _cache.lists.resize(stretches.size());
    for (size_t i = 0; i < stretches.size(); ++i) {
        painter.Begin(_cache.lists[i], stretches[i].clip);
        for (const PaintOrder::Step& step : _cache.order.StepsOf(stretches[i])) {
            // The stretch's alpha decides here only whether to paint; CanvasStateOf applies it, so
            // the painter gets the step's alpha alone.
            if (step.alpha * stretches[i].alpha > 0) PaintNode(*step.node, step.alpha, painter);
        }
        painter.End();
    }
    _cache.painted = true;
    _cache.glyphGeneration = Font::Inst().generation();
    ++TheDesktop().repaintCount;
}

void Root::OnCreate() {
    Panel::OnCreate();
    // A root inside another window already inherits the scale and would shrink twice.
    if (IsInsideWindow(node())) return;
    node().SetLocalScale(1 / kPixelsPerUnit);
    node().SetLayerRecursively(kLayer);
}

void Root::OnEnable() {
    Panel::OnEnable();
    // Joining at the end puts a window that is shown again in front of others of equal depth.
    TheDesktop().shown.emplace_back(this);
}

void Root::OnDisable() {
    std::erase(TheDesktop().shown, Ref<Root>(this));
}

}  // namespace ombrix::ui
