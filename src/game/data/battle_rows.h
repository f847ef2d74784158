#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/datacfg/data_config.h"
#include "engine/datacfg/key_part.h"
#include "game/types/battle_enums.h"
#include "game/types/item_enums.h"
#include "game/types/player_enums.h"

// Rows of skills, monsters and scenes. Cells that hold lists stay text here; derived_rows.h has them parsed.
namespace ombrix {

/// The definition of a skill.
struct DCSkill : DataConfig<u16, DCSkill> {
    u16 id = 0;
    SkillType skillType{};
    std::string name;
    EquipQuality quality{};
    JobType needJob{};
    std::string needNumerical;
    u16 nextId = 0;
    u8 showType = 0;
    std::string numericalType;  // names the growth value that it belongs to
    std::string attributes;
    bool passive = false;
    bool showPassive = false;
    bool bless = false;
    bool isAdjustDir = false;  // the effect turns round for casters of team 0
    bool isRemote = false;     // cast from where the attacker stands
    u8 triggerType = 0;
    u16 triggerOdds = 0;
    u16 shakeOdds = 0;
    TargetLockType lockType{};
    u8 action = 0;
    std::string affects;
    u32 interval = 0;
    u8 maxTarget = 0;
    u8 effectType = 0;  // 1 plays the start effect on every target
    std::string startEffect;
    std::string flyEffect;
    std::string endEffect;
    u16 eventTime = 0;  // milliseconds to the hit; 0 stands for 300
    u16 totalTime = 0;  // milliseconds
    std::string soundRes;
    std::string icon;
    std::string desc;  // {0} and {1} are filled from the level's row

    OMBRIX_FIELDS(id, skillType, name, quality, needJob, needNumerical, nextId, showType, numericalType, attributes,
                  passive, showPassive, bless, isAdjustDir, isRemote, triggerType, triggerOdds, shakeOdds, lockType,
                  action, affects, interval, maxTarget, effectType, startEffect, flyEffect, endEffect, eventTime,
                  totalTime, soundRes, icon, desc)

    Key GetKey() const { return id; }
};

/// One level of a skill.
struct DCSkillUpgrade : DataConfig<u32, DCSkillUpgrade> {
    u16 id = 0;
    u16 level = 0;
    std::string needNumerical;
    std::string needMaterials;
    std::string attributes;
    std::string affects;
    u32 interval = 0;
    u8 maxTarget = 0;
    u16 triggerOdds = 0;
    u32 fightPower = 0;
    std::string desc;  // the level's values, separated by ';'

    OMBRIX_FIELDS(id, level, needNumerical, needMaterials, attributes, affects, interval, maxTarget, triggerOdds,
                  fightPower, desc)

    static Key KeyOf(Key16 id, Key16 level) { return JoinKey<Key>(id, level); }
    Key GetKey() const { return KeyOf(id, level); }
};

/// The definition of a buff.
struct DCBuff : DataConfig<u16, DCBuff> {
    u16 id = 0;
    std::string name;
    u8 mutexType = 0;
    u8 mutexLevel = 0;
    u32 interval = 0;  // milliseconds per application
    u8 count = 0;      // applications
    bool overlap = false;
    u8 lockType = 0;
    std::string affects;
    u32 maxAffect = 0;
    bool trigger = false;
    std::string effectRes;
    std::string desc;
    u8 showType = 0;
    std::string iconRes;
    bool isShow = false;

    OMBRIX_FIELDS(id, name, mutexType, mutexLevel, interval, count, overlap, lockType, affects, maxAffect, trigger,
                  effectRes, desc, showType, iconRes, isShow)

