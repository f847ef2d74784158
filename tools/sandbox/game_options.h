#pragma once

#include <functional>
#include <string>

#include "host/base/enum.h"

namespace ombrix::sandbox {

/// `New` has to be created by the player; a `Veteran` exists already, with everything unlocked and lists to show.
OMBRIX_ENUM(RoleKind, u8, New, Veteran);

struct GameOptions {
    RoleKind role = RoleKind::New;
    /// On the loopback address; 0 lets the system pick.
    u16 port = 0;
    /// The server's time in Unix seconds. Unset: the device's clock.
    std::function<u32()> clock;
    /// Whether the web service gave this account this signature. Unset: anyone may log in.
    std::function<bool(const std::string& account, const std::string& signature)> acceptSignature;
};

}  // namespace ombrix::sandbox
