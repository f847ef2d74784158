#pragma once

#include "host/base/enum.h"

// Scenes, the units in them and their battles.
namespace ombrix {
// clang-format off

/// The rules that a scene is played by. `Max` is no rule.
OMBRIX_ENUM(SceneRuleType, u8,
    Normal = 0,
    PassLevel = 1,
    PassBossLevel = 2,
    Arena = 3,
    MaterialCopymap = 4,
    PersonalBoss = 5,
    AllPeopleBoss = 6,
    FieldBoss = 7,
    ExtremeBoss = 8,
    TreasureMap = 9,
    LingLongPagodas = 10,
    YongChuangTianTing = 11,
    XiangYaoChuMo = 12,
    XingXiuHuanJing = 13,
    BaShiYiNan = 14,
    XiYouYuanZheng = 15,
    XianShanXunBao = 16,
    CrossTeamCopymap = 17,
    CrossBoss = 18,
    WangZheZhengBa = 19,
    CrossZhengBa = 20,
    CloudNine = 21,
    SenLuoDian = 22,
    EscortLoot = 23,
    EscortRevenge = 24,
    FomalhautTask = 25,
    TroopsCopymap = 26,
    ChiYanMoCopymap = 27,
    JinChiDaPengCopymap = 28,
    TroopsBoss = 29,
    CaptureThePet = 30,
    TroopsMap = 31,
    GuardingCloud = 32,
    XianDaoHui = 33,
    TroopsBattle = 34,
    XianMoDaZhan = 35,
    BattleRecord = 200,
    Max = 201);

/// A facing as the server and the tables number it; the engine's own numbering starts at `None`.
OMBRIX_ENUM(DirectionType, u8, Up, RightUp, Right, RightDown, Down, LeftDown, Left, LeftUp, None);

OMBRIX_ENUM(BattleUnitType, u8, None, Player, Pet, XuanNv, SoulBoy, XianLv, TianShen, ShengShou, XingJun, Monster,
    Robot);

/// The kind of a row in the monster table, which holds the companions too.
OMBRIX_ENUM(MonsterType, u8,
    None = 0,
    Elite = 1,
    Boss = 2,
    NPC = 3,
    Robot = 4,
    Gather = 5,
    City = 6,
    Pet = 10,
    XianLv = 11,
    XuanNv = 12,
    SoulBoy = 13,
    TianShen = 14,
    ShengShou = 15,
    XingJun = 16,
    JianLing = 17,
    TroopsBattle = 30,
    CloudNine = 31,
    TroopsStation = 32,
    Fomalhaut = 33,
    Max = 34);

/// A member's name is its folder under "Models/".
OMBRIX_ENUM(ModelType, u8, Characters, Attackers, Mounts, Wings, Weapons, Spirits, Apertures, Max);

/// A member's name is that of the clip and of the animator state that play it.
OMBRIX_ENUM(ActionType, u8, Stand, Move, Attack, Dead, BeAttack, Show, Mount, Max);

/// Whether the player of an `UpdateScenePlayer` event came or left.
OMBRIX_ENUM(UpdateScenePlayerType, i32, Add, Remove);

OMBRIX_ENUM(BattleTeamType, u8, Left, Right);

/// The kind of a row in the battle-group table.
OMBRIX_ENUM(BattleGroupType, u8, Normal, Arena);

OMBRIX_ENUM(BattleResultType, u8, None, Win, Failure, RoundsOut, ScenenRuleTimeOut, PlayerQuit);

/// What comes with a hit, beside its plain damage.
OMBRIX_ENUM(AttachEffectType, u8,
    None = 0,
    Crit = 1,
    ImmortalSoul = 2,
    SoulBlow = 3,
    Evasion = 4,
    SunderArmor = 5,
    DoubleHit = 6,
    Toxicosis = 7,
    Dizziness = 8,
    Bleed = 9,
    Disorder = 10,
    FlameStrike = 11,
    ToProtect = 12,
    DieDoubleHit = 13,
    TheShock = 14,
    SuckBlood = 15,
    RestoreHP = 16,
    Revive = 17,
    Purification = 18,
    Venenation = 19,
    Revenge = 20,
    AddHit = 21,
    Skill = 22,
    AvoidInjury = 23,
    AClick = 24,
    Attr = 25,
    AttrReduce = 26,
    ImmuneDamage = 27,
    StrikeBack = 28,
    DamageToShield = 29,
    ReviveDisabled = 30,
    SkillAffectReduce = 31,
    Substitute = 32,
    Seal = 33,
    Rage = 34,
    JinGangBuHuai = 35);

OMBRIX_ENUM(SkillType, u8, None, Player, AdvanceSkill, AssistPassive, AssistSkill, MingGeAttrSkill, TianShenSkill,
    TianShenTopSkill, Max);

/// What one effect of a skill does.
OMBRIX_ENUM(SkillAffectType, u8, None = 0, Damage = 1, Buff = 2, Skill = 3, Bleed = 15, AvoidInjury = 16, AClick = 17,
    ToProtect = 18, Max = 19);

/// What one effect of a buff does.
OMBRIX_ENUM(BuffAffectType, u8, None, Attribute, Distance, CD, Invincible, Dizziness, Shape, Seal, Rage, Venenation,
    SuckBlood, Max);

/// Whom a skill or a buff is aimed at.
OMBRIX_ENUM(TargetLockType, u8, None, OurCamp, Hostile, SelfPlayer, HostilePlayer, Self);

OMBRIX_ENUM(DropType, u8, None, FirstPass);

/// The contest that matchmaking is asked for.
OMBRIX_ENUM(CrossMatchType, u8, None, XianMoDaZhan);

OMBRIX_ENUM(MatchStatus, u8, None, MatchStart, CancelMatch, Failed, OutTime);

/// What happened to the escort of an `EscortEvent` event.
OMBRIX_ENUM(EscortEventType, i32, SyncEscort, UpdateEscort, AddEscort, RemoveEscort);

// clang-format on
}  // namespace ombrix
