// What the player asks of the guild, and the checks that come first.

#include <algorithm>

#include "game/data/data_config_extra_factory.h"
#include "game/data/game_constant.h"
#include "game/net/handlers/player_msg_sender.h"
#include "game/net/handlers/troops_msg_sender.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/troops_manager.h"
#include "game/view/ui/game_helper.h"

namespace ombrix {
namespace {

constexpr TextId kBadNameLength{285};
constexpr TextId kBadWordInName{287};
constexpr TextId kTooManyViceCommanders{302};
constexpr TextId kApplicationSent{810};

constexpr i32 kShortestName = 2;
constexpr i32 kLongestName = 6;
constexpr int kMaxViceCommanders = 3;

// Counts the members whose rank is ViceCommander and compares with the limit: with two there is
// room for one more, with three there is none.
bool HasRoomForViceCommander(const TroopsData& guild) {
    return std::ranges::count(guild.GetMemberList().Values(), TroopsMemberJobEnum::ViceCommander,
                              &TroopsMemberData::troopsJob) < kMaxViceCommanders;
}

}  // namespace

// The length is tested before the wording, so a name that fails both tests brings up one notice,
// the one about length. Creating and renaming a guild both pass through here before anything is
// sent.
bool TroopsManager::CheckName(const std::string& name) {
    if (!GameHelper::MeetNameLength(name, kShortestName, kLongestName)) {
        AddBroadcast(TextOf(kBadNameLength));
        return false;
    }
    // An asterisk in the filter's result is taken as the sign of a forbidden word.
    if (GameHelper::DetectionBadlWords(name).find('*') != std::string::npos) {
        AddBroadcast(TextOf(kBadWordInName));
        return false;
    }
    return true;
}

void TroopsManager::QueryTroopsList() {
    TroopsMsgSender::TroopsQueryList();
}

void TroopsManager::SendSerachTroops(const std::string& name) {
    TroopsMsgSender::TroopsSearch(name);
}

// The flag is read and cleared in one step, so a forgotten list is asked for once and not again at
// the next call. That request does not depend on the player having a guild.
void TroopsManager::SendTroopsQueryInfo() {
    // Profile cards take their guild names from the list without asking for it.
    if (std::exchange(_isListForgotten, false)) QueryTroopsList();

    // A guild id of 0 means that the role is in no guild, so there is nothing to ask for.
    const Ref<PlayerUnit> player = MainPlayer();
    if (player && player->troopsID() != 0) TroopsMsgSender::TroopsQueryInfo();
}

// The answer comes back record by record and is added to the log, so the old lines have to go
// first or they would appear twice. Only the log of the requested type is emptied.
void TroopsManager::SendQueryDynamicRecord(TroopsRecordType type) {
    if (type == TroopsRecordType::FlatPeach) _peachRecordList.clear();
    if (type == TroopsRecordType::Dynamic) _dynamicList.clear();
    TroopsMsgSender::TroopsQueryRecord(type);
}

void TroopsManager::CreateTroops(const std::string& name, u32 level) {
    if (!CheckName(name)) return;

    // A level without a row in the table has no price, and nothing is sent for it.
    const DCTroopsEx* costs = DataConfigExtraFactory::GetTroopsEx(level);
    const Ref<PlayerUnit> player = MainPlayer();
    if (!costs || !player) return;

    const ItemContainer& items = player->itemContainer();
    // Both price lists must pass. The second is not looked at when the first already fails.
    if (items.CheckItemByList(costs->needMoney, true) && items.CheckItemByList(costs->needNumerical, true)) {
        TroopsMsgSender::CreateTroops(name, static_cast<u8>(level));
    }
}

bool TroopsManager::ChangeTroopsName(const std::string& name) {
    if (!CheckName(name)) return false;
    TroopsMsgSender::SendChangeTroopsName(name);
    return true;
}

void TroopsManager::SendDismissTroops() {
    TroopsMsgSender::DismissTroops();
}

void TroopsManager::SendTroopsApply(u32 troopsID) {
    if (IsApplyTroops(troopsID)) return;
    // ApplySuccess is not told which guild accepted the application, so the id has to be kept here
    // before the request goes out.
    _nowApplyTroopsID = troopsID;
    TroopsMsgSender::TroopsApply(troopsID);
    // This notice confirms the sending. The guild counts as applied to only once ApplySuccess has
    // run.
    AddBroadcast(TextOf(kApplicationSent));
}

void TroopsManager::QuitTroops() {
    if (MainPlayer() && _myTroopsData) TroopsMsgSender::QuitTroops();
}

void TroopsManager::SendApplyAgree(u32 playerID, bool agree) {
    TroopsMsgSender::TroopsAddMember(playerID, agree);
}

void TroopsManager::SendKickMember(u32 playerID) {
    TroopsMsgSender::TroopsKickMember(playerID);
}

void TroopsManager::ChangeTroopsJob(u32 playerID, TroopsMemberJobEnum job) {
    if (!_myTroopsData) return;

    // Max is also the rank of an ordinary member, so a demotion skips the limit, as does handing
    // over the command.
    const bool asVice = job != TroopsMemberJobEnum::Commander && job != TroopsMemberJobEnum::Max;
    if (asVice && !HasRoomForViceCommander(*_myTroopsData)) {
        AddBroadcast(TextOf(kTooManyViceCommanders));
        return;
    }
    TroopsMsgSender::TroopsChangeJob(playerID, job);
}

void TroopsManager::SendChangeTroopsNotice(u32 type) {
    TroopsMsgSender::TroopsModifyNotice(static_cast<u8>(type));
}

void TroopsManager::SendModifyCondition(TroopsJoinCondition condition, u32 limitFight) {
    const Ref<PlayerUnit> player = MainPlayer();
    // Ordinary members and strangers both have the rank Max, so this lets through only those who
    // hold a post in the guild.
    if (!player || GetMemberJob(player->id()) == TroopsMemberJobEnum::Max) return;
    TroopsMsgSender::TroopsModifyCondition(condition, limitFight);
    // Lets RecverModifyCondition tell the answer to this request from a change that another member
    // made.
    _isSetingCondition = true;
}

void TroopsManager::UpgraderTroopsSkill(NumericalType type, Subtype skillID) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // The materials are listed in the row of the level to be reached: at level 4 the row for level
    // 5 is checked. At the top level there is no next row, so nothing is sent.
    const u32 nextLevel = player->GetNumerical(type, skillID) + 1;
    const DCNumericalEx* next = DataConfigExtraFactory::GetNumericalEx(type, skillID, nextLevel);
    if (next && player->itemContainer().CheckItemByList(next->materials, true)) {
        PlayerMsgSender::UpdateNumerical(type, skillID, 0);
    }
}

}  // namespace ombrix
