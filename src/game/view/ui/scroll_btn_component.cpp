/*
 * Handles taps on a button that pages a scroll view. The first tap measures the view and its
 * content; each tap then shifts the content by one view width, held between 0 and the negated
 * `_maxWidth`.
 */
#include "game/view/ui/scroll_btn_component.h"

#include "host/ui/grid.h"
#include "host/ui/recycling_list.h"
#include "host/ui/scroll_view.h"

namespace ombrix {

OMBRIX_COMPONENT(ScrollBtnComponent);

void ScrollBtnComponent::Describe(ClassBuilder<ScrollBtnComponent> type) {
    type.Link("scroll", &ScrollBtnComponent::_scroll)
        .Property("pageLeft", &ScrollBtnComponent::_left)
        .Property("ignoreHide", &ScrollBtnComponent::_ignoreHide);
}

void ScrollBtnComponent::OnCreate() {
    node().SetOnClick(this, [this](Ref<Node>) { OnClickBtn(); });
}

void ScrollBtnComponent::OnClickBtn() {
    if (!_scroll) return;
    if (!_init) InitData();

    const Vec3 now = _scroll->node().localPosition();
    if (_left ? now.x >= 0 : now.x <= -_maxWidth) return;
    // With a view of 400 and ten items of 100, `_maxWidth` is 600: paging right from -400 stops at
    // -600, not -800.
    const float x = _left ? std::min(now.x + _width, 0.0f) : std::max(now.x - _width, -_maxWidth);
    _scroll->SpringTo({x, now.y, 0});
}

void ScrollBtnComponent::InitData() {
    _init = true;
    _width = _scroll->viewSize().x;
    const Ref<Node> content = _scroll->node().Child(0);
    if (!content) return;

    const auto counts = [this](const Node* item) { return _ignoreHide || item->active(); };
    const auto items = static_cast<float>(std::ranges::count_if(content->childList(), counts));
    if (const Ref<ui::RecyclingList> list = content->Get<ui::RecyclingList>()) {
        // Content narrower than the view makes this negative, so a right button does nothing at
        // position 0.
        _maxWidth = items * list->itemSize() - _width;
    } else if (const Ref<ui::Grid> grid = content->Get<ui::Grid>()) {
        _maxWidth = items * grid->cellWidth() - _width;
    }
}

}  // namespace ombrix
