#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/engine_component.h"
#include "engine/input/joystick_types.h"
#include "engine/input/ombrix_input.h"
#include "host/render/camera.h"

namespace ombrix {

/// An on-screen stick. The knob follows a finger up to the base's rim; beyond that the finger drags the base along.
///
///     stick->AddCallback(JoystickMessage::OnJoystickMove, this, &Hero::Steer);  // void (const JoystickData&)
class OmbrixJoystick final : public OmbrixEngineComponent {
public:
    static void Describe(ClassBuilder<OmbrixJoystick> type);

    JoystickArea area = JoystickArea::BottomLeft;
    ScreenPosition screenPosType = ScreenPosition::LowerLeft;
    /// The base and the knob.
    Ref<Node> joystickBack;
    Ref<Node> joystickTouch;
    /// For `JoystickArea::AreaSize`, in screen pixels.
    Vec2 areaSize;
    /// The side of a square round the base's start in which a finger gives no direction, in screen pixels.
    float invalidatedAreaSize = 0;
    /// The base's diameter, for when no radius is given. Both are measured in the knob's space.
    float touchSize = 0;
    float joystickBackRadius = 0;
    Ref<gfx::Camera> uiCamera;
    bool isActive = false;
    /// Reports a direction on the press too. It always starts out false, whatever the template says.
    bool updateWhenTouch = false;
    /// Milliseconds for which a finger must be held before the stick reacts.
    u32 delayTime = 0;
    /// Its box collider bounds the base, which without it stays put.
    Ref<Node> backArea;
    /// Optional: shown, and turned the stick's way, while that is moved.
    Ref<Node> hightLight;

    void SetArea(JoystickArea touchArea);
    /// Puts base and knob back where they started.
    void Reset();
    /// Whether the finger that holds the stick is in the dead square.
    bool IsInvalidatedArea() const { return _invalidatedArea.Contains(touchOnScreen()); }

    /// The callback ends with its object if that is `Tracked`.
    template <class T, class Method>
    void AddCallback(JoystickMessage message, T* object, Method method) {
        _joystickHandlers[message].push_back({{object, method}, OwnerOf(object), std::bind_front(method, object)});
    }
    template <class T, class Method>
    void RemoveCallback(JoystickMessage message, T* object, Method method) {
        RemoveHandler(message, {object, method});
    }

private:
    static constexpr i32 kNoTouch = -1;

    struct Handler {
        InputHandlerID id;
        Owner owner;
        std::function<void(const JoystickData&)> call;
    };

    void OnCreate() override { updateWhenTouch = false; }
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnPress(i32 touchID);
    void OnMove(i32 touchID);
    void OnRelease(i32 touchID);

    Vec2 touchOnScreen() const { return OmbrixInput::GetTouchPosition(_touchID); }
    Vec3 touchInWorld() const;
    /// From the base's centre to the finger, in the knob's space.
    Vec2 reach() const;
    Rect ScreenRectAtStart(Vec2 size) const;
    Rect RectOf(JoystickArea touchArea) const;

    void CalcTouchPos();
    void UpdateJoystick();
    void UpdateJoystickPos(bool isMove);
    void Send(JoystickMessage message, const JoystickData& data);
    void RemoveHandler(JoystickMessage message, const InputHandlerID& id);

    std::map<JoystickMessage, std::vector<Handler>> _joystickHandlers;
    // In the world.
    Vec3 _touchPos;
    Vec2 _originalPos;
    // On the screen.
    Rect _areaRect;
    Rect _invalidatedArea;
    /// The local positions that the base may take.
    Rect _backAreaRect;
    i32 _touchID = kNoTouch;
    /// Clock milliseconds; 0 while nothing is pressed.
    u64 _downTime = 0;
    /// The hold delay is over.
    bool _timeActive = false;
};

}  // namespace ombrix
