// The rooms in which teams gather before a battle.
#include "engine/event/event_manager.h"
#include "game/battle/battle_manager.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/battle_msg_sender.h"
#include "game/net/records/battle_records.h"
#include "game/player/player_unit.h"
#include "game/scene/scene_manager.h"
#include "game/social/broadcast_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr TextId kNotFreeToJoin{811};
constexpr TextId kNeedsGuild{812};
constexpr TextId kTribulationLocked{813};
constexpr TextId kInBattle{814};

TeamRoomData ToRoom(const StTeamRoomData& record) {
    // The values are matched to the fields by position, so their order has to follow that of
    // TeamRoomData.
    return {record.roomID, record.serverID, record.playerCount, record.name};
}

TeamRoomPlayerData ToMember(const StTeamRoomPlayerData& record) {
    return {record.playerID, record.job, record.sex, record.name, record.level, record.fightPower, record.isCaptain};
}

// Returns false so that a check in JoinTeamRoom can show its reason and leave in one statement.
bool Refuse(TextId reason) {
    AddBroadcast(TextOf(reason));
    return false;
}

}  // namespace

void BattleManager::RequestTeamRoom(SceneRuleType ruleType, u16 ruleIdx) {
    BattleMsgSender::RequestTeamRoom(ruleType, ruleIdx);
}

void BattleManager::CreateTeamRoom(SceneRuleType ruleType, u16 ruleIdx) {
    // The request is not sent during a battle; the player gets the text instead.
    if (IsBusy()) return AddBroadcast(TextOf(kInBattle));
    BattleMsgSender::SendCreateTeamRoom(ruleType, ruleIdx);
}

// Checks everything locally and only then asks the server. True means that the request went out,
// not that the player is in the room: the room data is filled later by UpdateTeamRoomInfoData.
bool BattleManager::JoinTeamRoom(SceneRuleType ruleType, u16 ruleIdx, u32 roomID, u32 serverID) {
    const Ref<PlayerUnit> player = MainPlayer();
    const DCSceneRuleEx* rule = DataConfigExtraFactory::GetSceneRuleEx(ruleType, ruleIdx);
    // A missing player or rule, or unmet item needs, ends the attempt without one of the texts
    // below.
    if (!player || !rule || !player->itemContainer().CheckItemByList(rule->needNumerical, true)) return false;

    const u64 tribulationsPassed = player->GetNumerical(NumericalType::MiscNumerical, MiscType::BaShiYiNanPassCount);
    if (IsBusy()) return Refuse(kInBattle);
    // The next one after those passed is open: with 4 passed, index 5 is allowed and 6 is refused.
    if (ruleType == SceneRuleType::BaShiYiNan && tribulationsPassed + 1 < ruleIdx) return Refuse(kTribulationLocked);
    if (ruleType == SceneRuleType::TroopsCopymap && player->troopsID() == 0) return Refuse(kNeedsGuild);
    // Joining is possible only from the PassLevel scene and while no room data is held, so a
    // player has to leave one room before entering another.
    if (SceneManager::Inst().GetCurSceneType() != SceneRuleType::PassLevel || _roomInfoData) {
        return Refuse(kNotFreeToJoin);
    }

    // Switched off only after the last check, so a refused attempt leaves a running auto challenge
    // alone.
    SetIsAutoChallenge(false);
    BattleMsgSender::SendJoinTeamRoom(ruleType, ruleIdx, roomID, serverID);
    return true;
}

void BattleManager::QuitTeamRoom(SceneRuleType ruleType) {
    BattleMsgSender::SendQuitTeamRoom(ruleType);
}

void BattleManager::KickTeamRoom(SceneRuleType ruleType, u32 playerID) {
    BattleMsgSender::SendKickTeamRoom(ruleType, playerID);
}

void BattleManager::EnterTeamRoomRule(SceneRuleType ruleType) {
    BattleMsgSender::SendEnterTeamRoomRule(ruleType);
}

std::vector<TeamRoomData>& BattleManager::RoomsOf(SceneRuleType ruleType, u16 ruleIdx) {
    // The key holds the rule above the low 8 bits of the index: rule 3 with index 5 gives 773.
    // Indexes up to 255 get keys of their own. An unknown key creates an empty list, so callers
    // always receive a valid reference.
    return _teamRoomDic[static_cast<u32>(ruleType) << 8 | (ruleIdx & 0xffu)];
}

