#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/types/player_records.h"

// Tournaments, wars, escorts and the quiz. Times are Unix seconds.
namespace ombrix {

struct ConfigCapital;

/// An opponent offered in a ranked scene.
struct DefierData {
    u32 playerID = 0;  // with the top bit set, a row of the battle-group table
    std::string name;
    JobType job = JobType::Max;
    SexType sex = SexType::Max;
    u32 fightPower = 0;
    u32 serverID = 0;
    u16 mountShow = 0;
    u16 wingShow = 0;
    u16 godWeaponShow = 0;
    u16 fashionShow = 0;
    u16 titleID = 0;
    u32 xianweiLevel = 0;
    u32 value = 0;    // the rank or score in that scene
    u32 extraID = 0;  // the monster that stands for a battle group
};

/// One pairing in the tournament's bracket.
struct MatchPlanData {
    u8 groupID = 0;
    PlayerHeadData onePlayer;
    PlayerHeadData twoPlayer;
    bool hasBattle = false;
    bool oneWin = false;
    bool oneCamp = false;
    u8 betType = 0;
};

/// One tournament battle.
struct BattleRecord {
    std::string leftName;
    u32 leftServerID = 0;
    std::string rightName;
    u32 rightServerID = 0;
    bool isLeft = false;  // the left side won
};

/// One fight of the faction war.
struct XianMoFightRecord {
    std::string attackerName;
    std::string targetName;
    bool camp = false;   // the attacker's side
    bool isEnd = false;  // the fight ended a winning streak
    u8 winCount = 0;
    u32 score = 0;
};

/// The winner of the last guild war.
struct LastTroopsBattleWinerData {
    std::string troopsName;
    u32 serverID = 0;
    std::string name;
};

/// The outcome of a cross-server boss fight.
struct CrossBossResultData {
    std::string troopsName;
    std::string name;
    JobType job = JobType::Max;
    SexType sex = SexType::Max;
    std::vector<std::shared_ptr<const ConfigCapital>> rankRewards;  // empty without a damage-rank mail
    std::vector<std::shared_ptr<const ConfigCapital>> rewards;
};

/// One city on the map of the cross-server war.
struct CrossBattleCityInfo {
    u8 number = 0;
    u8 hp = 0;    // in percent
    u8 camp = 0;  // 0 while nobody holds it
};

/// One attack on a city.
struct CrossBattleRecordData {
    u8 camp = 0;
    u8 count = 0;
    std::vector<std::string> attackerName;
    u8 rounds = 0;
    u64 damage = 0;
    u32 time = 0;
};

/// One city in detail.
struct CrossBattleCityData {
    u8 index = 0;
    u8 camp = 0;  // 0 while nobody holds it
    std::vector<PlayerHeadData> owerDatas;
    std::vector<CrossBattleRecordData> records;
    u64 curHp = 0;
    u64 maxHp = 0;
};

struct CampScore {
    u32 camp = 0;
    u16 score = 0;
};

/// One escort that is under way.
struct EscortData {
    u32 playerID = 0;
    std::string playerName;
    std::string troopsName;
    SexType sex = SexType::Max;
    JobType job = JobType::None;
    u8 type = 0;  // the grade
    u32 beLootCount = 0;
    u32 fightPower = 0;
    u32 endTime = 0;
    std::vector<u32> lootPlayerIDs;
};

/// One attempt to rob the player's escort.
struct EscortInfoData {
    std::string name;
    bool resistSuccessfully = false;
};

/// The outcome of the player's escort.
struct EscortCompleteData {
    u32 beLootCount = 0;
    bool isDouble = false;
    std::vector<EscortInfoData> infoList;
};

/// The quiz question on show.
struct AnswerData {
    u8 index = 0;
    u16 questionID = 0;
    u32 endTime = 0;
    u32 selfResult = 0;
    u32 rightResult = 0;
};

struct AnswerRankData {
    std::string name;
    u16 score = 0;
};

/// The player's standing in the quiz, and the ranking.
struct AnswerScoreData {
    u32 rankIdx = 0;
    u32 score = 0;
    std::vector<AnswerRankData> rankList;
};

}  // namespace ombrix
