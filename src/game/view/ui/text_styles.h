#pragma once

#include <string>
#include <string_view>

#include "host/base/types.h"

namespace ombrix {

/// The fixed colours of label markup. Those of the qualities come from the language table.
namespace TextColor {
inline constexpr std::string_view kNeutral = "006080";
inline constexpr std::string_view kEnough = "009500";
inline constexpr std::string_view kLacking = "DB0000";
// The caption of a claim or recharge button while it can be pressed, and once it has been claimed.
inline constexpr std::string_view kUsable = "751600";
inline constexpr std::string_view kClaimed = "666666";  // also what is closed or not in force
inline constexpr std::string_view kWhite = "FFFFFF";

// The fixed colours that single windows give their markup and labels, named for what they mark there.
// Not yet activated: a look, a form, a saintess's outfit, a meridian not reached.
inline constexpr std::string_view kInactive = "70838B";
// A stage not reached, on the god equipment and the role's overlays; and the one reached.
inline constexpr std::string_view kUnreached = "909090";
inline constexpr std::string_view kReached = "06B459";
// A look whose level is not reached yet.
inline constexpr std::string_view kLevelUnreached = "4A6C8D";
// A suit piece or overlay worn, on the dark tips; and a suit's state once it is active.
inline constexpr std::string_view kWorn = "A8D7E7";
inline constexpr std::string_view kSuitActive = "06fe00";
// Progress short of its goal and at it, on the dark field windows and the main screen's tasks; red is also a friend
// who is offline.
inline constexpr std::string_view kRed = "FF0000";
inline constexpr std::string_view kGoalReached = "4FEC02";
inline constexpr std::string_view kTaskCompleted = "38E943";
// Enough of a material for a star, on the companion's dark card.
inline constexpr std::string_view kStarEnough = "0CFF00";
// A bonus of refining or collecting, in the tips.
inline constexpr std::string_view kBonus = "00ff00";
// An opened magic weapon slot of the saintess.
inline constexpr std::string_view kSlotOpen = "9C00FF";

/// One of these colours as 0xRRGGBB, for a label that takes it as its own colour rather than in markup.
constexpr u32 Rgb(std::string_view colour) {
    u32 rgb = 0;
    for (const char digit : colour) {
        const int value = digit >= 'a' ? digit - 'a' + 10 : digit >= 'A' ? digit - 'A' + 10 : digit - '0';
        rgb = rgb << 4 | static_cast<u32>(value);
    }
    return rgb;
}
static_assert(Rgb(kUsable) == 0x751600 && Rgb(kSuitActive) == 0x06FE00);

/// The markup that begins text in one of these colours, "[006080]" for `kNeutral`; "[-]" ends it.
inline std::string Tag(std::string_view colour) {
    return "[" + std::string(colour) + "]";
}
}  // namespace TextColor

/// The fixed colours that the code gives a widget as its own colour, tint or shadow rather than in markup.
namespace WidgetColor {
// What cannot be used now: a control, a picture or a card that is not chosen.
inline constexpr Color kDisabled{0.4f, 0.4f, 0.4f, 1};
// A fate star lit a second time, past the first round of stars; a field boss that cannot be challenged now.
inline constexpr Color kRed{1, 0, 0, 1};
// A field boss that can be challenged.
inline constexpr Color kGreen{0, 1, 0, 1};
// The shadow under the name of a pet of the top quality.
inline constexpr Color kTopPetShadow = Color::FromBytes(36, 61, 70);
// The names over the units on the map: a creature; the player, in a battle, or of the player's guild; another player.
inline constexpr Color kCreatureName = Color::FromBytes(255, 246, 105);
inline constexpr Color kFriendName = Color::FromBytes(6, 219, 6);
inline constexpr Color kStrangerName = Color::FromBytes(219, 0, 0);
}  // namespace WidgetColor

/// How a duration is written. The examples are of one day, two hours, three minutes and four seconds; the styles that
/// show no days drop them. Any other number picks that part of the language table's duration text.
enum class DurationStyle : i32 {
    Words = 1,          // 1d 2h: from the largest unit that is not 0; empty for no time at all
    AllWords = 2,       // 1d 2h 3m 4s
    HourWords = 3,      // 2h 3m
    Clock = 4,          // 02:03:04
    MinuteClock = 5,    // 03:04
    DayClock = 6,       // 01:02:03:04
    TotalClock = 7,     // 26:03:04
    LargestUnit = 9,    // 1d: days, hours or minutes
    DaysOrClock = 10,   // days and hours from two days on, else as TotalClock
    ChineseClock = 11,  // 02h 03m 04s: as Clock, with the units of the language table
};

/// How a moment is written.
enum class DateStyle : i32 {
    DateMinute = 0,        // 2019-6-7 08:05
    Date = 2,              // 2019-6-7
    Clock = 3,             // 08:05:09
    DateClock = 4,         // 2019-6-7 08:05:09
    DottedDateClock = 5,   // 2019.6.7 08:05:09
    ChineseDayClock = 6,   // 6月7日08:05
    HourMinute = 7,        // 08:05
    ChineseDayMinute = 8,  // 06月07日08时05分
    MinuteSecond = 9,      // 05:09
    ChineseDate = 10,      // 2019年6月7日
    ChineseClock = 11,     // 08小时05分钟09秒
    DottedDate = 12,       // 2019.6.7
};

}  // namespace ombrix
