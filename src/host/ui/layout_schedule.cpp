#include "host/ui/layout_schedule.h"

#include "host/scene/scene.h"

namespace ombrix::ui {
namespace {

// Each pass settles at least one level of nesting. The limit ends anchors that chase each other.
constexpr int kMaxPasses = 8;

}  // namespace

LayoutSchedule& LayoutSchedule::Inst() {
    static LayoutSchedule schedule;
    return schedule;
}

void LayoutSchedule::Add(Element& element) {
    if (!std::exchange(element._layout.scheduled, true)) _elements.emplace_back(element);
}

void LayoutSchedule::Run() {
    const Scene& scene = Scene::Inst();
    for (int pass = 0; pass < kMaxPasses && _sceneRevision != scene.revision(); ++pass) {
        _sceneRevision = scene.revision();
        DropIdle();
        // By index: filling a recycled row may add elements.
        for (size_t i = 0; i < _elements.size(); ++i) {
            const Ref<Element> element = _elements[i];
            if (element && element->running() && element->ArrangeIfStale()) ++_arrangeCount;
        }
    }
}

void LayoutSchedule::DropIdle() {
    std::erase_if(_elements, [](const Ref<Element>& element) {
        if (!element) return true;
        element->_layout.scheduled = element->running();
        return !element->running();
    });
}

// By index, since filling a recycled row may change the lists; copies would be made on every frame of a scroll.
void ArrangeDescendants(const Node& node) {
    for (int index = 0; index < node.childCount(); ++index) {
        const Ref<Node> child = node.Child(index);
        if (!child || !child->active()) continue;
        ArrangeDescendants(*child);
        for (size_t i = 0; child && i < child->componentList().size(); ++i) {
            auto* element = dynamic_cast<Element*>(child->componentList()[i].get());
            if (element && element->alive() && element->enabled()) element->ArrangeIfStale();
        }
    }
}

}  // namespace ombrix::ui
