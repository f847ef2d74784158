#pragma once

#include <map>

#include "game/view/ui/ui_component.h"

namespace ombrix {

/// Lets the player turn a model preview by dragging sideways from within a touch area.
class RotateComponent final : public UIComponent {
public:
    static void Describe(ClassBuilder<RotateComponent> type);

    /// The area is a node with a sprite. Keep it at its parent's origin: an offset counts twice.
    explicit RotateComponent(Ref<Node> touchRange = {}) : _touchRange(touchRange) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnTouch(i32 touchID);
    void OnTouchMove(i32 touchID);
    void OnTouchUp(i32 touchID);
    void ResetRotation();
    bool IsPointerInRange() const;

    Ref<Node> _touchRange;
    Vec2 _rangeSize{0};
    std::map<i32, Vec3> _touchPosPool;  // the held touches, where they were last seen
    bool _isRotation = false;
    float _tweenAngles = 0;  // degrees still to turn
    Quat _initAngle{1, 0, 0, 0};
};

}  // namespace ombrix
