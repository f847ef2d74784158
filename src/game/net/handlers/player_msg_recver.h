/*
 * Declares static handlers that each take one server message by const reference. Registration
 * deduces the message from that parameter, so the signature has to keep its exact form. The class
 * has no fields: what a handler keeps goes to the main player or to a manager, and what it reports
 * goes out as an event, a panel or a chat line. The message stays the caller's, so a handler
 * copies what must outlive the call. The bodies are spread by topic over the source files that the
 * section headings name.
 */
#pragma once

#include "game/net/messages.h"

namespace ombrix {

/// Handlers of the main protocol `Player`. One that needs the main player ignores its message while there is none.
class PlayerMsgRecver {
public:
    // ---- Items and money (player_msg_recver_items.cpp). ----
    static void OnTriggerNotifyMsg(const S2CTriggerNotifyMsg& msg);
    static void OnAddItemMsg(const S2CAddItemMsg& msg);
    static void OnRemoveItemMsg(const S2CRemoveItemMsg& msg);
    static void OnUpdateItemMsg(const S2CUpdateItemMsg& msg);
    static void OnUpdateMoneyMsg(const S2CUpdateMoneyMsg& msg);

    // ---- Numerical values (player_msg_recver_numerical.cpp). ----
    static void OnUpdateNumericalMsg(const S2CUpdateNumericalMsg& msg);
    static void OnUpdateTimeNumericalsMsg(const S2CUpdateTimeNumericalsMsg& msg);

    // ---- Tasks and activities (player_msg_recver_tasks.cpp). ----
    static void OnTaskListMsg(const S2CTaskListMsg& msg);
    static void OnUpdateTaskMsg(const S2CUpdateTaskMsg& msg);
    static void OnRemoveTaskMsg(const S2CRemoveTaskMsg& msg);
    static void OnTaskRewardMsg(const S2CTaskRewardMsg& msg);
    static void OnDynTaskDataMsg(const S2CDynTaskDataMsg& msg);
    static void OnDynTaskStatusMsg(const S2CDynTaskStatusMsg& msg);
    static void OnUpdateFomalhautDataMsg(const S2CUpdateFomalhautDataMsg& msg);

    // ---- Skills, equipment and fate stones (player_msg_recver_growth.cpp). ----
    static void OnUpdateSkillMsg(const S2CUpdateSkillMsg& msg);
    static void OnEquipItemMsg(const S2CEquipItemMsg& msg);
    static void OnRefinementMsg(const S2CRefinementMsg& msg);
    static void OnBaptizeSkillMsg(const S2CBaptizeSkillMsg& msg);
    static void OnFaQiBaptizeMsg(const S2CFaQiBaptizeMsg& msg);
    static void OnMingGeUpgradeMsg(const S2CMingGeUpgradeMsg& msg);
    static void OnMingGeTransformMsg(const S2CMingGeTransformMsg& msg);

    // ---- Marriage and mentors (player_msg_recver_relations.cpp). ----
    static void OnMarriageProposalMsg(const S2CMarriageProposalMsg& msg);
    static void OnMarriagePartnerDataMsg(const S2CMarriagePartnerDataMsg& msg);
    static void OnInvitationCardsMsg(const S2CInvitationCardsMsg& msg);
    static void OnGiveFlowerMsg(const S2CGiveFlowerMsg& msg);
    static void OnPartnerLoginMsg(const S2CPartnerLoginMsg& msg);
    static void OnUpdateHouseExpMsg(const S2CUpdateHouseExpMsg& msg);
    static void OnLookForMentorListMsg(const S2CLookForMentorListMsg& msg);
    static void OnUpdateLookForMentorMsg(const S2CUpdateLookForMentorMsg& msg);
    static void OnRecruitNotifyMsg(const S2CRecruitNotifyMsg& msg);
    static void OnMentorOrPupilDataMsg(const S2CMentorOrPupilDataMsg& msg);
    static void OnSyncPupilDataTaskMsg(const S2CSyncPupilDataTaskMsg& msg);

    // ---- The role's state in a scene, escorts and the quiz (player_msg_recver_events.cpp). ----
    static void OnDeadTimeMsg(const S2CDeadTimeMsg& msg);
    static void OnPassWaveMsg(const S2CPassWaveMsg& msg);
    static void OnSceneRuleTimeoutMsg(const S2CSceneRuleTimeoutMsg& msg);
    static void OnGatherMsg(const S2CGatherMsg& msg);
    static void OnOfflineIncomeMsg(const S2COfflineIncomeMsg& msg);
    static void OnSyncEscortDataMsg(const S2CSyncEscortDataMsg& msg);
    static void OnUpdateEscortDataMsg(const S2CUpdateEscortDataMsg& msg);
    static void OnRemoveEscortDataMsg(const S2CRemoveEscortDataMsg& msg);
    static void OnEscortCompletedMsg(const S2CEscortCompletedMsg& msg);
    static void OnSyncQuestionsMsg(const S2CSyncQuestionsMsg& msg);
    static void OnAnswerResultMsg(const S2CAnswerResultMsg& msg);
    static void OnSyncAnswerRankMsg(const S2CSyncAnswerRankMsg& msg);
    static void OnAnswerEndMsg(const S2CAnswerEndMsg& msg);

