#pragma once

#include <memory>
#include <string>

#include "game/types/player_enums.h"
#include "game/types/social_enums.h"

namespace ombrix {

/// One entry of a contact list.
struct FriendData {
    u32 id = 0;
    FriendType type = FriendType::Attention;
    JobType job = JobType::None;
    SexType sex = SexType::Female;
    std::string name;
    std::string partnerName;
    u32 level = 0;
    u32 vipLv = 0;
    u32 power = 0;
    u32 xianweiLevel = 0;
    bool onlineStatus = false;
    FriendGiveType giveStatus = FriendGiveType::Give;
    u32 offlineTime = 0;  // Unix seconds; 0 while online

    /// The guild's name, or the text that stands for having none.
    std::string troopsName() const;
    void SetTroopsName(std::string guildName) { _troopsName = std::move(guildName); }

private:
    std::string _troopsName;
};

using FriendPtr = std::shared_ptr<FriendData>;

}  // namespace ombrix
