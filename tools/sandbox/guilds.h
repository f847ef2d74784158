#pragma once

#include <string>
#include <vector>

namespace ombrix::sandbox {

class Game;
struct Person;

/// The name of the role's guild; empty without one.
std::string GuildName(Game& game);
/// The cast who share the role's guild with it, in the guild's order; none without a guild.
std::vector<const Person*> GuildMates(Game& game);

}  // namespace ombrix::sandbox
