/*
 * Carries the quiz, the challenge lists, the tournament with its bets, and the results and notices
 * of wars and scenes. Requests about matches name a scene rule type, and where one pair is meant
 * also its `groupID`; not every reply repeats them, so the receiver may have to remember what it
 * asked for. The quiz runs from a question through an answer and its result to a final rank, with
 * the ranking in a message of its own.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/net/protocol.h"
#include "game/net/records/common_records.h"
#include "game/net/records/contest_records.h"
#include "game/types/battle_enums.h"

// Main protocol `Player`: the quiz, challenge lists, the tournament, wars and scene notices.
namespace ombrix {

// Sends the answer without a question id, so it can only be taken for the question that is current
// when it arrives.
struct C2SAnswerQuestionMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::AnswerQuestion);

    u8 result = 0;

    void Fields(auto& io) { io(result); }
};

struct C2SMatchPlanDataMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::MatchPlanData);

    SceneRuleType ruleType{};

    void Fields(auto& io) { io(ruleType); }
};

struct C2SMatchBattleRecordMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::MatchBattleRecord);

    SceneRuleType ruleType{};
    u8 groupID = 0;

    void Fields(auto& io) { io(ruleType, groupID); }
};

// Tiers start at 1 because 0 stands for no bet in `S2CUpdateBetOnMsg`.
struct C2SBetOnMsg {
    static constexpr u16 kKey = KeyOf(C2SPlayerMsg::BetOn);

    SceneRuleType ruleType{};
    u8 groupID = 0;
    bool left = false;  ///< On the first player of the pair.
    u8 betType = 0;     ///< The tier, from 1.

    void Fields(auto& io) { io(ruleType, groupID, left, betType); }
};

// Mixes a moment with a length of time: the moment of rebirth is the sum of both. A `deadTime` of
// 1000 and a `rebirthTime` of 30 give 1030.
struct S2CDeadTimeMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::DeadTime);

    u32 deadTime = 0;
    u32 rebirthTime = 0;  ///< Seconds after `deadTime`.

    void Fields(auto& io) { io(deadTime, rebirthTime); }
};

struct S2CPassWaveMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::PassWave);

    bool passFlag = false;

    void Fields(auto& io) { io(passFlag); }
};

struct S2CLeaveTroopsTimeMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::LeaveTroopsTime);

    u32 time = 0;

    void Fields(auto& io) { io(time); }
};

/// The time limit of a scene rule.
struct S2CSceneRuleTimeoutMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::SceneRuleTimeout);

    SceneRuleType ruleType{};
    u16 ruleIndex = 0;
    u32 time = 0;

    void Fields(auto& io) { io(ruleType, ruleIndex, time); }
};

// Holds two pairs of score and rank, first the role's own and then its guild's.
struct S2CCityBattleEndMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::CityBattleEnd);

    u16 score = 0;
    u8 rankIdx = 0;
    u16 troopsScore = 0;
    u8 troopsRankIdx = 0;
    std::string kingName;

    void Fields(auto& io) { io(score, rankIdx, troopsScore, troopsRankIdx, kingName); }
};

/// The current quiz question.
struct S2CSyncQuestionsMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::SyncQuestions);

    u16 questionID = 0;
    // A moment, not a length of time, so a message that arrives late leaves less time to answer
    // but does not move the end.
    u32 endTime = 0;
    u8 index = 0;

    void Fields(auto& io) { io(questionID, endTime, index); }
};

// Holds the role's answer beside the right one instead of a flag, so the receiver compares them: 2
// and 2 is right, while 2 and 3 is wrong and also shows which answer was right.
struct S2CAnswerResultMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::AnswerResult);

    u8 selfResult = 0;
    u8 rightResult = 0;

    void Fields(auto& io) { io(selfResult, rightResult); }
};

struct S2CAnswerEndMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::AnswerEnd);

    u8 rank = 0;
    u16 score = 0;

    void Fields(auto& io) { io(rank, score); }
};

struct S2CSyncAnswerRankMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::SyncAnswerRank);

    std::vector<StAnswerRankData> datas;
    u8 selfRank = 0;
    u16 selfScore = 0;

    // The count is a u16 here, while the other lists of this family use a u8. Changing the width
    // on one end only would shift everything read after it. The role's own rank and score follow
    // the list, so they are there even when the role is not among the entries.
    void Fields(auto& io) { io(Counted<u16>(datas), selfRank, selfScore); }
};

/// How long a gathering takes.
struct S2CGatherMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::Gather);

    u32 time = 0;

    void Fields(auto& io) { io(time); }
};

/// Replaces the challenge list of a contest.
struct S2CSyncDefiers {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::SyncDefiers);

    // Tells which contest the list belongs to, as one record serves several.
    SceneRuleType type{};
    std::vector<StDefier> datas;

    void Fields(auto& io) { io(type, Counted<u8>(datas)); }
};

struct S2CCloudNineResultMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::CloudNineResult);

    StDefier data;

    void Fields(auto& io) { io(data); }
};

// The level and the flag hold once for the whole plan; the list carries the rest.
struct S2CMatchPlanDataMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::MatchPlanData);

    SceneRuleType ruleType{};
    u8 matchLevelType = 0;
    bool inTheRace = false;
    std::vector<StMatchPlanData> datas;

    void Fields(auto& io) { io(ruleType, matchLevelType, inTheRace, Counted<u8>(datas)); }
};

// Repeats neither the rule type nor the group of `C2SMatchBattleRecordMsg`, so the code that asked
// has to remember which pair the records belong to.
struct S2CMatchBattleRecordMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::MatchBattleRecord);

    std::vector<StBattleRecord> datas;

    void Fields(auto& io) { io(Counted<u8>(datas)); }
};

struct S2CXianMoCampScoreMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::XianMoCampScore);

    u32 xScore = 0;  ///< The immortals'.
    u32 mScore = 0;  ///< The demons'.

    void Fields(auto& io) { io(xScore, mScore); }
};

/// One fight of the faction war.
struct S2CAddXianMoRecordDataMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::AddXianMoRecordData);

    std::string attackerName;
    // A bool can name just two sides, and the target's is not sent.
    bool camp = false;  ///< The attacker's.
    std::string targetName;
    bool isEnd = false;  ///< It ended a winning streak.
    u8 winCount = 0;     ///< The length of the streak.
    u32 score = 0;

    void Fields(auto& io) { io(attackerName, camp, targetName, isEnd, winCount, score); }
};

/// How the role's guild did in the guild war.
struct S2CTroopsBattleResultMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::TroopsBattleResult);

    std::string troopsName;
    // Goes with the guild's name, so that guilds of the same name on different servers can be told
    // apart.
    u32 serverID = 0;
    u8 rankIdx = 0;

    void Fields(auto& io) { io(troopsName, serverID, rankIdx); }
};

struct S2CLastTroopsBattleWinerMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::LastTroopsBattleWiner);

    std::string troopsName;
    u32 serverID = 0;
    std::string name;  ///< The guild's leader.

    void Fields(auto& io) { io(troopsName, serverID, name); }
};

/// When the tournament's next round starts.
struct S2CXianDaoHuiNextTimeMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::XianDaoHuiNextTime);

    u32 time = 0;

    void Fields(auto& io) { io(time); }
};

// Changes the bet on one pair, and like the records reply names no scene rule. A `groupID` of 3
// with `oneCamp` true and `betType` 2 is a bet of tier 2 on the first player of pair 3; with
// `betType` 0 the side means nothing.
struct S2CUpdateBetOnMsg {
    static constexpr u16 kKey = KeyOf(S2CPlayerMsg::UpdateBetOn);

    u8 groupID = 0;
    bool oneCamp = false;  ///< On the first player of the pair.
    u8 betType = 0;        ///< The tier; 0 for no bet.

    void Fields(auto& io) { io(groupID, oneCamp, betType); }
};

}  // namespace ombrix
