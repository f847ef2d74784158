#pragma once

#include <string>

#include "game/types/account_enums.h"

namespace ombrix {

/// The account and its session, filled step by step as the player signs in. `session` and `signature` are
/// credentials: never log them.
struct AccountData {
    // The chosen entry of the server list.
    u32 serverID = 0;
    std::string serverName;

    /// From the login answer; sent again on every reconnect.
    std::string session;
    PlatformType platform = PlatformType::None;
    /// The platform's name for the user; empty until its SDK has signed in.
    std::string userName;
    u32 accountID = 0;
    /// The web service's name for the account, which the game server is given.
    std::string accountName;
    std::string password;
    u32 playerID = 0;
    /// Base64 of the whole web login reply; the game server checks it.
    std::string signature;

    // From the login answer. Times are in seconds.
    AdultType adult = AdultType::None;
    u32 loginTime = 0;
    u32 loginTimes = 0;
    u32 onlineTime = 0;
    u32 adultOnlineTime = 0;
    bool customAccount = false;
    u32 serverOpenTime = 0;
    u32 serverMergeTime = 0;
};

}  // namespace ombrix
