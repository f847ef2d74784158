#pragma once

#include "host/ui/element.h"

namespace ombrix::ui {

/// A rectangle on a node. By itself it draws nothing: it gives a group a size, a depth or an alpha.
class Widget : public Element {
public:
    static void Describe(ClassBuilder<Widget> type);

    virtual Vec2 size() const { return _size; }
    int width() const;
    int height() const;
    virtual void SetSize(Vec2 size);
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);

    /// The point of the rectangle that lies at the node's position.
    Pivot pivot() const { return _pivot; }
    void SetPivot(Pivot pivot) { Change(_pivot, pivot); }

    /// In the node's own space.
    virtual Rect rect() const;

    /// Orders the node, and all below it, among its siblings; equal depths keep the order of the children. A node of
    /// negative depth lies behind its parent. All widgets of a node share one depth.
    int depth() const { return _depth; }
    void SetDepth(int depth);

    /// Fades the node and all below it. All widgets of a node share one alpha.
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);

protected:
    /// The size last set, whatever a subclass makes of it.
    Vec2 givenSize() const { return _size; }
    void OnCreate() override;

private:
    Vec2 _size{0};
    int _depth = 0;
    float _alpha = 1;
    Pivot _pivot = Pivot::Center;
};

/// The alpha of a node's widgets, or 1. `SetAlpha` gives a node without a widget an empty one.
float AlphaOf(const Node& node);
void SetAlpha(Node& node, float alpha);
int DepthOf(const Node& node);

/// What a node's own widgets cover, in its own space; empty when it has none.
Rect OwnRect(const Node& node);
/// What a node and its shown descendants cover, in its own space. A clipping panel counts as its view.
Rect Bounds(const Node& node);
/// `Bounds` in the space of the node's parent.
Rect BoundsInParent(const Node& node);

/// From a node's own space to its parent's, and to UI space.
Mat4 LocalMatrix(const Node& node);
Mat4 UiMatrix(const Node& node);
/// A point of UI space in a node's own space; none when the node is flattened to a line or a point.
std::optional<Vec2> UiToLocal(const Node& node, Vec2 uiPoint);

}  // namespace ombrix::ui
