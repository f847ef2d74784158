#pragma once

#include "host/base/enum.h"

// Signing in, and the link to the game server.
namespace ombrix {

/// The distribution platform that an account belongs to.
OMBRIX_ENUM(PlatformType, u8, None, Max);

/// The account's age class, as the login answer gives it.
OMBRIX_ENUM(AdultType, u8, None, Adult, Nonage);

/// Why the disconnect panel opens.
OMBRIX_ENUM(NetworkEventType, i32, ServerDisconnect, KickPlayer, ReLogin);

/// The key of a local setting. None has a name yet.
enum class SettingType : i32 {};

}  // namespace ombrix
