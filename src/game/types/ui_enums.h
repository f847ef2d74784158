#pragma once

#include "host/base/enum.h"

// What panels are opened with, and how texts are styled.
namespace ombrix {
// clang-format off

/// The folder under "UI/" that a template is in.
OMBRIX_ENUM(UIPrefabType, i32, Common, Component, Item, Panel);

/// What stands between an attribute's name and its value.
OMBRIX_ENUM(AttrSignType, i32, Plus, Colon);

/// What the tips panel describes.
OMBRIX_ENUM(TipsType, i32, ItemTips, SkillTips, NumericalTips, BeastSkillTips, MAX);

/// The card that the reminder panel shows.
OMBRIX_ENUM(ReminderType, i32, OneButton, TwoButton, BaptizaTips, MapReminderTips, DescribeTips, TreasureProbability,
    GuardLingXiao, SceneFightBuff, YuanZhengReminder, MingGeAttr, PetChangeName);

/// A confirmation that the player can switch off.
OMBRIX_ENUM(IsTipsType, u32,
    None = 0,
    Baptize = 1,
    HighBaptize = 2,
    PetBaptize = 3,
    PetHighBaptize = 4,
    TianShenJiangLin = 5,
    ShenShouJiangLin = 6,
    XingJunLinShi = 7,
    SummonSoulBoy = 8,
    Treasure = 9,
    GodEquipTreasure = 10,
    TotemTreasure = 11,
    AwakenTreasure = 12,
    ZhanWenNingJu = 13,
    FaBaoTreasure = 14,
    ActivationTreasure = 15,
    ResolveYuHunItem = 16,
    ResolveMingGeItem = 17);

/// The event whose rewards are previewed.
OMBRIX_ENUM(RewardPreviewType, i32, TroopsBoss, CrossBoss, TroopsWar, XianMoFight);

/// The page of the boss dialog: reminders, the kill record or the damage ranking.
OMBRIX_ENUM(BossPromptType, i32, BossPrompt, SkillRecord, DamageRecord);

/// Whether a tournament fight is opened for its records or for a bet.
OMBRIX_ENUM(RecodBetOnType, i32, Recod, BetOn);

/// Why another player's escort is attacked.
OMBRIX_ENUM(EscortFightType, i32, Loot, Revenge);

/// The tournament that a bracket page shows.
OMBRIX_ENUM(AthleticsType, i32, XianDaoHui, CrossBeherrscher);

/// The key of a place that an unlocked feature's icon flies to. None has a name yet.
enum class FunctionOpenFlyType : i32 {};

// clang-format on
}  // namespace ombrix
