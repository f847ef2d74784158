#pragma once

#include <cmath>
#include <string>

#include "host/base/enum.h"
#include "host/base/types.h"

namespace ombrix {

/// The part of the screen in which a touch takes the stick.
OMBRIX_ENUM(JoystickArea, u8, FullScreen, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight,
            AreaSize);

OMBRIX_ENUM(ScreenPosition, u8, None, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
            LowerLeft, LowerCenter, LowerRight);

/// The stick sends `OnJoystickMove` and `OnJoystickMoveEnd` only.
OMBRIX_ENUM(JoystickMessage, u8, None, OnClickDown, OnClickUp, OnClick, OnJoystickMoveStart, OnJoystickTouchStart,
            OnJoystickTouchUp, OnJoystickMove, OnJoystickMoveEnd, OnJoystickTap, OnJoystickDoubleTap, OnCancel,
            OnCancelTwoFingers, OnTouchStart, OnTouchDown, OnTouchUp, OnSimpleTap, OnDoubleTap, OnLongTapStart,
            OnLongTap, OnLongTapEnd, OnDragStart, OnDrag, OnDragEnd, OnSwipeStart, OnSwipe, OnSwipeEnd,
            OnTouchStartTwoFingers, OnTouchDownTwoFingers, OnTouchUpTwoFingers, OnSimpleTapTwoFingers,
            OnDoubleTapTwoFingers, OnLongTapStartTwoFingers, OnLongTapTwoFingers, OnLongTapEndTwoFingers, OnTwist,
            OnTwistEnd, OnPinchIn, OnPinchOut, OnPinchEnd, OnDragStartTwoFingers, OnDragTwoFingers, OnDragEndTwoFingers,
            OnSwipeStartTwoFingers, OnSwipeTwoFingers, OnSwipeEndTwoFingers);

struct JoystickData {
    std::string name;
    /// The stick's unit direction, y up; zero when the move has ended.
    Vec2 axis;
    Vec2 value;

    /// Clockwise from straight up, in degrees or radians.
    float Axis2Angle(bool degree) const {
        const float radians = std::atan2(axis.x, axis.y);
        return degree ? glm::degrees(radians) : radians;
    }
};

}  // namespace ombrix
