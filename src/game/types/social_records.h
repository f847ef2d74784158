#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/types/item_records.h"
#include "game/types/social_enums.h"

// Chat, rankings, and the members of guilds and teams. Times are Unix seconds.
namespace ombrix {

struct ConfigCapital;

/// An item that a player shows off in chat.
struct ShowItemData {
    std::string playerName;
    u32 showID = 0;  // the item's id
    std::vector<AttributeData> attrs;
    std::vector<u16> skills;
    u16 level = 0;
    u16 infuseSoul = 0;
    u16 soulLevel = 0;
};

/// A companion that a player shows off in chat.
struct ShowAssistData {
    std::string playerName;
    u32 showID = 0;  // the monster's id
    std::string showName;
    u32 fightPower = 0;
    u16 showLevel = 0;
    u32 value = 0;
    std::vector<u16> skills;
};

/// One chat line. It is shared, since it stands in several lists and changes after it is stored.
struct ChatData {
    u32 id = 0;  // the sender; in a system line 0, or the player that its link is about
    std::string name;
    u32 level = 0;
    JobType job = JobType::None;
    SexType sex = SexType::Female;
    u32 titleID = 0;
    u32 vipLevel = 0;
    u32 xianwei = 0;
    u32 fightPower = 0;
    std::string troopsName;

    ChatChannelEnum channelType = ChatChannelEnum::AllChat;
    std::string message;  // with label markup and links
    u32 time = 0;
    u32 serverID = 0;
    ChatInfoType infoType = ChatInfoType::Normal;
    u32 ruleType = 0;  // with ruleIdx, the scene rule that a link leads to
    u32 ruleIdx = 0;
    u32 targetID = 0;  // the receiver of a private line
    ChannelSystemType systemType = ChannelSystemType::None;
    u32 value = 0;  // what a link acts on: a guild, a team, a room, a stage
    std::shared_ptr<ShowItemData> itemData;
    std::shared_ptr<ShowAssistData> assistData;
};

using ChatPtr = std::shared_ptr<ChatData>;

/// The partner of a private chat.
struct ChatTargetData {
    u32 id = 0;
    std::string name;
    JobType job = JobType::None;
    SexType sex = SexType::Max;
    u32 level = 0;
    u32 vipLv = 0;
    std::string troopsName;
    u32 power = 0;
    bool onlineStatus = false;
};

/// One row of a ranking.
struct RankListData {
    RankListType type = RankListType::FightPower;
    u32 id = 0;
    std::string name;
    u32 serverID = 0;
    u32 rankIdx = 0;  // from 1
    std::string troopsName;
    SexType sex = SexType::Max;
    JobType job = JobType::Max;
    u32 extraLevel = 0;    // the level of what is ranked
    u32 extraShapeID = 0;  // and its look
    u32 fightPower = 0;
    u32 level = 0;
    u32 godEquipID = 0;
    u32 vipLevel = 0;
    u32 mountID = 0;
    u32 wingID = 0;
    u32 godWeaponID = 0;
    u32 guardingID = 0;
    u32 fashionID = 0;
    u32 titleID = 0;
    u32 xianweiLevel = 0;
    u32 extraValue = 0;  // only in the faction war's ranking
};

struct TeamMemberData {
    u32 playerID = 0;
    std::string name;
    JobType job = JobType::Max;
    SexType sex = SexType::Max;
    u16 level = 0;
    u32 fightPower = 0;
    u64 curHp = 0;
    u64 maxHp = 0;
};

struct TroopsMemberData {
    u32 playerID = 0;
    std::string name;
    JobType job = JobType::None;
    SexType sex = SexType::Female;
    u32 fightPower = 0;
    u32 contribution = 0;
    u32 offLineTime = 0;
    TroopsMemberJobEnum troopsJob = TroopsMemberJobEnum::Max;
    GameStatus status = GameStatus::Online;
};

/// A player who has applied to the guild.
struct TroopsApplyForData {
    u32 playerID = 0;
    SexType sexType = SexType::Female;
    JobType jobType = JobType::None;
    std::string name;
    u32 level = 0;
    u32 fightPower = 0;
    GameStatus gameState = GameStatus::Online;
    u32 applyForTime = 0;
    u32 vipLevel = 0;
    u32 offlineTime = 0;
};

/// One entry of the guild's log.
struct TroopsRecordData {
    TroopsRecordType recordType = TroopsRecordType::Apply;
    TroopsEventType type = TroopsEventType::None;
    std::string name;
    std::string targetName;
    u32 time = 0;
    u32 value = 0;
    std::vector<std::shared_ptr<const ConfigCapital>> donateList;
};

/// One entry of the orchard's log.
struct TroopsPeachRecordData {
    u32 time = 0;
    std::string name;
    PeachType peachType = PeachType::Watering;
};

}  // namespace ombrix
