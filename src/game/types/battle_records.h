#pragma once

#include <string>
#include <vector>

#include "game/types/battle_enums.h"
#include "game/types/player_records.h"
#include "host/base/ordered_map.h"

// Fights, bosses and the rooms in which teams gather for them.
namespace ombrix {

/// One combatant of a stage battle that the client computes itself.
struct BattleData {
    u8 battleUnitID = 0;
    u64 curHp = 0;
    u64 maxHp = 0;
    u8 positionID = 0;
    OrderedMap<AttributeType, u32> attrs;
    bool isAttack = false;
    std::vector<u16> skills;
};

/// A hit or a heal, shown as a floating number.
struct DamageData {
    u8 attackerUnitID = 0;
    u8 targetUnitID = 0;  // a battle slot
    i32 damage = 0;
    bool isAdd = false;
    AttachEffectType type = AttachEffectType::None;
    u8 subtype = 0;
};

/// One gain dropped by a monster.
class DropData {
public:
    DropData(u32 itemID, u32 subType, CapitalType type, u64 count, EquipQuality quality)
        : _type(type), _subType(subType), _itemID(itemID), _count(count), _quality(quality) {}

    CapitalType type() const { return _type; }
    u32 subType() const { return _subType; }
    u32 itemID() const { return _itemID; }
    u64 count() const { return _count; }
    void SetCount(u64 count) { _count = count; }
    EquipQuality quality() const { return _quality; }
    DropType dropType() const { return _dropType; }
    void SetDropType(DropType dropType) { _dropType = dropType; }

private:
    CapitalType _type;
    u32 _subType;
    u32 _itemID;
    u64 _count;
    EquipQuality _quality;
    DropType _dropType = DropType::None;
};

/// One kill in a boss's history.
struct KillerData {
    std::string name;
    u64 damage = 0;
    u32 time = 0;
};

/// One boss of a boss rule, as the server last described it. Times are Unix seconds.
struct BossData {
    u16 monsterID = 0;
    u32 battleUnitID = 0;
    u16 index = 0;  // the rule's index within its type
    u16 owerCount = 0;
    u32 owerID = 0;  // the player who owns a field boss
    std::vector<PlayerHeadData> owerDatas;
    u64 hp = 0;
    u64 maxHp = 0;
    u32 shield = 0;
    u32 shieldTime = 0;
    u32 deadTime = 0;
    u32 rebirth = 0;
    u8 attackerCount = 0;
    u8 skillCount = 0;
    u8 status = 0;  // 0 present, 1 killed; the server has further values
    std::vector<KillerData> killers;
};

/// One line of a scene's damage or score ranking.
struct DamageRankData {
    u32 rankID = 0;  // a player or a guild
    u16 index = 0;
    u32 serverID = 0;
    std::string name;
    JobType job = JobType::Max;
    SexType sex = SexType::Max;
    u64 rankValue = 0;
    u32 attach = 0;
};

/// One room in a rule's room list.
struct TeamRoomData {
    u32 roomID = 0;
    u32 serverID = 0;
    u32 playerCount = 0;
    std::string captainName;
};

struct TeamRoomPlayerData {
    u32 playerID = 0;
    JobType job = JobType::Max;
    SexType sex = SexType::Max;
    std::string name;
    u32 level = 0;
    u32 fightPower = 0;
    bool isCaptain = false;
};

/// The room that the player is in.
struct TeamRoomInfoData {
    SceneRuleType ruleType = SceneRuleType::Max;
    u16 ruleIdx = 0;
    std::vector<TeamRoomPlayerData> playerList;
};

/// The first clear and the best clear of one tribulation stage. Times are Unix seconds.
struct BaShiYiNanRecord {
    u8 fristCount = 0;
    std::vector<std::string> names;
    u8 rounds = 0;
    u32 fristTime = 0;

    u8 timeCount = 0;
    std::vector<std::string> timeNames;
    u8 timeRounds = 0;
    u32 time = 0;
};

/// A tribulation record with the key of its stage.
struct BaShiYiNanRecordData {
    SceneRuleType ruleType = SceneRuleType::Normal;
    u16 index = 0;
    BaShiYiNanRecord data;
};

}  // namespace ombrix
