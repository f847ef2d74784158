/*
 * Answers where a node appears on screen, what it prints and where a touch would reach it. Local
 * rectangles are moved to screen space and then cut by the screen and by clipping panels.
 * TouchPoint builds on that result and confirms each candidate with a real hit test, so covered
 * spots are passed over.
 */
#include "host/ui/inspect.h"

#include "host/ui/root.h"
#include "host/ui/widgets.h"

namespace ombrix::ui {
namespace {

Rect ToScreen(const Node& node, const Rect& local) {
    // Only the offset of the UI origin is added, so one UI unit counts as one screen pixel.
    return Translate(TransformRect(local, UiMatrix(node)), UiToScreen(Vec2(0)));
}

Rect VisiblePart(const Node& node, const Rect& local) {
    if (!IsShown(node)) return {};
    Rect visible = ToScreen(node, local).Intersection({0, 0, kScreenWidth, kScreenHeight});
    for (const Ref<Panel>& panel : node.GetAllInParents<Panel>()) {
        // A panel clips only while it is enabled, and nested panels each cut the rectangle
        // further.
        if (panel->enabled() && panel->clips()) visible = visible.Intersection(ToScreen(panel->node(), panel->rect()));
    }
    return visible.empty() ? Rect{} : visible;
}

Ref<const Node> NearestHittable(const Node& node) {
    Ref<const Node> candidate = node;
    while (candidate && !IsHittable(*candidate)) {
        // A control whose collider is off takes nothing, and neither does its parent in its place.
        if (IsControl(*candidate)) return {};
        candidate = candidate->parent();
    }
    return candidate;
}

}  // namespace

Rect ScreenRect(const Node& node) {
    return ToScreen(node, HitRect(node));
}

Rect VisibleRect(const Node& node) {
    return VisiblePart(node, HitRect(node));
}

Rect VisibleTextRect(const Node& node) {
    const Ref<Label> label = node.Get<Label>();
    return label && label->enabled() ? VisiblePart(node, label->textRect()) : Rect{};
}

bool IsShown(const Node& node) {
    if (!node.activeInHierarchy() || !node.GetInParents<Root>()) return false;
    // A single widget with alpha 0 on the way up is enough to hide the node.
    return std::ranges::none_of(node.GetAllInParents<Widget>(), [](const Ref<Widget>& up) { return up->alpha() <= 0; });
}

std::optional<std::string> PlainText(const Node& node) {
    // The field goes first, so a node with both gives the field's value and not its label's text.
    if (const Ref<TextInput> field = node.Get<TextInput>()) return field->value();
    if (const Ref<Label> label = node.Get<Label>()) return label->plainText();
    return std::nullopt;
}

bool TextOverflows(const Node& node) {
    const Ref<Label> label = node.Get<Label>();
    return label && label->enabled() && label->overflowed();
}

bool IsControl(const Node& node) {
    // Presence alone counts: a disabled button still makes the node a control, which is what ends
    // the search in NearestHittable.
    return node.hasClickHandler() || node.Get<Button>() || node.Get<Toggle>() || node.Get<TextInput>();
}

bool HasHandler(const Node& node) {
    const Ref<HitArea> area = node.Get<HitArea>();
    const Ref<Slider> slider = node.Get<Slider>();
    const Ref<Toggle> toggle = node.Get<Toggle>();
    // A check box, like a text field, keeps its value for whoever reads it later.
    const bool keepsValue = node.Get<TextInput>() || (toggle && toggle->group() == 0);
    return node.hasClickHandler() || keepsValue || (area && area->hasHandler()) || (slider && slider->wantsPointer()) ||
           (toggle && toggle->hasHandler());
}

std::optional<Vec2> TouchPoint(const Node& node) {
    const Rect visible = VisibleRect(node);
    const Ref<const Node> taker = NearestHittable(node);
    if (visible.empty() || !taker) return std::nullopt;

    // The middle first; a row's own buttons may cover that.
    constexpr std::array kFractions{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    // Tries up to 25 points, row by row: for a visible part at (100, 200) of size 40x20, the first
    // is (120, 210) and the second (110, 210).
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = visible.min() + visible.size() * Vec2(x, y);
            // The hit must be the taker itself; a child or an overlapping node that takes the
            // touch rules this point out.
            if (HitTest(point).get() == taker.get()) return point;
        }
    }
    return std::nullopt;
}

void ScrollIntoView(const Node& node) {
    // The search starts at the parent, so a scroll view is not asked to reveal its own node.
    if (!node.parent()) return;
    for (const Ref<ScrollView>& view : node.parent()->GetAllInParents<ScrollView>()) view->Reveal(node);
}

}  // namespace ombrix::ui
