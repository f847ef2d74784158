#pragma once

#include <vector>

#include "host/ui/element.h"

namespace ombrix::ui {

/// The running elements that place nodes: grids, tables, anchors, scroll views and recycling lists.
class LayoutSchedule {
public:
    static LayoutSchedule& Inst();

    void Add(Element& element);
    /// Lets them work until nothing moves any more. Costs one comparison when the scene has not changed.
    void Run();
    /// How often an element has been asked to arrange.
    u64 arrangeCount() const { return _arrangeCount; }

private:
    void DropIdle();

    std::vector<Ref<Element>> _elements;
    u32 _sceneRevision = 0;
    u64 _arrangeCount = 0;
};

/// Brings the layout below `node` up to date now, innermost first.
void ArrangeDescendants(const Node& node);

}  // namespace ombrix::ui
