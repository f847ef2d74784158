#pragma once

#include <string>

namespace ombrix::sandbox {

class Game;

/// The name of the role's guild; empty without one.
std::string GuildName(Game& game);

}  // namespace ombrix::sandbox
