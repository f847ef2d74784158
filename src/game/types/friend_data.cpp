/*
 * Resolves a contact's guild name on each read, leaving an empty stored name empty.
 */
#include "game/types/friend_data.h"

#include "game/data/game_constant.h"

namespace ombrix {
namespace {

constexpr TextId kNone{88};

}  // namespace

std::string FriendData::troopsName() const {
    return _troopsName.empty() ? TextPart(kNone, 0) : _troopsName;
}

}  // namespace ombrix
