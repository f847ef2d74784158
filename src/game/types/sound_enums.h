#pragma once

#include "host/base/enum.h"

// Music, effects and voices.
namespace ombrix {
// clang-format off

OMBRIX_ENUM(SoundGroup, i32, Common, Bgm, UI, Skill, NPC, Attack);

/// A member's name is part of its resource name.
OMBRIX_ENUM(SoundType, i32,
    Login = 0,
    PassLevel = 1,
    Battle1 = 2,
    Battle2 = 3,
    Battle3 = 4,
    BgmMax = 5,
    Skill = 100,
    SkillMax = 101,
    ButtonClick = 200,
    UpgradeStage = 201,
    LevelUp = 202,
    PetRunAway = 203,
    Answer = 204,
    BaShiYiNan = 205,
    ChangeName = 206,
    Charge = 207,
    Escort = 208,
    Fashion = 209,
    FunctionOpen = 210,
    GodWeapon = 211,
    Intensify = 212,
    Mall = 213,
    Marriage = 214,
    Pet = 215,
    TeamCopymap = 216,
    Tower = 217,
    Treasure = 218,
    YuanZheng = 219,
    BaiLong = 220,
    ErLangShen = 221,
    HongHaiEr = 222,
    HuaShenJun = 223,
    HuaYao = 224,
    JiGong = 225,
    JuLingShen = 226,
    KongQueMingWang = 227,
    LingHou = 228,
    LiuErMiHou = 229,
    LongNv = 230,
    MengQuan = 231,
    NeZha = 232,
    NiuMoWang = 233,
    QiTianDaSheng = 234,
    ShaSeng = 235,
    SunXiaoSheng = 236,
    TaiGuMoShen = 237,
    TangSeng = 238,
    TuoTaTianWang = 239,
    YuMeiRen = 240,
    ZhuBaJie = 241,
    ShenNv = 242,
    XianLv = 243,
    TianShen0 = 244,
    TianShen1 = 245,
    LingTong = 246,
    Player0 = 247,
    Player1 = 248,
    UIMax = 249);

// clang-format on
}  // namespace ombrix
