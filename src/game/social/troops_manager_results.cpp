// What the server reports about the guild, its members and its applicants.

#include "engine/event/event_manager.h"
#include "game/battle/battle_unit_manager.h"
#include "game/data/game_constant.h"
#include "game/net/records/troops_records.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"
#include "game/social/chat_manager.h"
#include "game/social/history.h"
#include "game/social/prompt_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/event_types.h"

namespace ombrix {
namespace {

constexpr TextId kGuildFounded{298};
constexpr TextId kGuildDissolved{299};
constexpr TextId kGuildLeft{300};
constexpr TextId kMemberJoined{301};
constexpr TextId kConditionSaved{776};
constexpr TextId kApplicationRefused{883};
// The refusal text has two parts, one worded for the guild and one for the applicant. These are
// the part numbers given to TextPart.
constexpr int kToTheGuild = 0;
constexpr int kToTheApplicant = 1;

// Listeners learn only what kind of change it was and read the data from the manager, so call this
// after the new values are stored.
void Announce(TroopsEventEnum change) {
    Dispatch<EventTypes::TroopsEvent>(change);
}

// A player who has no unit at the moment is skipped. An empty name takes the guild's name off the
// unit.
void TellUnit(u32 playerID, std::string_view guildName) {
    if (const Ref<BattleUnit> unit = BattleUnitManager::Inst().GetBattleUnit(playerID)) {
        unit->UpdateTroopsName(guildName);
    }
}

}  // namespace

// Leaves the stored guild as it is; RecverMyTroopsData is what puts the new guild in place.
void TroopsManager::RecverCreatTroops(const TroopsPtr& /*data*/) {
    AddBroadcast(TextOf(kGuildFounded));
    Announce(TroopsEventEnum::CreatTroops);
}

// Replaces the whole guild object, so a pointer taken earlier from GetMainTroopsData goes on
// showing the old one.
void TroopsManager::RecverMyTroopsData(TroopsPtr data) {
    _myTroopsData = std::move(data);
    Announce(TroopsEventEnum::MyTroopsData);
}

void TroopsManager::RecverDismissTroops() {
    // LeaveGuild uses the main player without a check of its own, so this test has to come first.
    if (!MainPlayer()) return;
    LeaveGuild();
    AddBroadcast(TextOf(kGuildDissolved));
    Announce(TroopsEventEnum::DismissTroops);
}

void TroopsManager::RecverChangeTroopsNotice(u8 type) {
    if (!_myTroopsData) return;
    _myTroopsData->noticeType = type;
    Announce(TroopsEventEnum::UpdateNotice);
}

void TroopsManager::RecverModifyCondition(TroopsJoinCondition condition, u32 limitFight) {
    if (!_myTroopsData) return;
    _myTroopsData->condition = condition;
    _myTroopsData->limitFight = limitFight;
    // The notice appears only for the player's own change. The flag is cleared as it is read, so a
    // later change by somebody else updates the values without a notice.
    if (std::exchange(_isSetingCondition, false)) AddBroadcast(TextOf(kConditionSaved));
    Announce(TroopsEventEnum::UpdateApplyCondition);
}

void TroopsManager::UpdataTroopsLevel(u32 level, u32 exp) {
    if (!_myTroopsData) return;
    _myTroopsData->SetLevel(level);
    _myTroopsData->exp = exp;
    Announce(TroopsEventEnum::UpdataTroopsLevel);
}

void TroopsManager::RecverQueryRecord(TroopsRecordData record) {
    // Records that arrive while the player is in no guild are dropped.
    if (_myTroopsData) Remember(_dynamicList, std::move(record));
}

void TroopsManager::RecverPeachRecord(TroopsPeachRecordData record) {
    if (_myTroopsData) Remember(_peachRecordList, std::move(record));
}

void TroopsManager::UpdateTroopsList(const StTroopsListData& entry) {
    // Looking the id up first means that a repeated entry refreshes the existing guild. It keeps
    // its place in the list, and with it the rank that GetTroopsRank gives.
    TroopsPtr guild = GetTroopsData(entry.id);
    // The new guild is shared with the list, so the assignments below reach the list's entry in
    // both cases.
    if (!guild) guild = _allTroopsList.emplace_back(std::make_shared<TroopsData>(entry.id, entry.name));

    guild->troopsFightPower = entry.fightPower;
    guild->condition = entry.condition;
    guild->SetLevel(entry.level);
    guild->limitFight = entry.limitFight;
    guild->memberCount = entry.memberCount;
    guild->commondName = entry.commanderName;
}

void TroopsManager::ApplySuccess(u32 /*playerID*/) {
    // Inserting an id that is already in the set changes nothing, so a repeated answer raises no
    // second event.
    if (_applyTroopsList.insert(_nowApplyTroopsID).second) Announce(TroopsEventEnum::ApplySuccess);
}

void TroopsManager::UpdataTroopsApply(TroopsApplyPtr data) {
    if (_myTroopsData) _myTroopsData->AddApplyList(std::move(data));
}

void TroopsManager::RecverRefuseApply(u32 playerID, u32 troopsID) {
    // Holding a guild decides which side the player is on. In a guild, the refused applicant
    // leaves its list and troopsID is not used. Without one, the player's own application was
    // refused, and erasing it lets SendTroopsApply try that guild again.
    if (const TroopsPtr guild = _myTroopsData) {
        guild->RemoveApplyList(playerID);
        AddBroadcast(TextPart(kApplicationRefused, kToTheGuild));
    } else {
        _applyTroopsList.erase(troopsID);
        AddBroadcast(TextPart(kApplicationRefused, kToTheApplicant));
    }
    // Runs after the lists are changed, so that the prompt is worked out from the new state.
    UpdatePrompt(PromptType::TroopsHallTab);
    Announce(TroopsEventEnum::UpdateApplyList);
}

void TroopsManager::RecverAddMember(const TroopsMemberPtr& member) {
    const TroopsPtr guild = _myTroopsData;
    // A member who is already listed is ignored, so a repeated message neither adds a second entry
    // nor posts a second notice in the chat.
    if (!guild || guild->GetMemberData(member->playerID)) return;

    // The application is settled by joining, so it leaves the list before the member is added.
    guild->RemoveApplyList(member->playerID);
    guild->JoinTroops(member);
    TellUnit(member->playerID, guild->troopsName);
    Announce(TroopsEventEnum::UpdateMember);
    ChatManager::Inst().AddSystemNotice(TextOf(kMemberJoined, member->name), /*troopsNotice=*/true);
}

void TroopsManager::RecverQuitTroops(u32 playerID) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    if (playerID == player->id()) {
        LeaveGuild();
        AddBroadcast(TextOf(kGuildLeft));
        Announce(TroopsEventEnum::ExitTroops);
    } else {
        RemoveMember(playerID);
    }
}

