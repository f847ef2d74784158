#pragma once

#include "game/player/player_unit.h"

// What the mentor windows share: the player's mentor and apprentices.
namespace ombrix {

/// The player's mentor and its two apprentices: each one's id, 0 for none, and the record of that player once the
/// server has sent it.
struct MentorRelations {
    u32 mentorID = 0;
    u32 bigPupilID = 0;
    u32 littlePupilID = 0;
    MentorOrPupilPtr mentor;
    MentorOrPupilPtr bigPupil;
    MentorOrPupilPtr littlePupil;

    /// As the player holds them now.
    static MentorRelations Of(const PlayerUnit& player);
};

}  // namespace ombrix
