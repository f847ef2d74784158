#pragma once

#include <span>

#include "host/render/draw_list.h"
#include "host/ui/paint_order.h"
#include "host/ui/panel.h"

namespace ombrix::gfx {
class Frame;
}

namespace ombrix::ui {

/// The top of a window: a panel as large as the screen, scaled so that all below it measures in reference pixels.
/// Only what lies below a root is drawn or touched. Windows stack by depth, then in the order they were shown.
class Root : public Panel {
public:
    static void Describe(ClassBuilder<Root> type);

    /// A new, empty window.
    static Ref<Node> CreateWindow(std::string name, int depth = 0);
    /// The windows on show, back to front; valid until a window is shown or hidden.
    static std::span<const Ref<Root>> Windows();
    /// How often a window has been repainted.
    static u64 repaintCount();

    Vec2 size() const override { return kScreenRect.size(); }

    const PaintOrder& paintOrder();
    /// Hands the window's draw lists to a frame, repainting them first if anything in the window has changed.
    void Submit(gfx::Frame& frame, int& runningQueue);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Cache {
        PaintOrder order;
        std::vector<gfx::DrawList> lists;  // one for each stretch of the order
        std::optional<u32> revision;
        Mat4 placement;
        bool painted = false;
        u32 glyphGeneration = 0;
    };

    void Repaint();

    Uncloned<Cache> _cache;
};

}  // namespace ombrix::ui
