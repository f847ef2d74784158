#pragma once

#include <span>
#include <string>

#include "game/types/player_enums.h"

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

}  // namespace ombrix::sandbox
