/*
 * Keeps the state of escorts, the quiz and treasure draws in `_role`, and sends the player's
 * escort and quiz requests. Quiz updates are stored first and announced by an event afterwards. A
 * draw needs an order of calls: `SetTreasureType` names the event, `SetSameBatchTrigger(false)`
 * opens the batch, `SaveSameBatchItems` collects the gains, and `SetSameBatchTrigger(true)` ends
 * it and opens the reward panel.
 */
#include "engine/datacfg/config_data.h"
#include "engine/event/event_manager.h"
#include "engine/time/ombrix_time.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/net/records/contest_records.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"

namespace ombrix {

bool PlayerManager::IsEscorting() const {
    // Completion data ends the escort even before its time is up. The end time itself no longer
    // counts: with an end of 1000 this is true at 999 and false at 1000.
    return !_role.escortCompleteData &&
           OmbrixTime::timestamp() < MainNumerical(NumericalType::EscortsRelated, EscortsSubType::EndTime);
}

void PlayerManager::UpdataEscortData(const StEscortData& stData) {
    // There is one entry for each player; a repeated message rewrites the same object, which
    // holders of the `EscortPtr` then see.
    EscortPtr& escort = _role.escortDic[stData.playerID];
    if (!escort) escort = std::make_shared<EscortData>();
    *escort = {
        .playerID = stData.playerID,
        .playerName = stData.name,
        .troopsName = stData.troopName,
        .sex = stData.sex,
        .job = stData.job,
        .type = stData.type,
        .beLootCount = stData.beLootCount(),
        .fightPower = stData.fightPower,
        .endTime = stData.endTime,
        .lootPlayerIDs = stData.lootPlayerIDs,
    };
}

void PlayerManager::UpgradeEscort(bool oneKey) const {
    PlayerMsgSender::SendChangeEscort(oneKey);
}

void PlayerManager::QueryEscort() const {
    PlayerMsgSender::SendQueryEscort();
}

void PlayerManager::LootEscort(u32 playerID) const {
    PlayerMsgSender::SendLootEscort(playerID);
}

void PlayerManager::EscortRevenge(u32 index, u32 playerID) const {
    PlayerMsgSender::SendEscortRevenge(static_cast<u8>(index), playerID);
}

void PlayerManager::StartEscort() const {
    PlayerMsgSender::SendStartEscort();
}

void PlayerManager::QuickCompleteEscort() const {
    PlayerMsgSender::SendQuickCompleteEscort();
}

void PlayerManager::GetEscortReward(bool isDouble) const {
    PlayerMsgSender::SendGetEscortReward(isDouble);
}

void PlayerManager::AnswerQuestion(u32 result) const {
    PlayerMsgSender::SendAnswerQuestion(static_cast<u8>(result));
}

void PlayerManager::UpdateAnswerData(u32 index, u32 questionID, u32 endTime) {
    // The whole struct is replaced, so `selfResult` and `rightResult` of the previous question
    // fall back to their defaults.
    _role.answerData = {
        .index = static_cast<u8>(index), .questionID = static_cast<u16>(questionID), .endTime = endTime};
    Dispatch<EventTypes::UpdateAnswerData>();
}

void PlayerManager::UpdateAnswerResult(u32 selfResult, u32 rightResult) {
    // Only the results change; the index, question and end time from `UpdateAnswerData` stay.
    _role.answerData.selfResult = static_cast<u8>(selfResult);
    _role.answerData.rightResult = static_cast<u8>(rightResult);
    Dispatch<EventTypes::UpdateAnswerResult>();
}

void PlayerManager::UpdateAnswerScoreData(const std::vector<StAnswerRankData>& datas, u32 selfRank, u32 selfScore) {
    AnswerScoreData standing{.rankIdx = selfRank, .score = selfScore, .rankList = {}};
    for (const StAnswerRankData& line : datas) standing.rankList.push_back({line.name, line.score});
    _role.answerScoreData = std::move(standing);
    Dispatch<EventTypes::UpdateAnswerScoreData>();
}

void PlayerManager::SetTreasureType(MiscType type, TreasureBtnType subType) {
    // `SetSameBatchTrigger` picks the reward panel by this type, so it must be set before the
    // batch ends.
    _role.treasureType = type;
    _role.treasureBtnType = subType;
}

void PlayerManager::SetSameBatchTrigger(bool complete, bool /*isExtraTreasure*/) {
    // The old gains go when the next batch opens, not when one ends, so the reward panel can still
    // read them. Opening twice in a row keeps what has been collected so far.
    if (!_role.isBatchOpen) _role.sameBatchItems.clear();
    _role.isBatchOpen = !complete;
    if (!complete) return;

    const bool isSummoning =
        _role.treasureType == MiscType::SummonSoulBoy || _role.treasureType == MiscType::TianShenJiangLin;
    OpenPanel(isSummoning ? PanelEnum::ObtainRewardsPanel : PanelEnum::TreasureRewardPanel);
    Dispatch<EventTypes::TreasureEvent>();
}

void PlayerManager::SaveSameBatchItems(const ConfigCapital& itemData) {
    // Gains that arrive while no batch is open are dropped. The others are copied, so the caller's
    // object need not outlive the call.
    if (_role.isBatchOpen) _role.sameBatchItems.push_back(std::make_shared<ConfigCapital>(itemData));
}

}  // namespace ombrix
