#include "game/view/panels/city/main_city_panel.h"

#include "engine/input/ombrix_input.h"
#include "engine/time/ombrix_time.h"
#include "game/view/panels/battle/battle_tracking_panel.h"
#include "game/view/ui/ui_manager.h"
#include "host/base/ray.h"
#include "host/input/input.h"
#include "host/physics/physics.h"
#include "host/render/camera.h"

namespace ombrix {
namespace {

/// The buildings' x with the city at its left end, and at its right end.
constexpr float kLeftPosX = 0;
constexpr float kRightPosX = -1592;

/// How fast each layer follows the buildings.
constexpr std::pair<std::string_view, float> kLayers[] = {
    {"BgView", 0.5f}, {"FrontView", 1.3f}, {"BuildingView", 1}, {"BuildingView1", 0.85f}};

constexpr u64 kLongestFlickMilliseconds = 199;
constexpr float kFlickBoost = 3;
constexpr float kLongestStep = 50;
/// With less than this left to travel, a city within a spring band turns back.
constexpr float kSpringThreshold = 20;
constexpr float kRestThreshold = 1;

/// False over a button or another panel.
bool IsPointerOnCity() {
    constexpr float kRayLength = 1000;
    const Ref<gfx::Camera> camera = UIManager::Inst().GetUICamera();
    if (!camera) return false;
    const Vec2 pointer = Input::touchCount() > 0 ? Input::touches()[0].position : Vec2(Input::mousePosition());
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(pointer), kRayLength, MaskOf(kUiLayer));
    return !hit || hit->node->Get<MainCityPanel>() || hit->node->Get<BattleTrackingPanel>();
}

}  // namespace

void MainCityPanel::DescribeScrolling(ClassBuilder<MainCityPanel> type) {
    type.Property("moveValueMax", &MainCityPanel::_moveValueMax)
        .Property("moveRatio", &MainCityPanel::_moveRatio)
        .Property("speed", &MainCityPanel::_speed)
        .Property("springbackDis", &MainCityPanel::_springbackDis)
        .Property("springbackSpeed", &MainCityPanel::_springbackSpeed)
        .Property("moveValueReduce", &MainCityPanel::_moveValueReduce);
}

// Where a touch goes down decides whether it scrolls, not where its first move takes it: a drag that sets out on a
// button never scrolls, and one that sets out on the city scrolls all the way, over whatever it passes.
void MainCityPanel::OnTouchDown(i32 touchID) {
    _touchOnCity[touchID] = IsPointerOnCity();
}

void MainCityPanel::OnTouch(i32 touchID) {
    if (_touchPosPool.contains(touchID)) return;
    // A touch that went down before the city opened is judged where it first moves.
    if (!_touchOnCity.try_emplace(touchID, IsPointerOnCity()).first->second) return;
    _time = OmbrixTime::millitimestamp();
    _touchPosPool[touchID] = OmbrixInput::GetTouchPosition(touchID);
}

void MainCityPanel::OnTouchMove(i32 touchID) {
    const auto touch = _touchPosPool.find(touchID);
    if (touch == _touchPosPool.end()) return;
    _isDraging = true;
    const Vec3 position = OmbrixInput::GetTouchPosition(touchID);
    const float dragged = position.x - std::exchange(touch->second, position).x;
    _moveValue = std::clamp(_moveValue + dragged * _moveRatio, -_moveValueMax, _moveValueMax);
}

void MainCityPanel::OnTouchUp(i32 touchID) {
    _touchOnCity.erase(touchID);
    if (_touchPosPool.erase(touchID) == 0) return;
    if (OmbrixTime::millitimestamp() - _time <= kLongestFlickMilliseconds) {
        _moveValue = std::clamp(_moveValue * kFlickBoost, -_moveValueMax, _moveValueMax);
    }
    _isDraging = false;
    if (_moveValue != 0 && Overshoot() != 0) _moveValue = -Overshoot();
}

void MainCityPanel::OnUpdate() {
    float speed = _speed;
    if (_isDraging) {
        const bool isAtEnd = _moveValue > 0 ? cityX() >= kLeftPosX : cityX() <= kRightPosX;
        if (isAtEnd) return;
    } else if (const float overshoot = Overshoot(); overshoot != 0) {
        if (std::abs(_moveValue) < kSpringThreshold) {
            _moveValue = -overshoot;
            speed = std::abs(overshoot) * _springbackSpeed;
        } else {
            _moveValue *= _moveValueReduce;
        }
    }

    const float left = std::abs(_moveValue);
    if (left <= kRestThreshold) return;
    const float step =
        std::copysign(std::min({left, kLongestStep, left * OmbrixTime::deltaTime() * speed}), _moveValue);
    _moveValue -= step;
    MoveLayers(std::clamp(cityX() + step, kRightPosX, kLeftPosX) - cityX());
}

float MainCityPanel::Overshoot() const {
    if (_moveValue > 0) return std::max(0.0f, cityX() - (kLeftPosX - _springbackDis));
    return std::min(0.0f, cityX() - (kRightPosX + _springbackDis));
}

void MainCityPanel::MoveLayers(float distance) {
    for (const auto& [name, factor] : kLayers) {
        const ui::View layer = panel()[name];
        layer->SetLocalX(layer->localPosition().x + distance * factor);
    }
}

float MainCityPanel::cityX() const {
    return panel()["BuildingView"]->localPosition().x;
}

}  // namespace ombrix
