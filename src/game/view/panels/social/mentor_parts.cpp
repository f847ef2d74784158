/*
 * Gathers the player's mentor and two apprentices into one value. Ids and records are read
 * separately, so an id can be set while its record is still null, and a caller must test the
 * record itself.
 */
#include "game/view/panels/social/mentor_parts.h"

namespace ombrix {

MentorRelations MentorRelations::Of(const PlayerUnit& player) {
    using enum MentorAndPupiltype;
    constexpr auto kData = NumericalType::MentorAndPupilData;
    return {.mentorID = player.GetNumerical(kData, MentorID),
            .bigPupilID = player.GetNumerical(kData, BigPupil),
            .littlePupilID = player.GetNumerical(kData, LittlePupil),
            .mentor = player.GetMentorOrPuilData(MentorID),
            .bigPupil = player.GetMentorOrPuilData(BigPupil),
            .littlePupil = player.GetMentorOrPuilData(LittlePupil)};
}

}  // namespace ombrix
