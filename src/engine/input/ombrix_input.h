#pragma once

#include <any>
#include <functional>
#include <utility>

#include "engine/core/callback.h"

namespace ombrix {

enum class OmbrixInputType : u8 { TouchDown, TouchMove, TouchUp, Click, Max };

/// Names a handler by its object and its method, so that it can be found again.
class InputHandlerID {
public:
    template <class T, class Method>
    InputHandlerID(T* object, Method method)
        : _object(object), _method(method), _sameMethod([](const std::any& mine, const std::any& other) {
              const Method* candidate = std::any_cast<Method>(&other);
              return candidate != nullptr && *candidate == std::any_cast<Method>(mine);
          }) {}

    bool operator==(const InputHandlerID& other) const {
        return _object == other._object && _sameMethod(_method, other._method);
    }

private:
    const void* _object;
    std::any _method;
    bool (*_sameMethod)(const std::any&, const std::any&);
};

/// A registered handler with the values bound to it.
class InputListener {
public:
    InputListener(InputHandlerID id, Owner owner, std::function<void(i32 touchID)> listener)
        : _id(std::move(id)), _owner(owner), _listener(std::move(listener)) {}

    void Exec(i32 touchID) const {
        if (!dead()) _listener(touchID);
    }
    /// Only marks the listener, which may be the one that is running.
    void Clear() { _cleared = true; }
    bool dead() const { return _cleared || !_owner.alive(); }
    const InputHandlerID& id() const { return _id; }

private:
    InputHandlerID _id;
    Owner _owner;
    std::function<void(i32)> _listener;
    bool _cleared = false;
};

/// Turns touches, or the mouse when there are none, into four events. Every release is also a click.
///
///     OmbrixInput::AddListener(OmbrixInputType::TouchMove, this, &Joystick::OnTouchMove);  // void (i32 touchID)
///
/// A listener ends with its object if that is `Tracked`.
class OmbrixInput {
public:
    /// Whether a mouse press over the UI is ignored.
    static inline bool isAstrictUILayer = false;
    static inline bool isDynamicJoystick = false;

    /// Starts with no listeners.
    static void Init();
    static void Update();

    /// The method gets the touch id (0 for the mouse), then `bound`. It can listen to one type only.
    template <class T, class Method, class... Bound>
    static void AddListener(OmbrixInputType type, T* object, Method method, Bound... bound) {
        Add(type, {{object, method}, OwnerOf(object), [=](i32 touchID) { (object->*method)(touchID, bound...); }});
    }
    /// Removes the handler whatever type it listens to.
    template <class T, class Method>
    static void RemoveListener(OmbrixInputType type, T* object, Method method) {
        Remove(type, {object, method});
    }

    /// The listeners held, those whose objects have gone but have not been let go yet included.
    static int listenerCount();

    /// In screen pixels. The mouse's when nothing touches the screen; zero for an unknown finger.
    static Vec3 GetTouchPosition(i32 touchID);
    /// Where the current camera's ray through the mouse hits that layer (-1 for any); zero for a miss.
    static Vec3 GetMouseWorldPosition(i32 layer);
    static bool CheckIsOnUILayer();
    static Ref<Node> GetOnMousePositionUIGameObject();
    static Ref<Node> GetOnMousePosition2DGameObject();
    static void SetUILayer(i32 index);

private:
    static void Add(OmbrixInputType type, InputListener listener);
    static void Remove(OmbrixInputType type, const InputHandlerID& id);
};

}  // namespace ombrix
