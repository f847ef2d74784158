#pragma once

#include <memory>
#include <vector>

#include "game/types/social_records.h"

namespace ombrix {

struct StTeamData;
struct StTeamMemberData;

using TeamMemberPtr = std::shared_ptr<TeamMemberData>;

TeamMemberPtr MakeTeamMember(const StTeamMemberData& record);

/// A team in an activity that is played in teams. Its first member is the captain.
class TeamData {
public:
    TeamData() = default;
    explicit TeamData(const StTeamData& record);

    u32 teamID = 0;
    u32 limitPower = 0;  // the fight power needed to join

    /// Null for an empty team.
    TeamMemberPtr GetCaptain() const { return GetMemberData(0); }
    /// Whether the main player leads this team.
    bool isCaptain() const;

    /// Members are told apart as objects here, not by their ids.
    bool IsMemberExist(const TeamMemberPtr& member) const;
    void AddMember(TeamMemberPtr member);
    void DeleteMember(u32 playerID);
    void ClearTeamMemberData() { _datas.clear(); }

    const std::vector<TeamMemberPtr>& GetTeamMemberDatas() const { return _datas; }
    /// Null past the end.
    TeamMemberPtr GetMemberData(size_t index) const { return index < _datas.size() ? _datas[index] : nullptr; }

private:
    std::vector<TeamMemberPtr> _datas;
};

using TeamPtr = std::shared_ptr<TeamData>;

}  // namespace ombrix
