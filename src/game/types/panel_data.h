#pragma once

#include <string>

#include "engine/core/value.h"
#include "game/types/panel_enum.h"

namespace ombrix {

/// A place to jump to: a panel and one of its tabs.
struct PanelData {
    static constexpr i32 kNoTab = -1;

    PanelEnum panel = PanelEnum::None;
    i32 tabIndex = kNoTab;
    bool isNeedReturn = false;
    Args args{};
};

/// What a panel that is still to be opened will be given.
struct PanelParamsData {
    bool isNeedReturn = false;
    Args args{};
};

/// One way to obtain an item, with the panel that offers it, if any.
struct OutputData {
    std::string desc;
    PanelEnum panel = PanelEnum::None;
    i32 tabIndex = 0;
};

}  // namespace ombrix
