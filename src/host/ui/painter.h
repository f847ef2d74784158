#pragma once

#include "host/ui/picture.h"

namespace ombrix::ui {

/// Turns what an element paints, in its node's space, into the quads of a draw list in UI space.
class Painter {
public:
    /// What lies wholly outside `clip` is dropped.
    void Begin(gfx::DrawList& list, const Rect& clip);
    /// Moves on to another node.
    void Place(const Mat4& toUi, float alpha);
    void End() { Flush(); }

    bool Sees(const Rect& rect) const;

    void Draw(const Picture& picture, const Rect& rect, const Brush& brush = {});
    /// Draws nothing for null.
    void Draw(const SpriteFrame* frame, const Rect& rect, const Brush& brush = {});

private:
    void DrawSlices(const Picture& picture, const Rect& rect, const Brush& brush);
    void DrawRing(const Picture& picture, const Rect& rect, const Brush& brush);
    void Add(gfx::Quad quad, const Rect& rect, Flip flip);
    void Flush();

    gfx::DrawList* _list = nullptr;
    Rect _clip;
    Mat4 _toUi;
    float _alpha = 1;
    gfx::DrawState _state;
    std::vector<gfx::Quad> _run;
};

}  // namespace ombrix::ui
