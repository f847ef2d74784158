#pragma once

#include <optional>
#include <string>

#include "game/net/handlers/msg_sender.h"
#include "game/types/account_enums.h"
#include "game/types/player_enums.h"

namespace ombrix {

/// Requests of the main protocol `Login`.
class LoginMsgSender : public MsgSender {
public:
    /// Sends nothing without an account; an empty name is still sent.
    static void PlayerLogin(PlatformType platform, const std::optional<std::string>& account,
                            const std::string& session, const std::string& signature);
    static void CreatePlayer(u32 accountID, const std::string& name, JobType job, SexType sex);
};

}  // namespace ombrix
