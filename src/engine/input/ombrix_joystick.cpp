/*
 * Lets one finger at a time hold the stick and reports its direction to the callbacks. A press
 * claims the finger in `_touchID`, moves are followed for that finger alone, and a release
 * recentres the stick and frees it. Each reaction first computes `_touchPos`, limited to the rim,
 * then places the knob and sends the message, and last may shift the base. With a hold delay the
 * press only notes the time, and `OnFrame` makes the first reaction once the delay is over.
 */
#include "engine/input/ombrix_joystick.h"

#include "engine/core/engine_object_extension.h"
#include "engine/time/ombrix_time.h"
#include "host/input/input.h"
#include "host/physics/collider.h"
#include "host/render/screen.h"

namespace ombrix {
namespace {

// A centre of (100, 100) and a size of (40, 20) give the corners (80, 90) and (120, 110).
Rect Around(Vec2 center, Vec2 size) {
    return Rect::FromCorners(center - size / 2.0f, center + size / 2.0f);
}

}  // namespace

OMBRIX_COMPONENT(OmbrixJoystick);

void OmbrixJoystick::Describe(ClassBuilder<OmbrixJoystick> type) {
    type.Property("area", &OmbrixJoystick::area)
        .Property("screenPosType", &OmbrixJoystick::screenPosType)
        .Link("joystickBack", &OmbrixJoystick::joystickBack)
        .Link("joystickTouch", &OmbrixJoystick::joystickTouch)
        .Property("areaSize", &OmbrixJoystick::areaSize)
        .Property("invalidatedAreaSize", &OmbrixJoystick::invalidatedAreaSize)
        .Property("touchSize", &OmbrixJoystick::touchSize)
        .Property("joystickBackRadius", &OmbrixJoystick::joystickBackRadius)
        .Link("uiCamera", &OmbrixJoystick::uiCamera)
        .Property("isActive", &OmbrixJoystick::isActive)
        .Property("updateWhenTouch", &OmbrixJoystick::updateWhenTouch)
        .Property("delayTime", &OmbrixJoystick::delayTime)
        .Link("backArea", &OmbrixJoystick::backArea)
        .Link("hightLight", &OmbrixJoystick::hightLight);
}

void OmbrixJoystick::OnStarted() {
    // Has to come first: the dead square and an `AreaSize` touch area are both laid out round this
    // position.
    _originalPos = joystickBack->position();
    // Fixed here once, so the dead square does not follow the base when a finger drags it away.
    _invalidatedArea = invalidatedAreaSize != 0 ? ScreenRectAtStart(Vec2(invalidatedAreaSize)) : Rect();
    _timeActive = delayTime == 0;
    joystickTouch->SetPosition({_originalPos, 0});
    // A `touchSize` of 120 gives a radius of 60. A radius that was set wins.
    if (joystickBackRadius == 0) joystickBackRadius = touchSize / 2;

    OmbrixInput::AddListener(OmbrixInputType::TouchDown, this, &OmbrixJoystick::OnPress);
    OmbrixInput::AddListener(OmbrixInputType::TouchMove, this, &OmbrixJoystick::OnMove);
    OmbrixInput::AddListener(OmbrixInputType::TouchUp, this, &OmbrixJoystick::OnRelease);
    SetArea(area);
}

// Handlers are found by object and method, so these must name the same methods as `OnStarted`.
void OmbrixJoystick::OnDestroy() {
    OmbrixInput::RemoveListener(OmbrixInputType::TouchDown, this, &OmbrixJoystick::OnPress);
    OmbrixInput::RemoveListener(OmbrixInputType::TouchMove, this, &OmbrixJoystick::OnMove);
    OmbrixInput::RemoveListener(OmbrixInputType::TouchUp, this, &OmbrixJoystick::OnRelease);
}

void OmbrixJoystick::SetArea(JoystickArea touchArea) {
    _areaRect = RectOf(touchArea);
    // The limits are in the local space of `backArea`'s parent and are later applied to the base's
    // local position, so the two nodes should share a parent space. Without a box collider the
    // earlier limits stay.
    if (const auto box = NodeAs<BoxCollider>(backArea)) _backAreaRect = Around(backArea->localPosition(), box->size);
}

// Rectangles are x, y, width and height with y going up, so the top half starts at half the
// height. On a 1280 by 720 screen `TopRight` is {640, 360, 640, 360}.
Rect OmbrixJoystick::RectOf(JoystickArea touchArea) const {
    constexpr float kWidth = Screen::width();
    constexpr float kHeight = Screen::height();
    constexpr float kHalfWidth = Screen::width() / 2;
    constexpr float kHalfHeight = Screen::height() / 2;
    switch (touchArea) {
        case JoystickArea::FullScreen: return {0, 0, kWidth, kHeight};
        case JoystickArea::Left: return {0, 0, kHalfWidth, kHeight};
        case JoystickArea::Right: return {kHalfWidth, 0, kHalfWidth, kHeight};
        case JoystickArea::Top: return {0, kHalfHeight, kWidth, kHalfHeight};
        case JoystickArea::Bottom: return {0, 0, kWidth, kHalfHeight};
        case JoystickArea::TopLeft: return {0, kHalfHeight, kHalfWidth, kHalfHeight};
        case JoystickArea::TopRight: return {kHalfWidth, kHalfHeight, kHalfWidth, kHalfHeight};
        case JoystickArea::BottomLeft: return {0, 0, kHalfWidth, kHalfHeight};
        case JoystickArea::BottomRight: return {kHalfWidth, 0, kHalfWidth, kHalfHeight};
        case JoystickArea::AreaSize: return ScreenRectAtStart(areaSize);
    }
    // Reached only by a value outside the enumeration; `SetArea` then keeps the rectangle it had.
    return _areaRect;
}

Rect OmbrixJoystick::ScreenRectAtStart(Vec2 size) const {
    return Around(uiCamera->WorldToScreenPoint({_originalPos, 0}), size);
}

void OmbrixJoystick::Reset() {
    joystickBack->SetPosition({_originalPos, 0});
    joystickTouch->SetPosition({_originalPos, 0});
}

void OmbrixJoystick::OnPress(i32 touchID) {
    // The position is looked up by the new finger's id, since `_touchID` still says that nobody
    // holds the stick.
    if (!isActive || _touchID != kNoTouch || !_areaRect.Contains(OmbrixInput::GetTouchPosition(touchID))) return;

    _touchID = touchID;
    _downTime = OmbrixTime::millitimestamp();
    _timeActive = delayTime == 0;
    // During the hold delay the press is only recorded; `OnFrame` takes over from here.
    if (!_timeActive) return;

    CalcTouchPos();
    if (updateWhenTouch) UpdateJoystick();
}

void OmbrixJoystick::OnFrame() {
    // With a delay of 200, a press at 1000 takes effect in the first frame later than 1200. A
    // `_downTime` of 0 means that no press is waiting.
    if (_timeActive || _downTime == 0 || OmbrixTime::millitimestamp() - _downTime <= delayTime) return;

    _timeActive = true;
    CalcTouchPos();
    UpdateJoystick();
    // Puts the base under the finger, as far as its limits allow.
    UpdateJoystickPos(false);
}

void OmbrixJoystick::OnMove(i32 touchID) {
    if (touchID != _touchID || !_timeActive) return;

    CalcTouchPos();
    UpdateJoystick();
    UpdateJoystickPos(true);
}

void OmbrixJoystick::OnRelease(i32 touchID) {
    // The last finger frees the stick whichever it is, in case the holder's own release was lost.
    if (!isActive || (touchID != _touchID && Input::touchCount() > 1)) return;

    EngineObjectExtension::Show(hightLight, false);
    Reset();
    // With the knob on the recentred base the tilt is zero, so the update below sends
    // `OnJoystickMoveEnd`. It does so only while `_downTime` is not 0, which is why that is
    // cleared last.
    _touchPos = joystickBack->position();
    UpdateJoystick();
    _timeActive = false;
    _touchID = kNoTouch;
    _downTime = 0;
}

Vec3 OmbrixJoystick::touchInWorld() const {
    return {Vec2(uiCamera->ScreenToWorldPoint({touchOnScreen(), 0})), 0};
}

Vec2 OmbrixJoystick::reach() const {
    // Taking the difference of two converted points cancels the knob's own position, so the result
    // does not depend on where the knob is now.
    return joystickTouch->ToLocal(touchInWorld()) - joystickTouch->ToLocal(joystickBack->position());
}

void OmbrixJoystick::CalcTouchPos() {
    _touchPos = touchInWorld();
    const Vec2 offset = reach();
    // Past this line the offset is longer than the radius and so not zero, which `normalize`
    // needs. With a radius of 60, an offset of (120, 0) puts the knob at (60, 0) from the centre.
    if (glm::length(offset) <= joystickBackRadius) return;

    const Vec3 center = joystickTouch->ToLocal(joystickBack->position());
    _touchPos = joystickTouch->ToWorld(center + Vec3(glm::normalize(offset) * joystickBackRadius, 0));
}

void OmbrixJoystick::UpdateJoystick() {
    // Far less than a pixel: a finger on the centre must give no direction despite rounding.
    constexpr float kLeastTilt = 1e-5f;

    joystickTouch->SetPosition(_touchPos);
    const Vec2 tilt = _touchPos - joystickBack->position();
    if (glm::length(tilt) < kLeastTilt || IsInvalidatedArea()) {
        // Sent on every update in the dead square or on the centre, so a listener can get it
        // several times in a row.
        if (_downTime != 0) Send(JoystickMessage::OnJoystickMoveEnd, {});
        return;
    }

    // Only the axis is filled in; listeners get `name` and `value` at their defaults.
    const JoystickData data{.axis = glm::normalize(tilt)};
    if (hightLight) {
        hightLight->SetActive(true);
        // `Axis2Angle` counts clockwise, while the z rotation counts the other way. Pushing right
        // gives 90 degrees and so a rotation of 270.
        hightLight->SetLocalEulerAngles({0, 0, 360 - data.Axis2Angle(true)});
    }
    Send(JoystickMessage::OnJoystickMove, data);
}

void OmbrixJoystick::UpdateJoystickPos(bool isMove) {
    if (!backArea || !joystickBack) return;

    Vec2 place;
    if (isMove) {
        const Vec2 offset = reach();
        // A finger 75 from the centre with a radius of 60 pulls the base 15 towards it. Inside the
        // rim the base stays where it is.
        const float beyondRim = glm::length(offset) - joystickBackRadius;
        if (beyondRim <= 0) return;
        place = Vec2(joystickBack->localPosition()) + glm::normalize(offset) * beyondRim;
    } else {
        const Ref<Node> parent = joystickBack->parent();
        // Without a parent, local and world positions are the same.
        place = parent ? parent->ToLocal(touchInWorld()) : touchInWorld();
    }
    joystickBack->SetLocalPosition({glm::clamp(place, _backAreaRect.min(), _backAreaRect.max()), 0});
}

void OmbrixJoystick::Send(JoystickMessage message, const JoystickData& data) {
    std::erase_if(_joystickHandlers[message], [](const Handler& handler) { return !handler.owner.alive(); });
    // Walks a copy, because a callback may add or remove callbacks. One removed meanwhile still
    // gets this message, but one whose object has gone is skipped by the check below.
    for (const Handler& handler : std::vector(_joystickHandlers[message])) {
        if (handler.owner.alive()) handler.call(data);
    }
}

void OmbrixJoystick::RemoveHandler(JoystickMessage message, const InputHandlerID& id) {
    std::vector<Handler>& handlers = _joystickHandlers[message];
    // Takes out the first match only, so a callback that was added twice must be removed twice.
    const auto found = std::ranges::find(handlers, id, &Handler::id);
    if (found != handlers.end()) handlers.erase(found);
}

}  // namespace ombrix
