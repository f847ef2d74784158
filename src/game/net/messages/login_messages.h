#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/common_records.h"
#include "game/net/result_codes.h"
#include "game/types/account_enums.h"
#include "game/types/player_enums.h"

// Main protocol `Login`.
namespace ombrix {

/// Sent on every new connection.
struct C2SPlayerLoginMsg {
    static constexpr u16 kKey = KeyOf(C2SLoginMsg::Login);

    PlatformType platform{};
    std::string session;  ///< That of the last answer; empty at first.
    std::string account;
    std::string signature;  ///< From the account web service.

    void Fields(auto& io) { io(platform, session, account, signature); }
};

/// Follows the result `NeedCreatePlayer`; answered with another login result.
struct C2SCreatePlayerMsg {
    static constexpr u16 kKey = KeyOf(C2SLoginMsg::CreatePlayer);

    u32 accountID = 0;
    std::string playerName;
    JobType job{};
    SexType sex{};

    void Fields(auto& io) { io(accountID, playerName, job, sex); }
};

/// The login result, the server's clock and the account's standing.
struct S2CPlayerLoginMsg {
    static constexpr u16 kKey = KeyOf(S2CLoginMsg::Login);

    std::string session;
    u32 accountID = 0;
    AdultType adult{};
    u32 loginTime = 0;
    u32 loginTimes = 0;
    u32 onlineTime = 0;  ///< Seconds.
    u32 adultOnlineTime = 0;
    u32 serverTime = 0;
    u32 serverOpenTime = 0;
    u32 serverMergeTime = 0;
    u8 platformSource = 0;
    u8 platformVIPType = 0;
    u8 platformVIPLevel = 0;
    bool isPlatformVIP = false;
    bool isPlatformYearVIP = false;
    bool isPlatformSuperVIP = false;
    LoginResult loginResult{};

    void Fields(auto& io) {
        io(session, accountID, adult, loginTime, loginTimes, onlineTime, adultOnlineTime, serverTime, serverOpenTime,
           serverMergeTime, platformSource, platformVIPType, platformVIPLevel, isPlatformVIP, isPlatformYearVIP,
           isPlatformSuperVIP, loginResult);
    }
};

/// The role and its bags.
struct S2CPlayerDataMsg {
    static constexpr u16 kKey = KeyOf(S2CLoginMsg::PlayerData);

    ByteArray data;  ///< A compressed `StPlayer`.
    std::vector<StItemContainer> containers;

    void Fields(auto& io) { io(data, Counted<u8>(containers)); }
};

/// The server ends the session; the client does not reconnect.
struct S2CKickPlayerMsg {
    static constexpr u16 kKey = KeyOf(S2CLoginMsg::KickPlayer);
};

}  // namespace ombrix
