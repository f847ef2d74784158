/*
 * Declares the requests that the client can send for the player, as static methods that need no
 * object and keep no state. They return nothing, so a caller cannot learn from the call whether
 * the request succeeded; it has to wait for the message that comes back. The order of calls is not
 * enforced. Parameter types show the range that can be passed, but a few values are narrowed
 * further or ignored, as noted at the methods.
 */
#pragma once

#include <string>
#include <vector>

#include "game/net/handlers/msg_sender.h"
#include "game/net/records/common_records.h"
#include "game/types/battle_enums.h"
#include "game/types/item_enums.h"
#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/social_enums.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"

namespace ombrix {

/// Requests of the main protocol `Player`. Managers call these; panels go through the managers.
class PlayerMsgSender : public MsgSender {
public:
    static void BuyGoods(u16 goodsID, u16 count);
    // `message` is the text itself; `ruleType`, `ruleIdx` and `targetID` are sent along with it on
    // every channel.
    static void SendChatMassege(const std::string& message, ChatChannelEnum channel, ChatInfoType infoType,
                                SceneRuleType ruleType, u16 ruleIdx, u32 targetID);
    static void RequestTaskList();
    // The reply handler looks the task up before it marks the reward as taken, so a caller need
    // not remove the task itself.
    static void SendTaskReward(u16 taskID, bool multiplicity);
    static void UpdateNumerical(NumericalType type, Subtype subType, u32 value);
    static void RequestMailData();
    /// Only the low 32 bits of `id` are sent.
    static void SendMail(MailOperateType type, u64 id);
    static void SendRequestMallListMsg(u16 mallID);
    static void ChangePlayerName(const std::string& name, u32 sn);
    static void SendRefreshMall(u16 mallID);
    // Asks for one part of a list; InquireRankList asks without a page or count.
    static void RequestRankListData(RankListArea area, RankListType type, u8 page, u8 count);
    static void InquireRankList(RankListArea area, RankListType type);
    /// 0 upgrades every skill.
    static void UpgradeSkill(u16 skillID);
    static void SaleItem(u32 itemSN, u16 count);
    // Mind the order: the flag stands between the type and the count, and an integer given in its
    // place converts silently to bool.
    static void ExchangeItem(u16 id, ExchangeType type, bool checkEquip, u16 count);
    static void DecomposeItem(const std::vector<StUseItem>& itemSNs);
    static void SmeltItem(const std::vector<u32>& itemSNs);
    // `sn` comes before `targetID`, and a wide value given for the latter is cut to 16 bits.
    static void EquipItem(EquipType equipType, u32 sn, u16 targetID);
    static void UseItem(u32 sn, u16 count);
    // `type` must fit in one byte and `subType` in two.
    static void QueryRecord(RecordType type, Subtype subType);
    static void QueryPlayer(u32 playerID, const std::string& name, QueryPlayerType queryKey);
    static void RequestDynTaskData();
    static void DynTaskStatus();
    // `subtype` must lie between 0 and 255 here and in DynTaskBuy, to arrive unchanged.
    static void DynTaskReward(DynTaskType type, Subtype subtype);
    static void DynTaskBuy(DynTaskType type, Subtype subType, u16 count);
    static void SendStartEscort();
    static void SendChangeEscort(bool oneKey);
    static void SendQueryEscort();
    static void SendLootEscort(u32 playerID);
    static void SendEscortRevenge(u8 index, u32 playerID);
    static void SendQuickCompleteEscort();
    static void SendGetEscortReward(bool isDouble);
    static void SendPlayerGameSatusMsg(u32 playerID);
    // The last two flags have the same type, so check their order at the call.
    static void SendRefinement(RefinementType type, Subtype subType, bool isHigh, bool save);
    static void SendBaptizeSkill(u16 monsterID, u8 lockMask, bool high, bool save);
    static void SendSetSkillSort(const std::vector<u16>& skills);
    static void MarriageProposal(u32 targetID, bool isWife, u8 type);
    static void ResponseProposal(u32 targetID, bool agree);
    /// `targetID` is the marriage on the invitation card.
    static void GiveWedding(u32 targetID, u8 type);
    static void LookForMentor();
    // Sends an offer; the prefix does not make it a handler. The same holds for OnResponseRecruit.
    static void OnRecruitNotify(u32 targetID);
    static void OnResponseRecruit(u32 targetID, bool agree);
    static void SendTalismanMake(bool isHigh);
    static void SendFaQiBaptize(u8 index, u8 lockMask, bool high, bool save);
    /// The list's own length is sent, whatever `count` says.
    static void SendXuanNvEquipCompound(const std::vector<u32>& materialList, i32 count);
    static void SendMingGeUpgrade(EquipType type, bool isAwake);
    static void SendMingGeExchange(u16 exchangeID, u32 sn1, u32 sn2);
    static void SendFomalhautDataStar(u8 number);
    static void SendAnswerQuestion(u8 result);
    /// The list's own length is sent, whatever `count` says.
    static void SendUpgradeXingJun(u16 monsterID, u32 count, const std::vector<StUseItem>& items);
    static void SendMatchPlanData(SceneRuleType ruleType);
    static void SendMatchBattleRecord(SceneRuleType ruleType, u8 groupID);
    static void SendBetOn(SceneRuleType ruleType, u8 groupID, bool left, u8 betType);
    static void SendBaShiYiNanRecord(SceneRuleType ruleType, u16 index);
    static void SendExpeditionAskSet(NumericalType type, const std::vector<u16>& list);
    static void SendPetChangeNameMsg(u16 monsterID, const std::string& name);
    // Pass true for an item that is worn and false for one in the backpack.
    static void SendShowItemMsg(u32 sn, bool isWear);
    static void SendShowAssistUnitMsg(u16 monsterID);
};

}  // namespace ombrix
