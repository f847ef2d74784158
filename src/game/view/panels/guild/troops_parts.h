#pragma once

#include <string>

#include "host/base/types.h"

namespace ombrix {

/// "Online", or how long a guild member or applicant who logged out at `offlineTime` has been away: "Offline 3h".
std::string TroopsStatusText(bool isOnline, u32 offlineTime);

}  // namespace ombrix