const std::vector<TeamRoomData>& BattleManager::GetTeamRoomList(SceneRuleType ruleType, u16 ruleIdx) {
    return RoomsOf(ruleType, ruleIdx);
}

// The message carries the full list, so the old entries are dropped rather than merged.
void BattleManager::UpdateTeamRoomList(SceneRuleType ruleType, u16 ruleIdx, const std::vector<StTeamRoomData>& rooms) {
    std::vector<TeamRoomData>& list = RoomsOf(ruleType, ruleIdx);
    list.clear();
    std::ranges::transform(rooms, std::back_inserter(list), ToRoom);
    Dispatch<EventTypes::UpdateTeamRoomList>();
}

void BattleManager::AddTeamRoom(SceneRuleType ruleType, u16 ruleIdx, const StTeamRoomData& room, bool isUpdate) {
    std::vector<TeamRoomData>& list = RoomsOf(ruleType, ruleIdx);
    if (isUpdate) {
        const auto known = std::ranges::find(list, room.roomID, &TeamRoomData::roomID);
        // An update for a room that is not listed changes nothing and raises no event. For a known
        // room only the number of players and the captain's name are taken over.
        if (known == list.end()) return;
        known->playerCount = room.playerCount;
        known->captainName = room.name;
    } else {
        list.push_back(ToRoom(room));
    }
    Dispatch<EventTypes::UpdateTeamRoomList>();
}

void BattleManager::RemoveTeamRoom(SceneRuleType ruleType, u16 ruleIdx, u32 roomID) {
    std::vector<TeamRoomData>& list = RoomsOf(ruleType, ruleIdx);
    const auto room = std::ranges::find(list, roomID, &TeamRoomData::roomID);
    if (room != list.end()) list.erase(room);
    // Raised even if the room was not in the list, so listeners must cope with an unchanged one.
    Dispatch<EventTypes::UpdateTeamRoomList>();
}

void BattleManager::UpdateTeamRoomInfoData(SceneRuleType ruleType, u16 ruleIdx,
                                           const std::vector<StTeamRoomPlayerData>& members) {
    // A fresh object replaces the old one, so the list starts empty and no earlier members remain.
    // Its mere presence is what JoinTeamRoom takes as being in a room.
    _roomInfoData = std::make_shared<TeamRoomInfoData>(TeamRoomInfoData{ruleType, ruleIdx, {}});
    std::ranges::transform(members, std::back_inserter(_roomInfoData->playerList), ToMember);
}

void BattleManager::AddTeamRoomMember(const StTeamRoomPlayerData& member) {
    // Member messages count only while a room is held; one that comes after leaving is ignored.
    if (!_roomInfoData) return;
    _roomInfoData->playerList.push_back(ToMember(member));
    Dispatch<EventTypes::UpdateTeamRoomInfoData>();
}

void BattleManager::RemoveTeamRoomMember(u32 playerID, bool /*isKick*/) {
    if (!_roomInfoData) return;
    // If the removed member is the player, the whole room is forgotten. It is cleared before
    // ExitTeamRoom is raised, so listeners of that event already find no room.
    if (const Ref<PlayerUnit> player = MainPlayer(); player && player->playerID() == playerID) {
        ClearTeamRoomInfoData();
        Dispatch<EventTypes::ExitTeamRoom>();
        return;
    }
    std::erase_if(_roomInfoData->playerList,
                  [playerID](const TeamRoomPlayerData& member) { return member.playerID == playerID; });
    Dispatch<EventTypes::UpdateTeamRoomInfoData>();
}

void BattleManager::TeamRoomChangeCaptain(u32 playerID) {
    if (!_roomInfoData) return;
    // Each member is written, not just the new captain, which takes the mark from the previous
    // one. If the ID is not in the list, nobody is captain afterwards.
    for (TeamRoomPlayerData& member : _roomInfoData->playerList) member.isCaptain = member.playerID == playerID;
    Dispatch<EventTypes::UpdateTeamRoomCaptain>();
}

// Reached when the player leaves a room and when a battle other than PassLevel begins. The data is
// gone before the event goes out, so listeners have to expect an empty pointer.
void BattleManager::ClearTeamRoomInfoData() {
    _roomInfoData.reset();
    Dispatch<EventTypes::UpdateTeamRoomInfoData>();
}

}  // namespace ombrix
