#pragma once

#include <string>
#include <vector>

#include "engine/datacfg/config_data.h"
#include "game/types/text_id.h"

// What the escort's three panels read alike: the grades' rows and colours and the day's counts.
namespace ombrix::escort {

/// The UI rows of the grades: a grade's name and the sprite of its cart.
constexpr u32 kGradeConfig = 112;
constexpr TextId kEscortRunning{293};

/// A grade's colour, six hexadecimal digits.
std::string GradeColor(u32 grade);

u32 DailyEscorts();
u32 DailyLoots();
/// What is left of today's escorts and raids; never below 0, however many the server counts.
i64 EscortsLeft();
i64 LootsLeft();
/// The day's escorts, as the road and the grades show them.
std::string EscortsLeftText();

/// Whether escorts pay double now; so too when no double window is set.
bool IsDoubleWindow();

/// What one raid on a cart of that grade takes, and twice that, which a revenge wins back. Empty without its row.
std::vector<ConfigCapital> LootReward(u32 grade, u32 times = 1);
inline std::vector<ConfigCapital> RevengeReward(u32 grade) {
    return LootReward(grade, 2);
}

}  // namespace ombrix::escort
