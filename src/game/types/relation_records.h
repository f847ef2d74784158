#pragma once

#include <string>

#include "game/types/player_enums.h"
#include "host/base/ordered_map.h"

// Marriage, and mentors with their apprentices.
namespace ombrix {

/// The player's spouse.
struct MarriageTargetData {
    std::string name;
    JobType job = JobType::None;
    SexType sex = SexType::Max;
    u8 flyUpLevel = 0;
    u16 titleID = 0;
    u16 weaponShowID = 0;
    u16 wingShowID = 0;
    u16 mountShowID = 0;
    u16 guardingShowID = 0;
    u16 fashionShowID = 0;
};

/// A proposal that the player has received.
struct MarriageProposalData {
    u32 playerID = 0;
    JobType job = JobType::None;
    SexType sex = SexType::Female;
    std::string name;
    u16 level = 0;
    u32 fightPower = 0;
    u8 type = 0;  // the wedding's grade
};

/// An invitation to the wedding of two other players.
struct InvitationCards {
    u32 marriageID = 0;
    std::string name1;
    JobType job1 = JobType::None;
    SexType sex1 = SexType::Female;
    std::string name2;
    JobType job2 = JobType::None;
    SexType sex2 = SexType::Female;
    u8 type = 0;
};

/// Flowers from the spouse.
struct GiveFlowerData {
    u16 itemID = 0;
    u16 count = 0;
};

/// The spouse has come online.
struct PartnerLoginData {
    JobType job = JobType::None;
    SexType sex = SexType::Female;
};

/// A player who is looking for a mentor.
struct LookForMentorData {
    u32 playerID = 0;
    std::string name;
    u16 level = 0;
    bool isHandle = false;  // the request has been answered
};

/// A mentor's offer to take the player on.
struct RecruitNotifyData {
    u32 playerID = 0;
    std::string name;
    u16 level = 0;
};

struct MentorOrPupilTask {
    u16 taskID = 0;
    u32 value = 0;
};

/// The player's mentor, or one of the apprentices.
struct MentorOrPupilData {
    u32 playerID = 0;
    std::string name;
    JobType job = JobType::None;
    SexType sex = SexType::Female;
    u16 level = 0;
    u8 flyUpLevel = 0;
    u16 titleID = 0;
    u16 weaponShowID = 0;
    u16 wingShowID = 0;
    u16 mountShowID = 0;
    u16 guardingShowID = 0;
    u16 fashionShowID = 0;
    u8 taskCount = 0;
    OrderedMap<u32, MentorOrPupilTask> tasks;
};

/// Progress of one of an apprentice's tasks.
struct SyncPupilDataTask {
    u32 playerID = 0;
    u16 taskID = 0;
    u8 value = 0;
};

}  // namespace ombrix
