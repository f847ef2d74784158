/*
 * Turns a model by sideways drags. Touch events do not rotate the node themselves: they add
 * degrees to `_tweenAngles`, and `OnFrame` works that sum off smoothly. `_touchPosPool` holds the
 * last position of each touch that was taken, so a move counts only from there on.
 */
#include "game/view/ui/rotate_component.h"

#include "engine/input/ombrix_input.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"
#include "host/input/input.h"
#include "host/render/screen.h"
#include "host/scene/scene.h"
#include "host/ui/sprite.h"

namespace ombrix {
namespace {

constexpr float kDegreesPerScreenWidth = 360;
/// How many times the remaining angle the model turns in a second.
constexpr float kCatchUpRate = 25;

}  // namespace

OMBRIX_COMPONENT(RotateComponent);

void RotateComponent::Describe(ClassBuilder<RotateComponent> type) {
    type.Link("touchRange", &RotateComponent::_touchRange);
}

void RotateComponent::OnCreate() {
    _initAngle = node().localRotation();
    // An area without a sprite leaves the size at 0, and then no point lies within it; with no
    // area at all, a drag may start anywhere.
    if (const Ref<ui::Sprite> area = NodeAs<ui::Sprite>(_touchRange)) _rangeSize = area->size();

    // A drag is taken at its first move within the area, wherever it began.
    OmbrixInput::AddListener(OmbrixInputType::TouchMove, this, &RotateComponent::OnTouch);
    OmbrixInput::AddListener(OmbrixInputType::TouchMove, this, &RotateComponent::OnTouchMove);
    OmbrixInput::AddListener(OmbrixInputType::TouchUp, this, &RotateComponent::OnTouchUp);
    Listen<EventTypes::UpdateModelRotate>(&RotateComponent::ResetRotation);
}

void RotateComponent::OnFrame() {
    if (_tweenAngles == 0) return;
    // Takes a share of what is left: at 0.02 seconds a frame, 90 degrees turn by 45, then 22.5.
    // The cap at 1 keeps a long frame from turning past the target.
    const float step = _tweenAngles * std::min(1.0f, Scene::Inst().deltaTime() * kCatchUpRate);
    node().Rotate({0, 1, 0}, -step);
    _tweenAngles -= step;
}

void RotateComponent::OnTouch(i32 touchID) {
    if (_touchPosPool.contains(touchID) || (_touchRange && !IsPointerInRange())) return;
    _isRotation = true;
    _touchPosPool[touchID] = OmbrixInput::GetTouchPosition(touchID);
}

void RotateComponent::OnTouchMove(i32 touchID) {
    const auto held = _touchPosPool.find(touchID);
    // The move that takes a touch turns nothing, whichever handler runs first: the touch is either
    // not held yet or held at this same position.
    if (!_isRotation || held == _touchPosPool.end()) return;
    const Vec3 position = OmbrixInput::GetTouchPosition(touchID);
    // A drag across half the screen adds 180 degrees, on any resolution.
    _tweenAngles += (position.x - held->second.x) / Screen::width() * kDegreesPerScreenWidth;
    held->second = position;
}

void RotateComponent::OnTouchUp(i32 touchID) {
    if (_touchPosPool.erase(touchID) > 0) _isRotation = false;
}

void RotateComponent::ResetRotation() {
    if (enabled()) node().SetLocalRotation(_initAngle);
}

bool RotateComponent::IsPointerInRange() const {
    if (!_touchRange->activeInHierarchy()) return false;
    const Vec3 pointer = Input::touchCount() > 0 ? Vec3(Input::touches().front().position, 0) : Input::mousePosition();
    const Vec3 local = _touchRange->ToLocal(UIManager::Inst().GetScreenUIPos(pointer));
    const Vec2 distance = glm::abs(Vec2(local - _touchRange->localPosition()));
    return distance.x < _rangeSize.x / 2 && distance.y < _rangeSize.y / 2;
}

}  // namespace ombrix
