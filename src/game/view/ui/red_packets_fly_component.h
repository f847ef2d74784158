#pragma once

#include <string>

#include "engine/core/engine_component.h"

namespace ombrix {

/// A red packet that drifts down the screen, by its node's position tween, and opens when it is tapped.
class RedPacketsFlyComponent final : public OmbrixEngineComponent {
public:
    void Init(u32 redID, std::string name);

private:
    void OnOpenRedPacketPanel();

    u32 _redPackageID = 0;
    std::string _redPackageName;
};

}  // namespace ombrix