    // ---- Challengers, the tournament and wars (player_msg_recver_contests.cpp). ----
    static void OnSyncDefiers(const S2CSyncDefiers& msg);
    static void OnCloudNineResultMsg(const S2CCloudNineResultMsg& msg);
    static void OnMatchPlanDataMsg(const S2CMatchPlanDataMsg& msg);
    static void OnMatchBattleRecordMsg(const S2CMatchBattleRecordMsg& msg);
    static void OnUpdateBetOnMsg(const S2CUpdateBetOnMsg& msg);
    static void OnXianDaoHuiNextTimeMsg(const S2CXianDaoHuiNextTimeMsg& msg);
    static void OnXianMoCampScoreMsg(const S2CXianMoCampScoreMsg& msg);
    static void OnAddXianMoRecordDataMsg(const S2CAddXianMoRecordDataMsg& msg);
    static void OnTroopsBattleResultMsg(const S2CTroopsBattleResultMsg& msg);
    static void OnLastTroopsBattleWinerMsg(const S2CLastTroopsBattleWinerMsg& msg);

    // ---- Tribulations, expeditions and cross-server fights (player_msg_recver_campaigns.cpp). ----
    static void OnBaShiYiNanRecordMsg(const S2CBaShiYiNanRecordMsg& msg);
    // Gathers the result and, if the damage rank's mail is there, its attachments as rank rewards,
    // then raises an event and opens the settlement panel.
    static void OnCrossBossResultMsg(const S2CCrossBossResultMsg& msg);
    // Replaces the main player's expedition data as a whole, then tells listeners to read it
    // again.
    static void OnQueryExpeditionMsg(const S2CQueryExpeditionMsg& msg);
    // Opens the enemy panel with the data of the message; stores nothing and needs no main player.
    static void OnQueryExpeditionEnemyMsg(const S2CQueryExpeditionEnemyMsg& msg);
    // Opens one of two panels for a city, chosen by the player's camp and crossWarCityTime.
    static void OnSyncOccupyInfoMsg(const S2CSyncOccupyInfoMsg& msg);
    // Publishes one attack with the city's index and hit points; no panel is opened from here.
    static void OnAddOccupyRecordMsg(const S2CAddOccupyRecordMsg& msg);
    // Publishes the city's holders as a full converted list, together with its index and hit
    // points.
    static void OnUpdateOccupyPlayerMsg(const S2CUpdateOccupyPlayerMsg& msg);
    // Opens the result panel and also leaves the outcome as a system notice in the chat.
    static void OnCrossBattleResultMsg(const S2CCrossBattleResultMsg& msg);
    // Stores the city list in the scene manager and publishes the same list.
    static void OnSyncCrossBattleCityInfoMsg(const S2CSyncCrossBattleCityInfoMsg& msg);
    // Publishes the scores without storing them, so a listener registered later does not get them
    // from here.
    static void OnSyncCampScoreMsg(const S2CSyncCampScoreMsg& msg);

    // ---- Chat and red packets (player_msg_recver_chat.cpp). ----
    static void OnSyncChatMsg(const S2CSyncChatMsg& msg);
    // Adds a world chat line with the item attached; an unknown item, or one that is neither
    // Talisman nor Equip, adds nothing.
    static void OnShowItemMsg(const S2CShowItemMsg& msg);
    // Does the same for a companion looked up in the monster table; an unknown id adds nothing.
    static void OnShowAssistUnitMsg(const S2CShowAssistUnitMsg& msg);
    // Goes straight to the UIManager, with no event.
    static void OnRechargeRedPacketMsg(const S2CRechargeRedPacketMsg& msg);
    // Raises an event that carries the value alone, without a packet id.
    static void OnOpenRechargeRedPacketMsg(const S2COpenRechargeRedPacketMsg& msg);

    // ---- Mail (player_msg_recver_mail.cpp). ----
    static void OnMailNoticeMsg(const S2CMailNoticeMsg& msg);
    static void OnAddMailMsg(const S2CAddMailMsg& msg);
    static void OnUpdateMailMsg(const S2CUpdateMailMsg& msg);

    // ---- Shops (player_msg_recver_mall.cpp). ----
    static void OnSyncMallListMsg(const S2CSyncMallListMsg& msg);
    static void OnMallBuyMsg(const S2CMallBuyMsg& msg);

    // ---- Rankings (player_msg_recver_rank.cpp). ----
    static void OnRankListMsg(const S2CRankListMsg& msg);
    static void OnRankListIndexMsg(const S2CRankListIndexMsg& msg);

    // ---- Histories, other players and renaming (player_msg_recver_record.cpp). ----
    static void OnQueryRecordMsg(const S2CQueryRecordMsg& msg);
    static void OnAddRecordMsg(const S2CAddRecordMsg& msg);
    static void OnQueryPlayerMsg(const S2CQueryPlayerMsg& msg);
    static void OnPlayerGameSatusMsg(const S2CPlayerGameSatusMsg& msg);
    static void OnChangeNameMsg(const S2CChangeNameMsg& msg);

    // The client has no use for these.
    static void OnDynTaskRewardMsg(const S2CDynTaskRewardMsg&) {}
    // The body is empty, but the function has to exist so that registration can bind it to its
    // message.
    static void OnLeaveTroopsTimeMsg(const S2CLeaveTroopsTimeMsg&) {}
    static void OnCMDNotifyMsg(const S2CCMDNotifyMsg&) {}
    static void OnCityBattleEndMsg(const S2CCityBattleEndMsg&) {}
};

}  // namespace ombrix
