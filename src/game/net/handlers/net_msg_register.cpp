#include "game/net/handlers/net_msg_register.h"

#include "game/net/handlers/error_msg_recver.h"
#include "game/net/handlers/friend_msg_recver.h"
#include "game/net/handlers/login_msg_recver.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/net/handlers/troops_msg_recver.h"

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

void RegisterPlayerSocial() {
    using R = PlayerMsgRecver;
    Bind(R::OnMailNoticeMsg, R::OnAddMailMsg, R::OnUpdateMailMsg, R::OnSyncMallListMsg, R::OnMallBuyMsg,
         R::OnRankListMsg, R::OnRankListIndexMsg, R::OnQueryRecordMsg, R::OnAddRecordMsg, R::OnQueryPlayerMsg,
         R::OnPlayerGameSatusMsg, R::OnChangeNameMsg, R::OnSyncChatMsg, R::OnShowItemMsg, R::OnShowAssistUnitMsg,
         R::OnRechargeRedPacketMsg, R::OnOpenRechargeRedPacketMsg);
}

void RegisterTroops() {
    using R = TroopsMsgRecver;
    Bind(R::OnTroopsCreateMsg, R::OnTroopsInfoMsg, R::OnTroopsListMsg, R::OnTroopsEventMsg, R::OnTroopsLevelMsg,
         R::OnTroopsModifyConditionMsg, R::OnTroopsModifyNoticeMsg, R::OnChangeTroopsNameMsg, R::OnTroopsApplyMsg,
         R::OnTroopsAddMemberMsg, R::OnTroopsQuitMsg, R::OnTroopsKickMemberMsg, R::OnTroopsChangeJobMsg,
         R::OnTroopsMemberStatusMsg, R::OnTroopsApplyRecordsMsg, R::OnTroopsDynamicRecordsMsg,
         R::OnTroopsFlatPeachRecordsMsg);
}

void RegisterFriends() {
    using R = FriendMsgRecver;
    Bind(R::OnAddFriendMsg, R::OnDeleteFriendMsg, R::OnSyncFriendListMsg, R::OnUpdateGameStatusMsg,
         R::OnUpdateGiveStatusMsg);
}

}  // namespace

void NetMsgRegister::Register() {
    RegisterErrors();
    RegisterLogin();
    RegisterPlayerSocial();
    RegisterTroops();
    RegisterFriends();
}

}  // namespace ombrix
