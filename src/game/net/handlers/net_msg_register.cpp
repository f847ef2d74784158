#include "game/net/handlers/net_msg_register.h"

#include "game/net/handlers/error_msg_recver.h"
#include "game/net/handlers/login_msg_recver.h"

namespace ombrix {
namespace {

/// Registers each handler under the key of the message that it takes.
template <class... Messages>
void Bind(void (*... handlers)(const Messages&)) {
    (NetMsgRegister::OnRegister(Messages::kKey >> 8, Messages::kKey & 0xff, handlers), ...);
}

void RegisterErrors() {
    using R = ErrorMsgRecver;
    Bind(R::OnLoginErrorMsg, R::OnMallErrorMsg, R::OnFriendErrorMsg, R::OnBattleErrorMsg, R::OnTaskErrorMsg,
         R::OnTroopsErrorMsg, R::OnMailErrorMsg, R::OnItemErrorMsg, R::OnChatErrorMsg, R::OnChangeNameErrorMsg,
         R::OnSceneErrorMsg, R::OnSkillErrorMsg, R::OnMarriageErrorMsg, R::OnMentorAndPupilErrorMsg, R::OnTeamErrorMsg);
}

void RegisterLogin() {
    using R = LoginMsgRecver;
    Bind(R::OnPlayerLoginMsg, R::OnPlayerDataMsg, R::OnKickPlayerMsg);
}

}  // namespace

void NetMsgRegister::Register() {
    RegisterErrors();
    RegisterLogin();
}

}  // namespace ombrix