void TroopsManager::RecverKickMember(u32 playerID, bool isMainPlayer) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;

    // Either sign is enough to treat the removal as the player's own.
    if (isMainPlayer || playerID == player->id()) {
        LeaveGuild();
        Announce(TroopsEventEnum::ExitTroops);
    } else {
        RemoveMember(playerID);
    }
}

// The main player must exist; the callers check this. Id 0 is what SendTroopsQueryInfo reads as
// having no guild. Callers announce the change afterwards, when the guild pointer is already null.
void TroopsManager::LeaveGuild() {
    MainPlayer()->SetTroopsID(0);
    MainPlayer()->UpdateTroopsName({});
    _myTroopsData.reset();
}

// The member is taken out before the event is raised, so listeners that redraw the list no longer
// find them.
void TroopsManager::RemoveMember(u32 playerID) {
    if (!_myTroopsData) return;
    _myTroopsData->ExitTroops(playerID);
    Announce(TroopsEventEnum::UpdateMember);
    TellUnit(playerID, {});
}

void TroopsManager::RecverChangeTroopsJob(u32 playerID, TroopsMemberJobEnum job, u32 /*managerID*/) {
    const TroopsMemberPtr member = FindMember(playerID);
    // The lines below use _myTroopsData directly and rely on a member having been found.
    if (!member) return;
    _myTroopsData->ChangeJob(playerID, job);
    // The guild keeps its commander's name in a field of its own, which has to follow when the
    // command changes hands.
    if (job == TroopsMemberJobEnum::Commander) _myTroopsData->commondName = member->name;
    Announce(TroopsEventEnum::TroopsChangeJob);
}

void TroopsManager::RecverMemberStatus(u32 memberID, GameStatus status, u32 time) {
    const TroopsMemberPtr member = FindMember(memberID);
    if (!member) return;
    // The time counts only for someone who is away: Online with a time of 500 stores 0, any other
    // status stores 500.
    member->offLineTime = status == GameStatus::Online ? 0 : time;
    member->status = status;
}

void TroopsManager::UpdataMemeberContribution(u32 playerID, u32 troopsContribution, u32 contribution) {
    // Id 0 stands for no player and is turned away before the search.
    if (playerID == 0 || !FindMember(playerID)) return;
    _myTroopsData->UpdataMemeberContribution(playerID, troopsContribution, contribution);
    Announce(TroopsEventEnum::UpdataContribution);
}

void TroopsManager::UpdateMemeberName(u32 playerID, std::string name) {
    if (_myTroopsData) _myTroopsData->UpdateMemeberName(playerID, std::move(name));
}

}  // namespace ombrix
