/*
 * Builds a team from the server's record and keeps its member list. The order of the list carries
 * meaning, since the captain is whoever stands first, so members are appended in the record's
 * order and never sorted.
 */
#include "game/social/team_data.h"

#include <algorithm>

#include "game/net/records/scene_records.h"
#include "game/player/player_unit.h"

namespace ombrix {

TeamMemberPtr MakeTeamMember(const StTeamMemberData& record) {
    return std::make_shared<TeamMemberData>(TeamMemberData{
        .playerID = record.playerID,
        .name = record.name,
        .job = record.job,
        .sex = record.sex,
        .level = record.level,
        .fightPower = record.fightPower,
        .curHp = record.curHp,
        .maxHp = record.maxHp,
    });
}

TeamData::TeamData(const StTeamData& record) : teamID(record.teamID), limitPower(record.limitPower) {
    for (const StTeamMemberData& member : record.datas) AddMember(MakeTeamMember(member));
}

// False for an empty team and while there is no main player.
bool TeamData::isCaptain() const {
    const TeamMemberPtr captain = GetCaptain();
    const Ref<PlayerUnit> player = MainPlayer();
    return captain && player && captain->playerID == player->id();
}

bool TeamData::IsMemberExist(const TeamMemberPtr& member) const {
    return std::ranges::find(_datas, member) != _datas.end();
}

void TeamData::AddMember(TeamMemberPtr member) {
    if (member && !IsMemberExist(member)) _datas.push_back(std::move(member));
}

void TeamData::DeleteMember(u32 playerID) {
    // Removing the first member makes the next one in the list the captain.
    std::erase_if(_datas, [playerID](const TeamMemberPtr& member) { return member->playerID == playerID; });
}

}  // namespace ombrix
