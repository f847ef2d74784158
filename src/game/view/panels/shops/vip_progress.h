#pragma once

#include <string_view>

#include "host/ui/view.h"

namespace ombrix {

class PlayerUnit;

/// Where a window shows the player's VIP level and the way to the next one.
struct VipProgressWidgets {
    std::string_view level;
    std::string_view needed;
    std::string_view slider;
    std::string_view value;
};

/// The level, what is still to recharge for the next one, the progress and the experience against the threshold; at
/// the top level a full bar and the experience alone.
void ShowVipProgress(ui::View window, const VipProgressWidgets& widgets, const PlayerUnit& player);

}  // namespace ombrix
