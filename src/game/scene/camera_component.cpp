/*
 * Moves or zooms the main camera in short repeated pulses. Every effect ends up in RunCycles,
 * which steps one routine; Rush and Shake differ in the displacement they hand it.
 * StartPerformance raises _isPerformance, both Start methods check it, and the routine lowers it
 * when its cycles run out.
 */
#include "game/scene/camera_component.h"

#include "engine/camera/ombrix_camera.h"
#include "engine/time/ombrix_time.h"
#include "host/base/numbers.h"

namespace ombrix {

OMBRIX_COMPONENT(CameraComponent);

namespace {

constexpr u32 kPresetCycles = 3;
constexpr float kShakeCycleSeconds = 0.08f;

}  // namespace

void CameraComponent::StartPerformance(PerformanceType type) {
    if (_isPerformance) return;
    switch (type) {
        case PerformanceType::MildRush: Rush(0.5f, 0.05f, kPresetCycles); break;
        case PerformanceType::MediumRush: Rush(0.4f, 0.04f, kPresetCycles); break;
        case PerformanceType::SeriouRush: Rush(0.3f, 0.03f, kPresetCycles); break;
        case PerformanceType::MildShake: Shake(0.3f, 0.05f, kPresetCycles); break;
        case PerformanceType::MediumShake: Shake(0.4f, 0.06f, kPresetCycles); break;
        case PerformanceType::SeriouShake: Shake(0.5f, 0.07f, kPresetCycles); break;
        default: return;
    }
    // Reached only for a real effect, so None and Max do not block the next call.
    _isPerformance = true;
}

void CameraComponent::StartShake(float distance, u32 count) {
    if (!_isPerformance) Shake(distance, kShakeCycleSeconds, count);
}

void CameraComponent::Rush(float distance, float time, i32 count) {
    // A plain conversion would wrap a negative count to billions of cycles.
    RunCycles(distance, time, SaturateCast<u32>(count), [camera = mainCamera]() -> Displace {
        return [camera, size = camera->size()](float depth) { camera->SetSize(size - depth); };
    });
}

void CameraComponent::Shake(float distance, float time, u32 count) {
    RunCycles(distance, time, count, [node = mainCamera->transform()]() -> Displace {
        return
            [node, home = node->localPosition()](float depth) { node->SetLocalPosition(home - Vec3(depth, depth, 0)); };
    });
}

void CameraComponent::RunCycles(float distance, float time, u32 count, std::function<Displace()> beginCycle) {
    // Progress starts at 1 so that the first step opens a cycle; a count of 0 ends there without
    // touching the camera.
    StartRoutine([=, this, displace = Displace(), progress = 1.0f]() mutable {
        if (progress >= 1) {
            // Back to rest before beginCycle reads the size or position again, or the cycles would
            // add up to a drift.
            if (displace) displace(0);
            if (count-- == 0) {
                _isPerformance = false;
                return false;
            }
            displace = beginCycle();
            progress = 0;
        }
        // The cap keeps the depth from turning negative: a progress of 1.2 would give -0.24 of the
        // distance. A time of 0 ends the cycle in one step.
        progress = time > 0 ? std::min(progress + OmbrixTime::deltaTime() / time, 1.0f) : 1;
        displace(distance * progress * (1 - progress));
        return true;
    });
}

}  // namespace ombrix
