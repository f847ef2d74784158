#pragma once

#include <string>

#include "game/view/ui/ui_component.h"

namespace ombrix {

/// A red packet that drifts down the screen, by its node's position tween, and opens when it is tapped.
class RedPacketsFlyComponent final : public UIComponent {
public:
    void Init(u32 redID, std::string name);

private:
    void OnOpenRedPacketPanel();

    u32 _redPackageID = 0;
    std::string _redPackageName;
};

}  // namespace ombrix
