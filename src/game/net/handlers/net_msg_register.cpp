/*
 * Builds the table by which an incoming packet finds its record type and its handler. Register
 * runs one function per receiver class, and each of these passes its handlers to Bind. Bind
 * deduces the message type from a handler's parameter, splits that type's key into main and sub
 * protocol, and hands both with the handler to the packet pool through OnRegister. No protocol
 * number is written down here, so a handler is tied to its message by its signature alone.
 */
#include "game/net/handlers/net_msg_register.h"

#include "game/net/handlers/battle_msg_recver.h"
#include "game/net/handlers/error_msg_recver.h"
#include "game/net/handlers/friend_msg_recver.h"
#include "game/net/handlers/login_msg_recver.h"
#include "game/net/handlers/match_msg_recver.h"
#include "game/net/handlers/player_msg_recver.h"
#include "game/net/handlers/scene_msg_recver.h"
#include "game/net/handlers/sync_msg_recver.h"
#include "game/net/handlers/troops_msg_recver.h"

namespace ombrix {
namespace {

/// Registers each handler under the key of the message that it takes.
template <class... Messages>
void Bind(void (*... handlers)(const Messages&)) {
    (NetMsgRegister::OnRegister(Messages::kKey >> 8, Messages::kKey & 0xff, handlers), ...);
}

void RegisterBattle() {
    using R = BattleMsgRecver;
    // For a message whose key is 0x0203, Bind registers main protocol 2 (0x0203 >> 8) and sub
    // protocol 3 (0x0203 & 0xff).
    Bind(R::OnEnterBattleMsg, R::OnSyncRoundDataMsg, R::OnBattleResultMsg, R::OnXianMoTopRankMsg);
    Bind(R::OnTeamRoomListMsg, R::OnAddTeamRoomMsg, R::OnUpdateTeamRoomMsg, R::OnRemoveTeamRoomMsg);
    Bind(R::OnTeamRoomInfoMsg, R::OnAddTeamRoomPlayerMsg, R::OnQuitTeamRoomMsg, R::OnTeamRoomChangeCaptainMsg);
}

void RegisterErrors() {
    using R = ErrorMsgRecver;
    // The class a handler lives in plays no part in the key, so these may belong to different main
    // protocols.
    Bind(R::OnLoginErrorMsg, R::OnMallErrorMsg, R::OnFriendErrorMsg, R::OnBattleErrorMsg, R::OnTaskErrorMsg,
         R::OnTroopsErrorMsg, R::OnMailErrorMsg, R::OnItemErrorMsg, R::OnChatErrorMsg, R::OnChangeNameErrorMsg,
         R::OnSceneErrorMsg, R::OnSkillErrorMsg, R::OnMarriageErrorMsg, R::OnMentorAndPupilErrorMsg, R::OnTeamErrorMsg);
}

void RegisterFriends() {
    using R = FriendMsgRecver;
    // A handler has to be a static function without overloads, or Bind cannot deduce its message
    // type.
    Bind(R::OnAddFriendMsg, R::OnDeleteFriendMsg, R::OnSyncFriendListMsg, R::OnUpdateGameStatusMsg,
         R::OnUpdateGiveStatusMsg);
}

void RegisterLogin() {
    using R = LoginMsgRecver;
    Bind(R::OnPlayerLoginMsg, R::OnPlayerDataMsg, R::OnKickPlayerMsg);
}

void RegisterMatch() {
    using R = MatchMsgRecver;
    Bind(R::OnMatchStausMsg, R::OnMatchCompletedMsg);
}

void RegisterPlayer() {
    using R = PlayerMsgRecver;
    // The calls below group the handlers by topic for the reader only; each handler is registered
    // by itself, so moving one to another call leaves its registration the same.
    Bind(R::OnTriggerNotifyMsg, R::OnAddItemMsg, R::OnRemoveItemMsg, R::OnUpdateItemMsg, R::OnUpdateMoneyMsg);
    Bind(R::OnUpdateNumericalMsg, R::OnUpdateTimeNumericalsMsg);
    Bind(R::OnTaskListMsg, R::OnUpdateTaskMsg, R::OnRemoveTaskMsg, R::OnTaskRewardMsg, R::OnDynTaskDataMsg,
         R::OnDynTaskStatusMsg, R::OnUpdateFomalhautDataMsg);
    Bind(R::OnUpdateSkillMsg, R::OnEquipItemMsg, R::OnRefinementMsg, R::OnBaptizeSkillMsg, R::OnFaQiBaptizeMsg,
         R::OnMingGeUpgradeMsg, R::OnMingGeTransformMsg);
    Bind(R::OnMarriageProposalMsg, R::OnMarriagePartnerDataMsg, R::OnInvitationCardsMsg, R::OnGiveFlowerMsg,
         R::OnPartnerLoginMsg, R::OnUpdateHouseExpMsg, R::OnLookForMentorListMsg, R::OnUpdateLookForMentorMsg,
         R::OnRecruitNotifyMsg, R::OnMentorOrPupilDataMsg, R::OnSyncPupilDataTaskMsg);
    Bind(R::OnDeadTimeMsg, R::OnPassWaveMsg, R::OnSceneRuleTimeoutMsg, R::OnGatherMsg, R::OnOfflineIncomeMsg,
         R::OnSyncEscortDataMsg, R::OnUpdateEscortDataMsg, R::OnRemoveEscortDataMsg, R::OnEscortCompletedMsg,
         R::OnSyncQuestionsMsg, R::OnAnswerResultMsg, R::OnSyncAnswerRankMsg, R::OnAnswerEndMsg);
    // OnSyncDefiers takes S2CSyncDefiers; the missing suffix does not matter, as names are not
    // looked at.
    Bind(R::OnSyncDefiers, R::OnCloudNineResultMsg, R::OnMatchPlanDataMsg, R::OnMatchBattleRecordMsg,
         R::OnUpdateBetOnMsg, R::OnXianDaoHuiNextTimeMsg, R::OnXianMoCampScoreMsg, R::OnAddXianMoRecordDataMsg,
         R::OnTroopsBattleResultMsg, R::OnLastTroopsBattleWinerMsg);
    Bind(R::OnBaShiYiNanRecordMsg, R::OnCrossBossResultMsg, R::OnQueryExpeditionMsg, R::OnQueryExpeditionEnemyMsg,
         R::OnSyncOccupyInfoMsg, R::OnAddOccupyRecordMsg, R::OnUpdateOccupyPlayerMsg, R::OnCrossBattleResultMsg,
         R::OnSyncCrossBattleCityInfoMsg, R::OnSyncCampScoreMsg);
    Bind(R::OnSyncChatMsg, R::OnShowItemMsg, R::OnShowAssistUnitMsg, R::OnRechargeRedPacketMsg,
         R::OnOpenRechargeRedPacketMsg);
    Bind(R::OnMailNoticeMsg, R::OnAddMailMsg, R::OnUpdateMailMsg);
    Bind(R::OnSyncMallListMsg, R::OnMallBuyMsg);
    Bind(R::OnRankListMsg, R::OnRankListIndexMsg);
    Bind(R::OnQueryRecordMsg, R::OnAddRecordMsg, R::OnQueryPlayerMsg, R::OnPlayerGameSatusMsg, R::OnChangeNameMsg);
    // These handlers have empty bodies, but binding them still gives the pool the record type
    // under each number.
    Bind(R::OnDynTaskRewardMsg, R::OnLeaveTroopsTimeMsg, R::OnCMDNotifyMsg, R::OnCityBattleEndMsg);
}

void RegisterScene() {
    using R = SceneMsgRecver;
    Bind(R::OnSceneEnterMsg, R::OnSceneRuleEndMsg, R::OnAddPlayerMsg, R::OnAddMonsterMsg, R::OnRemoveBattleUnitMsg,
         R::OnMoveMsg, R::OnStopMoveMsg);
    Bind(R::OnBossDataMsg, R::OnBossDeadMsg, R::OnUpdateBossDataMsg, R::OnSceneRankMsg, R::OnXianDaoZhiZunMsg);
    // Team messages are bound here because their handlers sit in SceneMsgRecver.
    Bind(R::OnTeamListMsg, R::OnUpdateTeamDataMsg, R::OnAddTeamMemberMsg, R::OnRemoveTeamMemberMsg,
         R::OnRecruitMemberMsg);
    Bind(R::OnMonsterAffectMsg, R::OnAddPetMsg);
}

void RegisterSync() {
    using R = SyncMsgRecver;
    // Chat, defiers and camp scores also have sync in their names, but they are bound in
    // RegisterPlayer, since PlayerMsgRecver declares their handlers.
    Bind(R::OnSyncServerTimeMsg, R::OnSyncServerTimesMsg, R::OnSyncWorldLevelMsg, R::OnSyncAttributeMsg, R::OnSyncHPMsg,
         R::OnSyncClearDynTaskMsg, R::OnSyncSysBroadcastMsg, R::OnSyncNumericalMsg, R::OnSyncKingIDMsg);
}

void RegisterTroops() {
    using R = TroopsMsgRecver;
    // Changing a handler's parameter type moves it to that type's key, with no edit needed here.
    Bind(R::OnTroopsCreateMsg, R::OnTroopsInfoMsg, R::OnTroopsListMsg, R::OnTroopsEventMsg, R::OnTroopsLevelMsg,
         R::OnTroopsModifyConditionMsg, R::OnTroopsModifyNoticeMsg, R::OnChangeTroopsNameMsg, R::OnTroopsApplyMsg,
         R::OnTroopsAddMemberMsg, R::OnTroopsQuitMsg, R::OnTroopsKickMemberMsg, R::OnTroopsChangeJobMsg,
         R::OnTroopsMemberStatusMsg, R::OnTroopsApplyRecordsMsg, R::OnTroopsDynamicRecordsMsg,
         R::OnTroopsFlatPeachRecordsMsg);
}

}  // namespace

// No group reads what another has registered. A new receiver class needs a function of its own
// that is called here; a handler left out of the Bind calls still compiles, but nothing here ties
// it to its message.
void NetMsgRegister::Register() {
    RegisterBattle();
    RegisterErrors();
    RegisterFriends();
    RegisterLogin();
    RegisterMatch();
    RegisterPlayer();
    RegisterScene();
    RegisterSync();
    RegisterTroops();
}

}  // namespace ombrix
