#pragma once

#include "game/net/records/social_records.h"

namespace ombrix::sandbox {

class Game;

/// The role's mailbox, as `role.State<Inbox>()`.
struct Inbox {
    std::vector<StMailData> mails;  ///< oldest first, as the client lists them: the last it receives on top
    u32 lastID = 0;
};

/// Puts a mail into the role's mailbox, `hoursAgo` before now, and tells the client. A mail without an id gets one
/// that no mail has had.
void DeliverMail(Game& game, u32 hoursAgo, StMailData mail);
/// The pack of the gift code that the bulletin names, by mail.
void DeliverGiftCodePack(Game& game);

}  // namespace ombrix::sandbox
