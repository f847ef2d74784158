#pragma once

#include <span>

#include "host/ui/panel.h"

namespace ombrix::ui {

/// The shown nodes of one window, back to front, cut into stretches that each belong to one panel.
class PaintOrder {
public:
    struct Step {
        Ref<Node> node;
        float alpha = 1;  ///< relative to the stretch
    };

    struct Stretch {
        Ref<Panel> panel;
        Rect clip = kScreenRect;  ///< in UI space
        float alpha = 1;
        bool opensPanel = true;  ///< false where a panel resumes after a nested one
        size_t firstStep = 0;
        size_t stepCount = 0;
    };

    /// Keeps the memory of the previous order.
    void Rebuild(Panel& root);

    std::span<const Stretch> stretches() const { return _stretches; }
    std::span<const Step> StepsOf(const Stretch& stretch) const {
        return std::span(_steps).subspan(stretch.firstStep, stretch.stepCount);
    }

private:
    struct Sibling {
        int depth;
        int index;

        auto operator<=>(const Sibling&) const = default;
    };

    void VisitPanel(Stretch stretch);
    void VisitNode(Node& node, const Stretch& stretch, float alpha);
    void VisitChild(Node& child, const Stretch& stretch, float alpha);
    void AddStep(Node& node, const Stretch& stretch, float alpha);
    void Open(const Stretch& stretch, bool opensPanel);

    std::vector<Step> _steps;
    std::vector<Stretch> _stretches;
    std::vector<Stretch> _raised;
    std::vector<Sibling> _siblings;  // a stack: the children of each node being visited
};

}  // namespace ombrix::ui
