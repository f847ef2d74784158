/*
 * Scrolls a clipped panel by drag, wheel, glide, spring or direct jump, all of which end in
 * ScrollBy(). During a drag OnDrag() moves the content at once and adds up the distance, which
 * OnFrame() turns into a velocity. On release that velocity either carries on as a glide or, if
 * low, gives way to SpringBack(). Correction() measures the gap between content and view for all
 * of them. Jumps lay out the descendants first, so that they measure current bounds.
 */
#include "host/ui/scroll_view.h"

#include "host/base/numbers.h"
#include "host/scene/scene.h"
#include "host/ui/layout_schedule.h"
#include "host/ui/recycling_list.h"

namespace ombrix::ui {
namespace {

constexpr float kArrived = 0.5f;        // pixels
constexpr float kStandstill = 20;       // pixels a second
constexpr float kGlideFriction = 3;     // per second
constexpr float kOverrunFriction = 30;  // per second, once the content has left a gap
constexpr float kOverrunDragShare = 0.4f;
constexpr float kVelocitySmoothing = 0.5f;
constexpr float kWheelStep = 90;

/// The share of the remaining way that an approach at `rate` per second covers in `seconds`.
float Approach(float rate, float seconds) {
    // Exponential, so the frame rate does not matter: at rate 10, one step of 0.1 s covers 63%,
    // and so do two steps of 0.05 s together.
    return 1 - std::exp(-rate * seconds);
}

/// The shortest move that makes [min, max] cover [viewMin, viewMax], which it is at least as long as.
float MoveToCover(float min, float max, float viewMin, float viewMax) {
    // As the range is long enough, at most one end can leave a gap. For a view of 0..200, content
    // at 10..310 moves by -10 and content at -150..150 by 50.
    if (min > viewMin) return viewMin - min;
    return max < viewMax ? viewMax - max : 0;
}

}  // namespace

OMBRIX_COMPONENT(ScrollView);

void ScrollView::Describe(ClassBuilder<ScrollView> type) {
    Panel::Describe(type);
    type.Property("movement", &ScrollView::SetMovement)
        .Property("contentPivot", &ScrollView::SetContentPivot)
        .Property("restrict", &ScrollView::SetRestrictWithinPanel)
        .Property("draggable", &ScrollView::SetDraggable);
}

Rect ScrollView::contentBounds() const {
    Rect covered;
    for (const Node* child : node().childList()) {
        if (!child->active()) continue;
        covered = Enclose(covered, BoundsInParent(*child));
        // The rows of a recycling list cover only a part of it, so the extent of all its entries
        // is added.
        if (const Ref<RecyclingList> list = child->Get<RecyclingList>(); list && list->enabled()) {
            covered = Enclose(covered, TransformRect(list->extent(), LocalMatrix(*child)));
        }
    }
    return covered;
}

bool ScrollView::moving() const {
    return _motion.dragging || _motion.spring || _motion.velocity != Vec2(0);
}

Vec2 ScrollView::axes() const {
    return {_movement != Movement::Vertical, _movement != Movement::Horizontal};
}

// Zero on an axis that does not scroll or whose content fits, which is how TakeDrag and OnWheel
// know that there is nothing to scroll.
Vec2 ScrollView::slack() const {
    return glm::max(contentBounds().size() - size(), Vec2(0)) * axes();
}

Vec2 ScrollView::Correction() const {
    const Rect content = contentBounds();
    if (content.empty()) return Vec2(0);

    const Rect view = rect();
    // Starts from the resting place of small content. The loop then replaces this on each axis
    // where the content is larger than the view and need only cover it.
    Vec2 move = AlignIn(view, content.size(), _contentPivot).min() - content.min();
    for (int axis = 0; axis < Vec2::length(); ++axis) {
        if (content.size()[axis] <= view.size()[axis]) continue;
        move[axis] = MoveToCover(content.min()[axis], content.max()[axis], view.min()[axis], view.max()[axis]);
    }
    return move * axes();
}

void ScrollView::PrepareToJump() {
    Stop();
    ArrangeDescendants(node());
    // Noted here so that the next Arrange does not take the same size for a change and correct the
    // position again.
    _motion.knownContent = contentBounds();
}

void ScrollView::ResetPosition() {
    const Vec2 start = FractionOf(_contentPivot);
    SetScrollFraction(start.x, 1 - start.y);
}

void ScrollView::SetScrollFraction(float x, float y) {
    PrepareToJump();
    const Rect content = _motion.knownContent;
    if (content.empty()) return;

    // The y fraction is turned round because 0 means the top while y grows upwards. With a view of
    // 0..200 and content 300 high, y = 0 gives a corner of -100, so the content's top lies at 200,
    // level with the view's.
    const Vec2 fraction(Clamp01(x), 1 - Clamp01(y));
    const Vec2 corner = rect().min() + (size() - content.size()) * fraction;
    ScrollBy((corner - content.min()) * axes());
    // Content smaller than the view goes back to its pivot, whatever fraction was asked for.
    ScrollBy(Correction());
}

Vec2 ScrollView::scrollFraction() const {
    const Rect content = contentBounds();
    return {Ratio(rect().x - content.x, slack().x), Ratio(content.max().y - rect().max().y, slack().y)};
}

void ScrollView::KeepInBounds() {
    PrepareToJump();
    ScrollBy(Correction());
}

void ScrollView::Reveal(const Node& item) {
    PrepareToJump();
    Mat4 toContent(1);
    // Collects the transforms from the item up to this node, leaving out the node's own, so `item`
    // has to be a descendant.
    for (Ref<const Node> step = item; step && step.get() != &node(); step = step->parent()) {
        toContent = LocalMatrix(*step) * toContent;
    }
    const Rect wanted = TransformRect(Bounds(item), toContent);
    const Rect view = rect();
    // Works out how the view would have to move, so the content goes the other way. Negating y
    // makes the top edge the one tested first. With a view of 0..200 and an item at 250..290, the
    // view would move by 90, so the content moves by -90 and the item ends at 160..200.
    const Vec2 viewMove(MoveToCover(view.x, view.max().x, wanted.x, wanted.max().x),
                        -MoveToCover(-view.max().y, -view.y, -wanted.max().y, -wanted.y));
    ScrollBy(-viewMove * axes());
}

void ScrollView::ScrollBy(Vec2 offset) {
    if (offset == Vec2(0)) return;
    // `offset` is in the node's own units but its position is in the parent's, hence the scale. At
    // scale 2 an offset of 10 moves the node by 20, and the clip offset of -10 takes the view back
    // by the same 20.
    node().SetLocalPosition(node().localPosition() + node().localScale() * Vec3(offset, 0));
    SetClipOffset(clipOffset() - offset);
}

void ScrollView::SpringTo(Vec3 target, float strength) {
    _motion.velocity = Vec2(0);
    _motion.spring = Spring{target, strength};
}

void ScrollView::Stop() {
    _motion.velocity = Vec2(0);
    _motion.spring.reset();
}

void ScrollView::OnPress(bool down, const Pointer&) {
    // A press halts a glide, but a spring runs on until a drag is taken.
    if (down) _motion.velocity = Vec2(0);
}

bool ScrollView::TakeDrag(const Pointer& pointer) {
    // Only the main axis of the travel counts: a travel of (8, 3) over a vertical view is refused,
    // as the slack in x is 0.
    const int axis = std::abs(pointer.travel.x) > std::abs(pointer.travel.y) ? 0 : 1;
    if (!_draggable || _motion.dragging || slack()[axis] < kArrived) return false;
    Stop();
    _motion.dragging = true;
    return true;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    // A delta is no point, so both ends are converted and subtracted, which cancels the node's
    // offset.
    const std::optional<Vec2> from = UiToLocal(node(), Vec2(0));
    const std::optional<Vec2> to = UiToLocal(node(), pointer.delta);
    if (!from || !to) return;

    Vec2 move = (*to - *from) * axes();
    // A move against the correction widens the gap, so it counts for 40%: with a correction of
    // -30, a move of 10 becomes 4.
    if (_restricted && glm::dot(Correction(), move) < 0) move *= kOverrunDragShare;
    ScrollBy(move);
    // Added up, as several drags may arrive between two frames.
    _motion.draggedThisFrame += move;
}

void ScrollView::OnDragEnd(const Pointer&) {
    _motion.dragging = false;
    _motion.draggedThisFrame = Vec2(0);
    // A faster release keeps its velocity, and OnFrame glides on with it.
    if (glm::length(_motion.velocity) < kStandstill) SpringBack();
}

bool ScrollView::OnWheel(float notches) {
    if (!_draggable || slack() == Vec2(0)) return false;
    Stop();
    // Movement::Both scrolls vertically too.
    ScrollBy(notches * kWheelStep * (_movement == Movement::Horizontal ? Vec2(1, 0) : Vec2(0, -1)));
    ScrollBy(Correction());
    return true;
}

void ScrollView::OnDisable() {
    Stop();
    // A drag that is cut short is corrected at once, because a spring would need further frames.
    if (std::exchange(_motion.dragging, false)) ScrollBy(Correction());
}

u32 ScrollView::layoutStamp() const {
    // Not the node's own revision: scrolling changes that, but not the content.
    u32 stamp = 0;
    // The factor makes the order of the children count, and the id tells a new child from an old
    // one with the same revision.
    for (const Node* child : node().childList()) stamp = stamp * 31 + child->id() + child->revision();
    return stamp;
}

void ScrollView::Arrange() {
    ArrangeDescendants(node());
    const Rect content = contentBounds();
    // Stored before the early return, so a change of size during a drag or glide is not taken for
    // a new one later.
    const Rect previous = std::exchange(_motion.knownContent, content);
    if (!_restricted || moving() || glm::length(content.size() - previous.size()) < kArrived) return;
    ScrollBy(Correction());
}

void ScrollView::OnFrame() {
    const float seconds = Scene::Inst().unscaledDeltaTime();
    if (seconds <= 0) return;

    if (_motion.dragging) {
        // Frames without a drag count as zero, so a pointer held still before release loses half
        // its speed each frame: 800, 400, 200.
        const Vec2 velocity = std::exchange(_motion.draggedThisFrame, Vec2(0)) / seconds;
        _motion.velocity = glm::mix(_motion.velocity, velocity, kVelocitySmoothing);
    } else if (_motion.spring) {
        FollowSpring(seconds);
    } else if (_motion.velocity != Vec2(0)) {
        Glide(seconds);
    }
}

void ScrollView::FollowSpring(float seconds) {
    const Vec2 remaining = _motion.spring->target - Vec2(node().localPosition());
    const bool arrived = glm::length(remaining) < kArrived;
    const Vec2 move = arrived ? remaining : remaining * Approach(_motion.spring->strength, seconds);
    // The remaining way is in the parent's units and ScrollBy multiplies by the scale, so it is
    // divided out here.
    ScrollBy({SafeDivide(move.x, node().localScale().x), SafeDivide(move.y, node().localScale().y)});
    if (arrived) Stop();
}

void ScrollView::Glide(float seconds) {
    ScrollBy(_motion.velocity * seconds);
    const bool overran = _restricted && Correction() != Vec2(0);
    // In a frame of 1/60 s a glide keeps about 95% of its velocity, but only about 61% once it has
    // left a gap.
    _motion.velocity *= 1 - Approach(overran ? kOverrunFriction : kGlideFriction, seconds);
    if (glm::length(_motion.velocity) < kStandstill) SpringBack();
}

void ScrollView::SpringBack() {
    Stop();
    const Vec2 correction = _restricted ? Correction() : Vec2(0);
    if (correction != Vec2(0)) SpringTo(node().localPosition() + node().localScale() * Vec3(correction, 0));
}

}  // namespace ombrix::ui
