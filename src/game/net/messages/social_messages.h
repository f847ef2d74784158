/*
 * Describes the payloads for mail, shops, chat, rankings, records and player lookups, client
 * requests first and server messages after them. Most requests have a counterpart that repeats
 * their selector, such as the mall id or the ranking's area and type, and that is how an answer is
 * matched to its question. `Fields` fixes the wire order, and the messages without it are bare
 * signals with no payload.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/common_records.h"
#include "game/net/records/social_records.h"
#include "game/types/battle_enums.h"
#include "game/types/player_enums.h"
#include "game/types/social_enums.h"

// Main protocol `Player`: mail, shops, chat, rankings, records and looking players up.
namespace ombrix {

struct C2SBuyGoodsMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::BuyGoods);

    u16 goodsID = 0;
    u16 count = 0;

    void Fields(auto& io) { io(goodsID, count); }
};

struct C2SPlayerChatMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::PlayerChat);

    ChatChannelEnum type{};
    std::string info;
    ChatInfoType infoType{};
    // `Fields` passes all six members whatever the channel, so the rule pair and `targetID` travel
    // with their defaults when a line has no use for them.
    SceneRuleType ruleType{};  ///< The scene rule that a join message points to.
    u16 ruleIdx = 0;
    u32 targetID = 0;  ///< The receiver of a private line.

    void Fields(auto& io) { io(type, info, infoType, ruleType, ruleIdx, targetID); }
};

struct C2SMailListMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::MailList);
};

struct C2SMailOperateMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::MailOperate);

    MailOperateType type{};
    u32 mailID = 0;

    void Fields(auto& io) { io(type, mailID); }
};

struct C2SRequestMallListMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::RequestMallList);

    u16 mallID = 0;

    void Fields(auto& io) { io(mallID); }
};

struct C2SRefreshMallMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::RefreshMall);

    u16 mallID = 0;

    void Fields(auto& io) { io(mallID); }
};

/// Asks for one page of a ranking.
struct C2SRankListMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::RankList);

    RankListArea area{};
    RankListType type{};
    // Page 2 with a `count` of 20 covers entries 40 to 59, numbered from 0. `S2CRankListMsg` does
    // not repeat the page, so the asker has to remember it.
    u8 page = 0;   ///< From 0.
    u8 count = 0;  ///< Entries per page.

    void Fields(auto& io) { io(area, type, page, count); }
};

/// Asks for the role's own place.
struct C2SRankListIndexMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::RankListIndex);

    RankListArea area{};
    RankListType type{};

    void Fields(auto& io) { io(area, type); }
};

struct C2SQueryRecordMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::QueryRecord);

    RecordType type{};
    u16 subType = 0;

    void Fields(auto& io) { io(type, subType); }
};

struct C2SQueryPlayerMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::QueryPlayer);

    // The id and the name are both transferred in each query, even if only one is filled in.
    QueryPlayerType queryKey{};  ///< Echoed by the answer.
    u32 playerID = 0;
    std::string name;

    void Fields(auto& io) { io(queryKey, playerID, name); }
};

/// Asks whether a player is online.
struct C2SPlayerGameSatusMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::PlayerGameSatus);

    u32 playerID = 0;

    void Fields(auto& io) { io(playerID); }
};

struct S2CSyncChatMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::SyncChat);

    StChatData data;

    void Fields(auto& io) { io(data); }
};

/// New mail is waiting.
struct S2CMailNoticeMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::MailNotice);
};

struct S2CAddMailMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::AddMail);

    std::vector<StMailData> mails;

    // This count is a `u16`, unlike the `u8` of the other lists here, so more than 255 mails fit
    // in one message.
    void Fields(auto& io) { io(Counted<u16>(mails)); }
};

struct S2CUpdateMailMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateMail);

    u32 mailID = 0;
    MailOperateType oprType{};  ///< `DeleteMail` removes it; anything else sets its flag.
    // Transferred for a deletion too, where it has no effect.
    u8 mailFlag = 0;            ///< `MailFlag` bits.

    void Fields(auto& io) { io(mailID, oprType, mailFlag); }
};

struct S2CSyncMallListMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::SyncMallList);

    u16 mallID = 0;
    std::vector<StMallGoods> goods;

    void Fields(auto& io) { io(mallID, Counted<u8>(goods)); }
};

struct S2CMallBuyMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::MallBuy);

    u16 goodsID = 0;
    // Assign it, do not add it: after buying 3 and then 2, the second message says 5.
    u16 count = 0;  ///< The total bought, not the amount of this purchase.

    void Fields(auto& io) { io(goodsID, count); }
};

struct S2CRankListMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::RankList);

    // A `switch` over the named enumerators alone misses that value, so it needs a case of its
    // own.
    RankListArea area{};  ///< 5, beyond the named areas, is the faction war.
    RankListType type{};
    std::vector<StRankListData> rankList;

    void Fields(auto& io) { io(area, type, Counted<u8>(rankList)); }
};

/// The role's own place.
struct S2CRankListIndexMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::RankListIndex);

    RankListArea area{};
    RankListType type{};
    // Signed for the sake of -1. Test for that before showing a place as `index + 1`: 0 gives
    // first place, but -1 would give place 0.
    i32 index = 0;  ///< From 0; -1 when not ranked.
    // Present even when `index` is -1, so check the index before using it.
    StRankListData rankData;

    void Fields(auto& io) { io(area, type, index, rankData); }
};

struct S2CQueryRecordMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::QueryRecord);

    RecordType type{};
    u16 subType = 0;
    std::vector<StRecordData> records;

    void Fields(auto& io) { io(type, subType, Counted<u8>(records)); }
};

// Adds a single entry to the log that `type` and `subType` select, the same pair by which
// `S2CQueryRecordMsg` delivers a whole list.
struct S2CAddRecordMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::AddRecord);

    RecordType type{};
    u16 subType = 0;
    StRecordData record;

    void Fields(auto& io) { io(type, subType, record); }
};

struct S2CQueryPlayerMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::QueryPlayer);

    QueryPlayerType queryKey{};
    StDisplayPlayer data;

    void Fields(auto& io) { io(queryKey, data); }
};

struct S2CPlayerGameSatusMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::PlayerGameSatus);

    // Repeats the id from the request, so answers about several players can be told apart.
    u32 playerID = 0;
    bool online = false;

    void Fields(auto& io) { io(playerID, online); }
};

}  // namespace ombrix
