/*
 * Walks the node tree from a root panel and records the active nodes in painting order, with the
 * clip and alpha they inherit. VisitPanel opens a stretch, VisitNode orders a node among its
 * children, and VisitChild decides whether a child continues the stretch or is a panel of its own.
 * Raised panels wait in a list until the rest is done.
 */
#include "host/ui/paint_order.h"

namespace ombrix::ui {

void PaintOrder::Rebuild(Panel& root) {
    _steps.clear();
    _stretches.clear();
    _raised.clear();

    VisitPanel({.panel = root});
    // A raised panel may raise others, so the list can grow here. Among equal depths the first one
    // found is painted first.
    while (!_raised.empty()) {
        const auto lowest = std::ranges::min_element(_raised, {}, [](const Stretch& s) { return s.panel->depth(); });
        const Stretch next = *lowest;
        _raised.erase(lowest);
        VisitPanel(next);
    }
}

void PaintOrder::VisitPanel(Stretch stretch) {
    Panel& panel = *stretch.panel;
    stretch.alpha *= panel.alpha();
    if (panel.clips()) stretch.clip = stretch.clip.Intersection(TransformRect(panel.rect(), UiMatrix(panel.node())));
    Open(stretch, true);
    VisitNode(panel.node(), stretch, 1);
}

void PaintOrder::VisitNode(Node& node, const Stretch& stretch, float alpha) {
    const std::vector<Node*>& children = node.childList();
    const size_t first = _siblings.size();
    // Indices, not pointers, mark this node's part of the shared stack, because deeper visits may
    // reallocate it.
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->active()) _siblings.push_back({DepthOf(*children[i]), static_cast<int>(i)});
    }
    const size_t end = _siblings.size();
    std::sort(_siblings.begin() + static_cast<std::ptrdiff_t>(first), _siblings.end());

    size_t next = first;
    // Children of negative depth go behind the node: depths 2, -1, 0 give -1, the node, 0, 2.
    for (; next < end && _siblings[next].depth < 0; ++next)
        VisitChild(*children[_siblings[next].index], stretch, alpha);
    AddStep(node, stretch, alpha);
    for (; next < end; ++next) VisitChild(*children[_siblings[next].index], stretch, alpha);
    _siblings.resize(first);
}

void PaintOrder::VisitChild(Node& child, const Stretch& stretch, float alpha) {
    const Ref<Panel> panel = child.Get<Panel>();
    if (!panel || !panel->enabled()) {
        VisitNode(child, stretch, alpha * AlphaOf(child));
        return;
    }

    // A raised panel keeps the clip and alpha of its ancestors, though it is painted later.
    const Stretch nested{.panel = panel, .clip = stretch.clip, .alpha = stretch.alpha * alpha};
    if (panel->depth() > 0) {
        _raised.push_back(nested);
    } else {
        VisitPanel(nested);
    }
}

void PaintOrder::AddStep(Node& node, const Stretch& stretch, float alpha) {
    // A nested panel painted in between has left its own stretch last, so this panel resumes in a
    // new one.
    if (_stretches.back().panel != stretch.panel) Open(stretch, false);
    _steps.push_back({node, alpha});
    ++_stretches.back().stepCount;
}

void PaintOrder::Open(const Stretch& stretch, bool opensPanel) {
    Stretch& opened = _stretches.emplace_back(stretch);
    opened.opensPanel = opensPanel;
    opened.firstStep = _steps.size();
}

}  // namespace ombrix::ui