    Key GetKey() const { return id; }
};

/// A monster, pet, companion, gatherable object or non-player character.
struct DCMonster : DataConfig<u16, DCMonster> {
    u16 id = 0;
    MonsterType type{};
    u8 subtype = 0;  // a pet's kind
    std::string name;
    u16 level = 0;            // a companion's quality too
    u32 rebirthInterval = 0;  // for a sky god, the monster id of its sacred beast
    std::string skills;
    std::string materials;  // the items that activate a companion
    std::string drops;
    std::string showDrops;
    std::string shape;
    std::string icon;
    std::string attributes;
    std::string triggers;
    u32 speakOdds = 0;
    std::string speakInterval;
    std::string speakContent;
    std::string broadcast;
    u32 gatherTime = 0;
    i16 scale = 0;  // 0 leaves the model unscaled
    u16 headPosy = 0;
    std::string portraitRes;
    std::string desc;
    bool sign = false;  // marked pets show an emblem; marked assist units sort last
    u16 sortId = 0;

    OMBRIX_FIELDS(id, type, subtype, name, level, rebirthInterval, skills, materials, drops, showDrops, shape, icon,
                  attributes, triggers, speakOdds, speakInterval, speakContent, broadcast, gatherTime, scale, headPosy,
                  portraitRes, desc, sign, sortId)

    Key GetKey() const { return id; }
};

/// A fixed group of opponents.
struct DCBattleGroup : DataConfig<u32, DCBattleGroup> {
    u16 id = 0;
    BattleGroupType type{};
    std::string monsters;
    std::string attributesList;
    std::string commomAttributes;
    u16 showMonster = 0;  // stands for the group
    u32 fightPower = 0;
    std::string shield;

    OMBRIX_FIELDS(id, type, monsters, attributesList, commomAttributes, showMonster, fightPower, shield)

    static Key KeyOf(Key16 id, Key8 type) { return JoinKey<Key>(id, type); }
    Key GetKey() const { return KeyOf(id, type); }
};

/// A scene: the field, a stage, a dungeon, a boss or an event.
struct DCSceneRule : DataConfig<u32, DCSceneRule> {
    SceneRuleType type{};
    u16 index = 0;
    std::string name;
    u16 chapter = 0;
    u16 section = 0;
    u16 terrainId = 0;
    u32 referRule = 0;
    bool copymap = false;  // an instance
    bool cross = false;
    std::string crossCondition;
    std::string needNumerical;
    std::string enterMaterials;
    std::string rapidMaterials;  // the cost of a quick clear
    std::string limitServerTime;
    std::string limitTime;  // a time-window rule of when it is open
    u16 limitEnterCount = 0;
    u16 freeEnterCount = 0;
    u16 limitPlayerCount = 0;
    u8 refreshType = 0;
    u8 waveMinCount = 0;
    u8 waveMaxCount = 0;
    u32 waveInterval = 0;  // milliseconds between monster refreshes
    u16 showMonster = 0;   // stands for the scene
    std::string monsters;
    std::string monsterAttrs;
    std::string limitDropsTime;
    std::string limitDrops;
    std::string rapidIncomes;
    std::string showDrops;
    u8 passWaveCount = 0;
    u8 passLimitRound = 0;
    u8 passWaitRound = 0;     // rounds before a stage battle may be skipped
    std::string passIncomes;  // the first-clear reward
    std::string hourIncomes;
    std::string desc;
    std::string speakContent;

    OMBRIX_FIELDS(type, index, name, chapter, section, terrainId, referRule, copymap, cross, crossCondition,
                  needNumerical, enterMaterials, rapidMaterials, limitServerTime, limitTime, limitEnterCount,
                  freeEnterCount, limitPlayerCount, refreshType, waveMinCount, waveMaxCount, waveInterval, showMonster,
                  monsters, monsterAttrs, limitDropsTime, limitDrops, rapidIncomes, showDrops, passWaveCount,
                  passLimitRound, passWaitRound, passIncomes, hourIncomes, desc, speakContent)

    static Key KeyOf(Key8 type, Key16 index) { return JoinKey<Key>(type, index); }
    Key GetKey() const { return KeyOf(type, index); }
};

}  // namespace ombrix
