/*
 * Turns each call into one C2S message and hands it to Send. Nothing is checked or stored on the
 * way and no result comes back, so callers have to validate their arguments beforehand. Answers
 * arrive as separate S2C messages in the receiver classes, which update the managers and dispatch
 * events. What needs care is the mapping: some arguments are narrowed, one is inverted, a few go
 * into fields of another name, and two are dropped.
 */
#include "game/net/handlers/player_msg_sender.h"

#include "game/net/messages/campaign_messages.h"
#include "game/net/messages/contest_messages.h"
#include "game/net/messages/escort_messages.h"
#include "game/net/messages/growth_messages.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/relation_messages.h"
#include "game/net/messages/social_messages.h"
#include "game/net/messages/task_messages.h"

namespace ombrix {

void PlayerMsgSender::BuyGoods(u16 goodsID, u16 count) {
    Send(C2SBuyGoodsMsg{.goodsID = goodsID, .count = count});
}

void PlayerMsgSender::SendChatMassege(const std::string& message, ChatChannelEnum channel, ChatInfoType infoType,
                                      SceneRuleType ruleType, u16 ruleIdx, u32 targetID) {
    // All six fields are filled whatever the channel is, so a caller has to pass a value for the
    // rule and the target even where the channel has no use for them.
    Send(C2SPlayerChatMsg{.type = channel,
                          .info = message,
                          .infoType = infoType,
                          .ruleType = ruleType,
                          .ruleIdx = ruleIdx,
                          .targetID = targetID});
}

void PlayerMsgSender::RequestTaskList() {
    // The message has no fields, so the request cannot be limited to certain tasks.
    Send(C2STaskListMsg{});
}

void PlayerMsgSender::SendTaskReward(u16 taskID, bool multiplicity) {
    Send(C2STaskRewardMsg{.taskID = taskID, .multiplicity = multiplicity});
}

void PlayerMsgSender::UpdateNumerical(NumericalType type, Subtype subType, u32 value) {
    // Subtype is its own type and has to be cast to the 16-bit field. The value takes up to 32
    // bits and is sent as it is.
    Send(C2SUpdateNumericalMsg{.type = type, .subtype = static_cast<u16>(subType), .value = value});
}

void PlayerMsgSender::RequestMailData() {
    Send(C2SMailListMsg{});
}

void PlayerMsgSender::SendMail(MailOperateType type, u64 id) {
    // The cast drops the upper half: an id of 4294967301, which is 2^32 + 5, goes out as 5. Ids
    // below 2^32 arrive unchanged.
    Send(C2SMailOperateMsg{.type = type, .mailID = static_cast<u32>(id)});
}

void PlayerMsgSender::SendRequestMallListMsg(u16 mallID) {
    Send(C2SRequestMallListMsg{.mallID = mallID});
}

void PlayerMsgSender::ChangePlayerName(const std::string& name, u32 sn) {
    Send(C2SChangePlayerNameMsg{.name = name, .sn = sn});
}

void PlayerMsgSender::SendRefreshMall(u16 mallID) {
    Send(C2SRefreshMallMsg{.mallID = mallID});
}

void PlayerMsgSender::RequestRankListData(RankListArea area, RankListType type, u8 page, u8 count) {
    // Page and count are one byte each, so neither can go beyond 255. No default or upper limit is
    // applied here.
    Send(C2SRankListMsg{.area = area, .type = type, .page = page, .count = count});
}

void PlayerMsgSender::InquireRankList(RankListArea area, RankListType type) {
    // Carries no page or count, unlike the list request above. On the receiving side,
    // S2CRankListIndexMsg is the message that brings a single row and an index.
    Send(C2SRankListIndexMsg{.area = area, .type = type});
}

void PlayerMsgSender::UpgradeSkill(u16 skillID) {
    Send(C2SUpgradeSkillMsg{.skillID = skillID});
}

void PlayerMsgSender::SaleItem(u32 itemSN, u16 count) {
    Send(C2SSaleItemMsg{.itemSN = itemSN, .count = count});
}

void PlayerMsgSender::ExchangeItem(u16 id, ExchangeType type, bool checkEquip, u16 count) {
    // The fields stand in another order than the parameters. Naming them keeps id and count, both
    // u16, from changing places unnoticed.
    Send(C2SExchangeItemMsg{.type = type, .id = id, .count = count, .checkEquip = checkEquip});
}

void PlayerMsgSender::DecomposeItem(const std::vector<StUseItem>& itemSNs) {
    Send(C2SDecomposeItemMsg{.itemSNs = itemSNs});
}

void PlayerMsgSender::SmeltItem(const std::vector<u32>& itemSNs) {
    Send(C2SSmeltItemMsg{.itemSNs = itemSNs});
}

void PlayerMsgSender::EquipItem(EquipType equipType, u32 sn, u16 targetID) {
    // The parameters run type, sn, target and the fields target, type, sn. Both numbers are
    // integers, so a caller that swaps them may still compile.
    Send(C2SEquipItemMsg{.targetID = targetID, .type = equipType, .sn = sn});
}

void PlayerMsgSender::UseItem(u32 sn, u16 count) {
    Send(C2SUseItemMsg{.sn = sn, .count = count});
}

// A type of 258 would go out as 2, so the values of RecordType have to fit in one byte. The
// subtype keeps 16 bits.
void PlayerMsgSender::QueryRecord(RecordType type, Subtype subType) {
    // The field is two bytes wide, but only the low byte of the type is sent.
    Send(C2SQueryRecordMsg{.type = static_cast<RecordType>(static_cast<u8>(type)),
                           .subType = static_cast<u16>(subType)});
}

void PlayerMsgSender::QueryPlayer(u32 playerID, const std::string& name, QueryPlayerType queryKey) {
    // The id and the name are both sent whatever queryKey says. It is up to the caller to fill the
    // one that the key refers to.
    Send(C2SQueryPlayerMsg{.queryKey = queryKey, .playerID = playerID, .name = name});
}

void PlayerMsgSender::RequestDynTaskData() {
    // Definitions and states of the activities are asked for separately. This request and
    // DynTaskStatus below each have a receiving handler of the same name, one for the definitions,
    // the other for the states.
    Send(C2SDynTaskDataMsg{});
}

void PlayerMsgSender::DynTaskStatus() {
    Send(C2SDynTaskStatusMsg{});
}

void PlayerMsgSender::DynTaskReward(DynTaskType type, Subtype subtype) {
    // The subtype is cut to one byte here, where UpdateNumerical and QueryRecord send two. A
    // subtype of 257 would arrive as 1.
    Send(C2SDynTaskRewardMsg{.type = type, .subtype = static_cast<u8>(subtype)});
}

void PlayerMsgSender::DynTaskBuy(DynTaskType type, Subtype subType, u16 count) {
    // The same one-byte subtype as in DynTaskReward; the count is not narrowed.
    Send(C2SDynTaskBuyMsg{.type = type, .subtype = static_cast<u8>(subType), .count = count});
}

void PlayerMsgSender::SendStartEscort() {
    Send(C2SStartEscortMsg{});
}

void PlayerMsgSender::SendChangeEscort(bool oneKey) {
    // `oneKey` goes into the field called aKey.
    Send(C2SChangeEscortMsg{.aKey = oneKey});
}

void PlayerMsgSender::SendQueryEscort() {
    Send(C2SQueryEscortMsg{});
}

void PlayerMsgSender::SendLootEscort(u32 playerID) {
    Send(C2SLootEscortMsg{.playerID = playerID});
}

void PlayerMsgSender::SendEscortRevenge(u8 index, u32 playerID) {
    // Both the index and the player's id are sent, and no check is made here that they belong
    // together.
    Send(C2SEscortRevengeMsg{.index = index, .playerID = playerID});
}

void PlayerMsgSender::SendQuickCompleteEscort() {
    Send(C2SQuickCompleteEscortMsg{});
}

void PlayerMsgSender::SendGetEscortReward(bool isDouble) {
    Send(C2SGetEscortRewardMsg{.isDouble = isDouble});
}

void PlayerMsgSender::SendPlayerGameSatusMsg(u32 playerID) {
    Send(C2SPlayerGameSatusMsg{.playerID = playerID});
}

void PlayerMsgSender::SendRefinement(RefinementType type, Subtype subType, bool isHigh, bool save) {
    // `isHigh` and `save` are neighbouring flags of the same type, so swapped arguments compile
    // without a warning. The subtype goes out with 16 bits.
    Send(C2SRefinementMsg{.type = type, .subtype = static_cast<u16>(subType), .isHigh = isHigh, .save = save});
}

void PlayerMsgSender::SendBaptizeSkill(u16 monsterID, u8 lockMask, bool high, bool save) {
    // The mask is one byte and so has room for eight locks at most. The flag `high` goes into the
    // field called higher.
    Send(C2SBaptizeSkillMsg{.monsterID = monsterID, .lockMask = lockMask, .higher = high, .save = save});
}

void PlayerMsgSender::SendSetSkillSort(const std::vector<u16>& skills) {
    // The list is passed on as given. It is not sorted, and repeated ids are not taken out.
    Send(C2SSetSkillSortMsg{.skills = skills});
}

void PlayerMsgSender::MarriageProposal(u32 targetID, bool isWife, u8 type) {
    Send(C2SMarriageProposalMsg{.targetID = targetID, .isWife = isWife, .type = type});
}

void PlayerMsgSender::ResponseProposal(u32 targetID, bool agree) {
    Send(C2SResponseProposalMsg{.targetID = targetID, .agree = agree});
}

void PlayerMsgSender::GiveWedding(u32 targetID, u8 type) {
    // The value lands in marriageID and not in a player's field. The other relation requests here
    // do take targetID into a field of that name.
    Send(C2SGiveWeddingMsg{.marriageID = targetID, .type = type});
}

void PlayerMsgSender::LookForMentor() {
    Send(C2SLookForMentorMsg{});
}

void PlayerMsgSender::OnRecruitNotify(u32 targetID) {
    // This method and OnResponseRecruit send requests in spite of their prefix, which marks
    // handlers in the receiver classes.
    Send(C2SRecruitNotifyMsg{.targetID = targetID});
}

void PlayerMsgSender::OnResponseRecruit(u32 targetID, bool agree) {
    Send(C2SResponseRecruitMsg{.targetID = targetID, .agree = agree});
}

void PlayerMsgSender::SendTalismanMake(bool isHigh) {
    Send(C2STalismanMakeMsg{.isHigh = isHigh});
}

void PlayerMsgSender::SendFaQiBaptize(u8 index, u8 lockMask, bool high, bool save) {
    // The counterpart of SendBaptizeSkill with the same mask and flags, but the subject is a
    // one-byte index instead of a monsterID.
    Send(C2SFaQiBaptizeMsg{.index = index, .lockMask = lockMask, .higher = high, .save = save});
}

void PlayerMsgSender::SendXuanNvEquipCompound(const std::vector<u32>& materialList, i32 /*count*/) {
    // The count has no name because nothing reads it. To send fewer materials, a caller must
    // shorten the list itself.
    Send(C2SXuanNvEquipCompoundMsg{.snList = materialList});
}

void PlayerMsgSender::SendMingGeUpgrade(EquipType type, bool isAwake) {
    Send(C2SMingGeUpgradeMsg{.type = type, .awaken = isAwake});
}

void PlayerMsgSender::SendMingGeExchange(u16 exchangeID, u32 sn1, u32 sn2) {
    // The two serial numbers have the same type and go into itemSn1 and itemSn2 in the order
    // given.
    Send(C2SMingGeExchangeMsg{.exchangeID = exchangeID, .itemSn1 = sn1, .itemSn2 = sn2});
}

void PlayerMsgSender::SendFomalhautDataStar(u8 number) {
    Send(C2SFomalhautDataStarMsg{.number = number});
}

void PlayerMsgSender::SendAnswerQuestion(u8 result) {
    Send(C2SAnswerQuestionMsg{.result = result});
}

void PlayerMsgSender::SendUpgradeXingJun(u16 monsterID, u32 /*count*/, const std::vector<StUseItem>& items) {
    // As with SendXuanNvEquipCompound, the count is not read; the amounts have to be in the items.
    Send(C2SUpgradeXingJunMsg{.monsterID = monsterID, .items = items});
}

void PlayerMsgSender::SendMatchPlanData(SceneRuleType ruleType) {
    Send(C2SMatchPlanDataMsg{.ruleType = ruleType});
}

void PlayerMsgSender::SendMatchBattleRecord(SceneRuleType ruleType, u8 groupID) {
    Send(C2SMatchBattleRecordMsg{.ruleType = ruleType, .groupID = groupID});
}

void PlayerMsgSender::SendBetOn(SceneRuleType ruleType, u8 groupID, bool left, u8 betType) {
    // `left` picks one of two sides, so false stands for the other side and not for a missing
    // choice.
    Send(C2SBetOnMsg{.ruleType = ruleType, .groupID = groupID, .left = left, .betType = betType});
}

void PlayerMsgSender::SendBaShiYiNanRecord(SceneRuleType ruleType, u16 index) {
    Send(C2SBaShiYiNanRecordMsg{.ruleType = ruleType, .index = index});
}

void PlayerMsgSender::SendExpeditionAskSet(NumericalType type, const std::vector<u16>& list) {
    // The numerical type goes into the field called assistType. An empty list is sent like any
    // other.
    Send(C2SExpeditionAskSetMsg{.assistType = type, .templateIDs = list});
}

void PlayerMsgSender::SendPetChangeNameMsg(u16 monsterID, const std::string& name) {
    Send(C2SPetChangeNameMsg{.monsterID = monsterID, .name = name});
}

void PlayerMsgSender::SendShowItemMsg(u32 sn, bool isWear) {
    // The flag is turned round: isWear true gives inBackpack false, and isWear false gives
    // inBackpack true. Passing it on unchanged would name the wrong place for the item.
    Send(C2SShowItemMsg{.inBackpack = !isWear, .itemSn = sn});
}

void PlayerMsgSender::SendShowAssistUnitMsg(u16 monsterID) {
    Send(C2SShowAssistUnitMsg{.monsterID = monsterID});
}

}  // namespace ombrix
