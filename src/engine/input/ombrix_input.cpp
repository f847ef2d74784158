/*
 * Polls the host once per `Update` and turns fingers, or the mouse while nothing touches the
 * screen, into calls to the listeners registered for each event type. All of it works on one
 * shared `State` with a list of listeners per type. Removal takes two steps: a listener is first
 * marked dead, and its entry is erased only while no list is being walked, so a handler may remove
 * itself or others. The queries further down turn the pointer's position into a camera ray and ask
 * the physics what lies there.
 */
#include "engine/input/ombrix_input.h"

#include <array>
#include <list>

#include "engine/camera/camera_manager.h"
#include "engine/core/ombrix_ray.h"
#include "host/input/input.h"
#include "host/physics/physics.h"

namespace ombrix {
namespace {

constexpr i32 kMouseID = 0;
constexpr float kWorldRayLength = 500;
constexpr float kUiRayLength = 100;

struct State {
    // Lists, so that a running listener stays where it is while others are added.
    std::array<std::list<InputListener>, static_cast<size_t>(OmbrixInputType::Max)> eventListeners;
    int dispatching = 0;  // while above 0, a list is being walked and nothing may leave it
    i32 uiLayer = kUiLayer;
    bool mouseDown = false;
    Vec3 lastMousePos{};
};

// Built on first use, so that callers do not depend on the order in which static objects are
// initialised.
State& state() {
    static State current;
    return current;
}

// Searches the lists of all types, which makes an id unique across them. Dead entries are passed
// over, so a handler that was just removed can be added again while its old entry still waits to
// be erased.
InputListener* FindListener(const InputHandlerID& id) {
    for (auto& listeners : state().eventListeners) {
        for (InputListener& listener : listeners) {
            if (!listener.dead() && listener.id() == id) return &listener;
        }
    }
    return nullptr;
}

void RemoveDead(std::list<InputListener>& listeners) {
    listeners.remove_if([](const InputListener& listener) { return listener.dead(); });
}

/// Listeners added meanwhile run too.
void Dispatch(OmbrixInputType type, i32 touchID) {
    auto& listeners = state().eventListeners[static_cast<size_t>(type)];
    {
        // Counts depth, because a listener may cause another dispatch. A nested one takes the
        // count from 1 to 2 and back to 1, so nothing is erased under the outer walk. The
        // destructor restores the count even if a listener throws.
        struct Walk {
            Walk() { ++state().dispatching; }
            ~Walk() { --state().dispatching; }
        } walk;
        for (const InputListener& listener : listeners) listener.Exec(touchID);
    }
    if (state().dispatching == 0) RemoveDead(listeners);
}

// Release handlers run before click handlers, so a click sees the state that the release has left.
void DispatchRelease(i32 touchID) {
    Dispatch(OmbrixInputType::TouchUp, touchID);
    Dispatch(OmbrixInputType::Click, touchID);
}

void PollTouches() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) Dispatch(OmbrixInputType::TouchDown, touch.fingerID);
        if (touch.phase == TouchPhase::Moved) Dispatch(OmbrixInputType::TouchMove, touch.fingerID);
        if (touch.phase == TouchPhase::Ended) DispatchRelease(touch.fingerID);
    }
}

void PollMouse() {
    const Vec3 position = Input::mousePosition();
    // Stored before any branch, so a frame that returns early still updates the position and the
    // next one compares with the right value.
    const bool moved = std::exchange(state().lastMousePos, position) != position;
    if (Input::mousePressed()) {
        // Returning here leaves `mouseDown` unset, so dragging after an ignored press raises no
        // `TouchMove`.
        if (OmbrixInput::isAstrictUILayer && OmbrixInput::CheckIsOnUILayer()) return;
        state().mouseDown = true;
        Dispatch(OmbrixInputType::TouchDown, kMouseID);
    } else if (Input::mouseReleased()) {
        state().mouseDown = false;
        DispatchRelease(kMouseID);
    } else if (state().mouseDown && moved) {
        Dispatch(OmbrixInputType::TouchMove, kMouseID);
    }
}

Ray MouseRay(const gfx::Camera& camera) {
    return camera.ScreenPointToRay(Vec2(Input::mousePosition()));
}

}  // namespace

// Drops the listeners alone; the UI layer and the mouse state stay as they are.
void OmbrixInput::Init() {
    state().eventListeners = {};
}

void OmbrixInput::Update() {
    if (Input::touchCount() > 0) {
        PollTouches();
    } else {
        PollMouse();
    }
}

void OmbrixInput::Add(OmbrixInputType type, InputListener listener) {
    // `Max` is the number of lists and would index past the array. An id already held is ignored
    // even for another type: a handler listening to `TouchDown` cannot be added for `TouchUp`
    // until it is removed.
    if (type >= OmbrixInputType::Max || FindListener(listener.id())) return;
    auto& listeners = state().eventListeners[static_cast<size_t>(type)];
    // Listeners whose objects have gone would otherwise stay until the next touch of their kind, which an idle
    // game may never see, while every model shown in a window adds more.
    if (state().dispatching == 0) RemoveDead(listeners);
    listeners.push_back(std::move(listener));
}

int OmbrixInput::listenerCount() {
    int count = 0;
    for (const auto& listeners : state().eventListeners) count += static_cast<int>(listeners.size());
    return count;
}

void OmbrixInput::Remove(OmbrixInputType type, const InputHandlerID& id) {
    if (type >= OmbrixInputType::Max) return;
    if (InputListener* listener = FindListener(id)) listener->Clear();
}

Vec3 OmbrixInput::GetTouchPosition(i32 touchID) {
    if (Input::touchCount() == 0) return Input::mousePosition();
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerID == touchID) return {touch.position, 0};
    }
    return {};
}

Vec3 OmbrixInput::GetMouseWorldPosition(i32 layer) {
    const CameraPtr camera = CameraManager::Inst().GetCamera();
    if (!camera) return {};
    // -1 is no layer index, so it is dealt with before `MaskOf` makes a mask of it.
    const LayerMask layers = layer == -1 ? kAllLayers : MaskOf(layer);
    Vec3 point;
    OmbrixRay::RaycastPoint({MouseRay(*camera->camera()), kWorldRayLength, layers}, point);
    return point;
}

bool OmbrixInput::CheckIsOnUILayer() {
    return static_cast<bool>(GetOnMousePositionUIGameObject());
}

Ref<Node> OmbrixInput::GetOnMousePositionUIGameObject() {
    if (!gfx::Camera::main()) return {};
    for (const Ref<gfx::Camera>& camera : gfx::Camera::all()) {
        // The first camera on the UI layer decides. If its ray misses, the result is null and
        // later cameras are not asked.
        if (camera->node().layer() != state().uiLayer) continue;
        const auto hit = Physics::Raycast(MouseRay(*camera), kUiRayLength, MaskOf(kUiLayer));
        return hit && hit->node->layer() == state().uiLayer ? hit->node : nullptr;
    }
    return {};
}

Ref<Node> OmbrixInput::GetOnMousePosition2DGameObject() {
    const Ref<gfx::Camera> camera = gfx::Camera::main();
    // Tests the point where the ray starts instead of casting it; the 2D query has no use for
    // depth.
    return camera ? Physics::OverlapPoint2D(Vec2(MouseRay(*camera).origin)).node() : nullptr;
}

void OmbrixInput::SetUILayer(i32 index) {
    state().uiLayer = index;
}

}  // namespace ombrix
