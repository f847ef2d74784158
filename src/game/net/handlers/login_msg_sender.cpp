/*
 * Packs the arguments of the login and role creation requests into messages and hands them to the
 * shared Send.
 */
#include "game/net/handlers/login_msg_sender.h"

#include "game/net/messages/login_messages.h"

namespace ombrix {

void LoginMsgSender::PlayerLogin(PlatformType platform, const std::optional<std::string>& account,
                                 const std::string& session, const std::string& signature) {
    // Must precede the dereference below, which needs a value.
    if (!account) return;
    Send(C2SPlayerLoginMsg{.platform = platform, .session = session, .account = *account, .signature = signature});
}

void LoginMsgSender::CreatePlayer(u32 accountID, const std::string& name, JobType job, SexType sex) {
    Send(C2SCreatePlayerMsg{.accountID = accountID, .playerName = name, .job = job, .sex = sex});
}

}  // namespace ombrix
