#pragma once

#include "game/view/ui/ui_component.h"

namespace ombrix {

namespace ui {
class ScrollView;
}

/// Makes its node a button that pages a horizontal scroll view by the view's width.
class ScrollBtnComponent final : public UIComponent {
public:
    static void Describe(ClassBuilder<ScrollBtnComponent> type);

    explicit ScrollBtnComponent(Ref<ui::ScrollView> scroll = {}, bool left = false) : _scroll(scroll), _left(left) {}

private:
    void OnCreate() override;

    void OnClickBtn();
    /// Measures the view and its content, once: later changes are not seen.
    void InitData();

    Ref<ui::ScrollView> _scroll;
    bool _left;
    bool _ignoreHide = false;  // counts hidden items too
    bool _init = false;
    float _width = 0;
    float _maxWidth = 0;  // how far the view can move left
};

}  // namespace ombrix
