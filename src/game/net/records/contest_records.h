#pragma once

#include "engine/core/fields.h"
#include "game/net/records/common_records.h"
#include "game/types/player_enums.h"

// Escorts, the quiz, tournaments, tribulations, expeditions and the city war.
namespace ombrix {

/// A cart on the road.
struct StEscortData {
    u32 playerID = 0;
    std::string name;
    std::string troopName;
    SexType sex{};
    JobType job{};
    u8 type = 0;  ///< The kind of cart.
    u32 fightPower = 0;
    u32 endTime = 0;
    bool beLooting = false;  ///< It is under attack now.
    std::vector<u32> lootPlayerIDs;

    u8 beLootCount() const { return static_cast<u8>(lootPlayerIDs.size()); }

    void Fields(auto& io) {
        io(playerID, name, troopName, sex, job, type, fightPower, endTime, beLooting, Counted<u8>(lootPlayerIDs));
    }
};

/// One attempt to loot the role's cart.
struct StEscortInfoData {
    std::string name;  ///< The attacker's.
    bool resistSuccessfully = false;

    void Fields(auto& io) { io(name, resistSuccessfully); }
};

/// An entry of the quiz ranking.
struct StAnswerRankData {
    std::string name;
    u16 score = 0;

    void Fields(auto& io) { io(name, score); }
};

/// One pair of a tournament plan.
struct StMatchPlanData {
    u8 groupID = 0;
    StPlayerHeadData onePlayer;
    StPlayerHeadData twoPlayer;
    bool hasBattle = false;  ///< The pair has fought.
    bool oneWin = false;
    bool oneCamp = false;  ///< The role's bet is on the first player.
    u8 betType = 0;        ///< The tier of that bet; 0 for none.

    void Fields(auto& io) { io(groupID, onePlayer, twoPlayer, hasBattle, oneWin, oneCamp, betType); }
};

/// One tournament battle.
struct StBattleRecord {
    std::string leftName;
    u32 leftServerID = 0;
    std::string rightName;
    u32 rightServerID = 0;
    bool isLeft = false;  ///< The left player won.

    void Fields(auto& io) { io(leftName, leftServerID, rightName, rightServerID, isLeft); }
};

/// Who cleared a tribulation stage first, and who in the fewest rounds.
struct StBaShiYiNanRecord {
    std::vector<std::string> names;  ///< The first party.
    u8 rounds = 0;
    u32 fristTime = 0;
    std::vector<std::string> timeNames;  ///< The fastest party.
    u8 timeRounds = 0;
    u32 time = 0;

    void Fields(auto& io) { io(Counted<u8>(names), rounds, fristTime, Counted<u8>(timeNames), timeRounds, time); }
};

/// An assist unit of an expedition enemy.
struct StAssistHeadData {
    u16 templateID = 0;
    u16 level = 0;
    u8 hp = 0;  ///< Percent.

    void Fields(auto& io) { io(templateID, level, hp); }
};

/// One attack on a city.
struct StCrossBattleRecord {
    u8 camp = 0;  ///< The attackers'.
    std::vector<std::string> attackerName;
    u8 rounds = 0;
    u64 damage = 0;
    u32 time = 0;

    void Fields(auto& io) { io(camp, Counted<u8>(attackerName), rounds, damage, time); }
};

/// The short state of one city.
struct StCrossBattleCityInfo {
    u8 number = 0;
    u8 hp = 0;    ///< Percent.
    u8 camp = 0;  ///< The owner.

    void Fields(auto& io) { io(number, hp, camp); }
};

/// One camp's score.
struct StCampScore {
    u8 camp = 0;
    u16 score = 0;

    void Fields(auto& io) { io(camp, score); }
};

}  // namespace ombrix
