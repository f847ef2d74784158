/*
 * Keeps size, depth and alpha for the widgets of a node and measures nodes in their own, their
 * parent's and UI space. Depth and alpha are written to every widget on the node, and a new widget
 * copies them on creation, so one widget can answer for all. `Bounds` and `BoundsInParent` call
 * each other down the tree, and a clipping panel ends the descent.
 */
#include "host/ui/widget.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/base/numbers.h"
#include "host/ui/panel.h"

namespace ombrix::ui {
namespace {

template <class Visit>
void ForEachWidget(const Node& node, Visit visit) {
    for (const auto& component : node.componentList()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) visit(*widget);
    }
}

}  // namespace

OMBRIX_COMPONENT(Widget);

void Widget::Describe(ClassBuilder<Widget> type) {
    type.Property("size", &Widget::SetSize)
        .Property("pivot", &Widget::SetPivot)
        .Property("depth", &Widget::SetDepth)
        .Property("alpha", &Widget::SetAlpha);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Widget::width() const {
    return RoundHalfEven(size().x);
}

int Widget::height() const {
    return RoundHalfEven(size().y);
}

// Negative sides become 0, so (-5, 20) is stored as (0, 20).
void Widget::SetSize(Vec2 size) {
    Change(_size, glm::max(size, Vec2(0)));
}

// The height comes from the virtual `size()`, so a subclass that computes its size passes on the
// computed height, not the one last set.
void Widget::SetWidth(int width) {
    SetSize({width, size().y});
}

void Widget::SetHeight(int height) {
    SetSize({size().x, height});
}

Rect Widget::rect() const {
    return AlignIn({}, size(), _pivot);
}

void Widget::SetDepth(int depth) {
    ForEachWidget(node(), [depth](Widget& widget) { widget.Change(widget._depth, depth); });
}

void Widget::SetAlpha(float alpha) {
    ForEachWidget(node(), [alpha](Widget& widget) { widget.Change(widget._alpha, Clamp01(alpha)); });
}

void Widget::OnCreate() {
    _depth = DepthOf(node());
    _alpha = AlphaOf(node());
}

float AlphaOf(const Node& node) {
    const Ref<Widget> widget = node.Get<Widget>();
    return widget ? widget->alpha() : 1;
}

void SetAlpha(Node& node, float alpha) {
    node.GetOrAdd<Widget>()->SetAlpha(alpha);
}

int DepthOf(const Node& node) {
    const Ref<Widget> widget = node.Get<Widget>();
    return widget ? widget->depth() : 0;
}

Rect OwnRect(const Node& node) {
    Rect covered;
    ForEachWidget(node, [&](const Widget& widget) { covered = Enclose(covered, widget.rect()); });
    return covered;
}

Rect Bounds(const Node& node) {
    // Children are not visited in this case, so content scrolled out of the view adds nothing.
    if (const Ref<Panel> panel = node.Get<Panel>(); panel && panel->clips()) return panel->rect();

    Rect covered = OwnRect(node);
    for (const Node* child : node.childList()) {
        if (child->active()) covered = Enclose(covered, BoundsInParent(*child));
    }
    return covered;
}

Rect BoundsInParent(const Node& node) {
    return TransformRect(Bounds(node), LocalMatrix(node));
}

// Scale acts first, then rotation, then position: with scale 2, a quarter turn about z and
// position (5, 0, 0), the point (1, 0, 0) lands on (5, 2, 0).
Mat4 LocalMatrix(const Node& node) {
    Mat4 matrix = glm::scale(glm::mat4_cast(node.localRotation()), node.localScale());
    matrix[3] = Vec4(node.localPosition(), 1);
    return matrix;
}

Mat4 UiMatrix(const Node& node) {
    Mat4 matrix = node.worldMatrix();
    const Vec4 flatten(kPixelsPerUnit, kPixelsPerUnit, 0, 1);
    for (int column = 0; column < Mat4::length(); ++column) matrix[column] *= flatten;
    return matrix;
}

std::optional<Vec2> UiToLocal(const Node& node, Vec2 uiPoint) {
    constexpr float kNoArea = 1e-8f;
    const Mat4 matrix = UiMatrix(node);
    const glm::mat2 axes(matrix);
    // Written as a negated `>` so that a NaN determinant also ends here; `<=` would let it through
    // to the inverse.
    if (!(std::abs(glm::determinant(axes)) > kNoArea)) return std::nullopt;
    return glm::inverse(axes) * (uiPoint - Vec2(matrix[3]));
}

}  // namespace ombrix::ui
