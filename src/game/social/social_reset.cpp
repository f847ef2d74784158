/*
 * Resets the social managers one after another, so that a new role starts without the last one's
 * data.
 */
#include "game/social/social_reset.h"

#include "game/social/chat_manager.h"
#include "game/social/friend_manager.h"
#include "game/social/mail_manager.h"
#include "game/social/mall_manager.h"
#include "game/social/team_manager.h"
#include "game/social/troops_manager.h"

namespace ombrix {

void ResetSocialState() {
    MailManager::Inst().Reset();
    ChatManager::Inst().Reset();
    FriendManager::Inst().Reset();
    TeamManager::Inst().Reset();
    // Static, so that a guild manager that was never built is not built just to be emptied.
    TroopsManager::Reset();
    MallManager::Reset();
}

}  // namespace ombrix
