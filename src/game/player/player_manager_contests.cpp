/*
 * Keeps the contest data the server sends in `_role` and turns the player's contest and social
 * requests into calls of `PlayerMsgSender`. The setters for brackets and battle records store
 * their data without dispatching an event, while a new defier list is announced with one. Requests
 * narrow ids and indexes to the width their message takes. Showing things in the chat and looking
 * for a mentor pass a cool-down first, and while it runs the player gets a notice and nothing is
 * sent.
 */
#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/net/records/contest_records.h"
#include "game/player/player_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr TextId kSearchedRecently{174};
constexpr TextId kShownRecently{827};
constexpr u32 kShowSeconds = 5;
constexpr u32 kMentorSearchSeconds = 180;

}  // namespace

void PlayerManager::SetDefierList(SceneRuleType ruleType, std::vector<DefierData> list) {
    // The list is replaced before the event goes out, so a listener that calls `GetDefierList`
    // gets the new one.
    _role.defierDic[ruleType] = std::move(list);
    Dispatch<EventTypes::UpdateDefierList>(ruleType);
}

void PlayerManager::OnSetMatchPlanData(SceneRuleType ruleType, const StMatchPlanData& data) {
    // Both lookups create what is missing, so the first pairing of a contest also creates its
    // bracket, and `OnGettMatchPlanDataList` stops returning null from then on.
    std::shared_ptr<MatchPlanData>& pairing = _role.matchPlanDataList[ruleType][data.groupID];
    // A later message for the same group overwrites the object in place, so whoever holds the
    // pointer sees the new state.
    if (!pairing) pairing = std::make_shared<MatchPlanData>();
    *pairing = {
        .groupID = data.groupID,
        .onePlayer = SetPlayerHeadData(data.onePlayer),
        .twoPlayer = SetPlayerHeadData(data.twoPlayer),
        .hasBattle = data.hasBattle,
        .oneWin = data.oneWin,
        .oneCamp = data.oneCamp,
        .betType = data.betType,
    };
}

PlayerHeadData PlayerManager::SetPlayerHeadData(const StPlayerHeadData& data) {
    return {data.name, data.serverID, data.sex, data.job, data.level, data.fightPower};
}

void PlayerManager::SetMatchBattleRecordData(const StBattleRecord& data) {
    // Records pile up in the order they arrive; without `CleanMatchBattleRecordData` before a new
    // set, the old ones stay in front.
    _role.battleRecordList.push_back(
        {data.leftName, data.leftServerID, data.rightName, data.rightServerID, data.isLeft});
}

void PlayerManager::ReferMatchPlanData(SceneRuleType ruleType) const {
    PlayerMsgSender::SendMatchPlanData(ruleType);
}

void PlayerManager::ReferMatchBattleRecord(SceneRuleType ruleType, u32 groupID) const {
    // Group ids have to fit a u8, as the keys of `MatchPlan` do: 257 would go out as 1.
    PlayerMsgSender::SendMatchBattleRecord(ruleType, static_cast<u8>(groupID));
}

void PlayerManager::SendBetOn(SceneRuleType ruleType, u32 groupID, bool left, u32 betType) const {
    PlayerMsgSender::SendBetOn(ruleType, static_cast<u8>(groupID), left, static_cast<u8>(betType));
}

void PlayerManager::SaveBattleEndNeedPanel(PanelEnum panel, Args args) {
    // One panel is remembered at a time, so the last call wins.
    _role.battleEndNeedPanel.reset();
    if (panel != PanelEnum::None) _role.battleEndNeedPanel = PanelData{.panel = panel, .args = std::move(args)};
}

void PlayerManager::SetChallengeTeamCopymapIndex(SceneRuleType ruleType, u32 index) {
    _role.challengeTeamCopymapDic[ruleType] = static_cast<u16>(index);
}

u16 PlayerManager::GetChallengeTeamCopymapIndex(SceneRuleType ruleType) const {
    return _role.challengeTeamCopymapDic.Get(ruleType);
}

void PlayerManager::SendBaShiYiNanRecord(SceneRuleType ruleType, u32 index) const {
    PlayerMsgSender::SendBaShiYiNanRecord(ruleType, static_cast<u16>(index));
}

void PlayerManager::ExpeditionAskSet(NumericalType type, const std::vector<u16>& list) const {
    PlayerMsgSender::SendExpeditionAskSet(type, list);
}

void PlayerManager::QueryPlayer(u32 playerID, const std::string& playerName, QueryPlayerType querkey) const {
    PlayerMsgSender::QueryPlayer(playerID, playerName, querkey);
}

void PlayerManager::PlayerGameSatusMsg(u32 playerID) const {
    // Id 0 stands for no player here, and nothing is asked.
    if (playerID != 0) PlayerMsgSender::SendPlayerGameSatusMsg(playerID);
}

void PlayerManager::PetChangeNameMsh(u32 monsterID, const std::string& name) const {
    PlayerMsgSender::SendPetChangeNameMsg(static_cast<u16>(monsterID), name);
}

void PlayerManager::CleanMentorOrPuilTaskData() const {
    if (_mainPlayer) _mainPlayer->CleanMentorOrPuilTaskData();
}

void PlayerManager::ShowItem(u32 sn, bool isWear) {
    // `StartShowCoolDown` tests and starts in one step, so it must be called just once for each
    // attempt.
    if (StartShowCoolDown()) PlayerMsgSender::SendShowItemMsg(sn, isWear);
}

void PlayerManager::ShowAssistUnit(u32 monsterID) {
    if (StartShowCoolDown()) PlayerMsgSender::SendShowAssistUnitMsg(static_cast<u16>(monsterID));
}

/// False, with a notice, while the last one is still running.
bool PlayerManager::StartShowCoolDown() {
    // A refused attempt does not restart the count, so trying again and again does not prolong the
    // wait.
    if (_showItemCD.running()) {
        AddBroadcast(TextOf(kShownRecently, _showItemCD.secondsLeft()));
        return false;
    }
    _showItemCD.Start(kShowSeconds, {this, &PlayerManager::UpdateShowItemCD});
    return true;
}

void PlayerManager::LookForMentor() {
    if (_lookMasterCD.running()) {
        AddBroadcast(TextOf(kSearchedRecently));
        return;
    }
    // This cool-down is separate from the one for showing, so neither blocks the other.
    _lookMasterCD.Start(kMentorSearchSeconds, {this, &PlayerManager::UpdateLookMasterCD});
    PlayerMsgSender::LookForMentor();
}

void PlayerManager::UpdateShowItemCD() {
    _showItemCD.Update();
}

void PlayerManager::UpdateLookMasterCD() {
    _lookMasterCD.Update();
}

}  // namespace ombrix
