#pragma once

#include <optional>
#include <span>
#include <string>

#include "game/types/numerical_enums.h"
#include "game/types/player_enums.h"
#include "game/types/social_enums.h"

namespace ombrix::sandbox {

class Role;

/// One of the other players of the sandbox's world.
struct Person {
    u32 id = 0;
    std::string name;
    JobType job{};
    SexType sex{};
    u16 level = 0;
    u8 vipLevel = 0;
    u32 fightPower = 0;
    std::string troopsName;
    u32 awaySeconds = 0;  ///< 0 while online.

    bool online() const { return awaySeconds == 0; }
    /// When they went offline, as the protocol has it: 0 while online.
    u32 OfflineTime(u32 now) const { return online() ? 0 : now - awaySeconds; }
};

/// The name of the veteran's guild.
inline constexpr const char* kVeteranGuild = "Lotus";

/// The cast for friends, guilds, rankings and any other list of players; the strongest first.
std::span<const Person> People();
/// The role as one of them.
Person PersonOf(const Role& role);
/// Null for a stranger.
const Person* FindPerson(u32 id);

/// What one growth line (a `FightPower` subtype, such as `WingLevel`) is worth to one of the cast: a share of their
/// power that differs from line to line and from person to person, so that each line ranks them in an order of its own.
/// Every window that shows a person's line shows this.
u32 LinePower(const Person& person, NumericalType line);
/// The role's own, as its numericals have it now.
u32 LinePower(const Role& role, NumericalType line);

/// The growth line whose power a feature's ranking ranks; none for the rankings of the whole hero and of progress.
std::optional<NumericalType> RankedLine(RankListType type);

}  // namespace ombrix::sandbox
