#pragma once

#include "engine/core/fields.h"
#include "game/net/records/common_records.h"
#include "game/types/battle_enums.h"
#include "game/types/player_enums.h"
#include "game/types/social_enums.h"

// Chat, mail, shops, friends, mentors and other players' cards.
namespace ombrix {

/// One chat line and its speaker.
struct StChatData {
    u32 playerID = 0;
    u32 serverID = 0;
    u16 level = 0;
    u8 transmigrateLevel = 0;
    std::string name;
    std::string troopName;
    JobType job{};
    SexType sex{};
    u16 titleID = 0;
    u8 cardType = 0;
    u8 vipLevel = 0;
    ChatChannelEnum chatType{};
    std::string info;
    u32 time = 0;
    u32 fightPower = 0;
    u8 xianwei = 0;
    ChatInfoType infoType{};
    SceneRuleType ruleType{};  ///< The scene rule that a join message points to.
    u16 ruleIdx = 0;
    u32 targetID = 0;  ///< The receiver of a private line.

    void Fields(auto& io) {
        io(playerID, serverID, level, transmigrateLevel, name, troopName, job, sex, titleID, cardType, vipLevel,
           chatType, info, time, fightPower, xianwei, infoType, ruleType, ruleIdx, targetID);
    }
};

/// One mail.
struct StMailData {
    u32 mailID = 0;  ///< 0 means no mail.
    u8 flag = 0;     ///< `MailFlag` bits.
    TriggerType trigger{};
    u32 value = 0;  ///< A parameter of the cause; for a scene rule, type << 16 | index.
    u32 time = 0;
    u32 durationTime = 0;
    std::string title;
    std::string content;
    std::vector<StCapitalData> attachList;

    void Fields(auto& io) {
        io(mailID, flag, trigger, value, time, durationTime, title, content, Counted<u8>(attachList));
    }
};

/// How many of one goods the role has bought.
struct StMallGoods {
    u16 id = 0;
    u16 buyCount = 0;

    void Fields(auto& io) { io(id, buyCount); }
};

/// One battle or draw record; what its parts mean depends on the `RecordType`.
struct StRecordData {
    std::vector<std::string> names;
    std::vector<u32> values;
    std::vector<StCapitalData> rewards;

    void Fields(auto& io) { io(Counted<u8>(names), Counted<u8>(values), Counted<u8>(rewards)); }
};

/// The card of another player.
struct StDisplayPlayer {
    u32 id = 0;
    u32 serverID = 0;
    std::string name;
    std::string troopsName;
    std::string partnerName;
    JobType job{};
    SexType sex{};
    u8 vipLevel = 0;
    u16 level = 0;
    std::vector<StNumericalUpData> numericals;
    std::vector<StEquipData> equips;
    u32 fightPower = 0;
    u16 titleID = 0;

    void Fields(auto& io) {
        io(id, serverID, name, troopsName, partnerName, job, sex, vipLevel, level, Counted<u16>(numericals),
           Counted<u8>(equips), fightPower, titleID);
    }
};

/// An entry of a friend list.
struct StFriendData {
    u32 id = 0;
    JobType job{};
    std::string name;
    std::string partnerName;
    u16 level = 0;
    u8 vipLv = 0;
    std::string troopsName;
    u32 power = 0;
    u8 xianweiLevel = 0;
    bool onlineStatus = false;
    FriendGiveType giveStatus{};
    u32 offlineTime = 0;
    SexType sex{};

    void Fields(auto& io) {
        io(id, job, name, partnerName, level, vipLv, troopsName, power, xianweiLevel, onlineStatus, giveStatus,
           offlineTime, sex);
    }
};

/// A player who is looking for a mentor.
struct StLookForMentorData {
    u32 playerID = 0;
    std::string name;
    u16 level = 0;

    void Fields(auto& io) { io(playerID, name, level); }
};

}  // namespace ombrix
