#pragma once

#include <string>

#include "engine/core/value.h"
#include "game/types/panel_enum.h"
#include "host/base/types.h"

namespace ombrix {

/// "Online", or how long a guild member or applicant who logged out at `offlineTime` has been away: "Offline 3h".
std::string TroopsStatusText(bool isOnline, u32 offlineTime);

/// Whether the window `target` is in the game yet; if not, the call is noted as one still to come.
bool IsGuildPanelBuilt(PanelEnum target);
/// Opens a window that a guild screen leads to, or notes that it is still to come.
void OpenGuildPanel(PanelEnum target, Args args = {});

}  // namespace ombrix
