#pragma once

namespace ombrix {

/// Forgets the last role's mail, chat, contacts, team, guild and purchases. For a re-login, not for a reconnect.
void ResetSocialState();

}  // namespace ombrix
