#pragma once

#include <functional>
#include <memory>

#include "engine/core/engine_component.h"

namespace ombrix {

class OmbrixCamera;

enum class PerformanceType : u8 { None, MildRush, MediumRush, SeriouRush, MildShake, MediumShake, SeriouShake, Max };

/// Short effects on the scene camera: a rush pulses its zoom, a shake dips it down and to the left.
class CameraComponent final : public OmbrixEngineComponent {
public:
    /// Ignored while another performance runs.
    void StartPerformance(PerformanceType type);
    void StartShake(float distance, u32 count);

    /// Each of `count` cycles takes `time` seconds and goes a quarter of `distance` deep.
    void Rush(float distance, float time, i32 count);
    void Shake(float distance, float time, u32 count);

    std::shared_ptr<OmbrixCamera> mainCamera;

private:
    /// Displaces the camera by a depth from where it was when this was made.
    using Displace = std::function<void(float depth)>;

    void RunCycles(float distance, float time, u32 count, std::function<Displace()> beginCycle);

    bool _isPerformance = false;
};

}  // namespace ombrix
