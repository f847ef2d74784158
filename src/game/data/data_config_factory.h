#pragma once

#include "game/data/battle_rows.h"
#include "game/data/economy_rows.h"
#include "game/data/general_rows.h"

namespace ombrix {

/// The game's tables. Key parts take any integer or enumeration:
///
///     const DCNumerical* step = DataConfigFactory::GetNumerical(NumericalType::Level, 0, level + 1);
///     for (const DCItem* item : DataConfigFactory::GetAllItem()) ...
///
/// A lookup gives null when there is no such row, and rows are never freed. Main thread only, apart from Load.
class DataConfigFactory {
public:
    /// Splits the package and loads every table; false when any of them is missing or unreadable.
    static bool Load();

    static const DCBadWord* GetBadWord(Key16 id);
    static const DCBattleGroup* GetBattleGroup(Key16 id, Key8 type);
    static const DCBirth* GetBirth(Key8 job);
    static const DCBroadcast* GetBroadcast(Key16 type, Key16 subtype, Key16 subkey);
    static const DCBuff* GetBuff(Key16 id);
    static const DCConstant* GetConstant(Key16 type);
    static const DCDynamic* GetDynamic(Key16 type, Key16 subtype);
    static const DCExchange* GetExchange(Key16 id, Key8 type);
    static const DCFightPower* GetFightPower(Key8 type, Key8 subtype);
    static const DCGuide* GetGuide(Key16 id);
    static const DCItem* GetItem(Key16 id);
    static const DCLanguage* GetLanguage(Key32 id);
    static const DCLevelUp* GetLevelUp(Key16 level);
    static const DCMall* GetMall(Key16 id);
    static const DCMallGoods* GetMallGoods(Key16 id);
    static const DCMonster* GetMonster(Key16 id);
    static const DCNumerical* GetNumerical(Key8 type, Key16 subtype, Key16 level);
    static const DCOpenFunc* GetOpenFunc(Key16 type);
    static const DCQuestionBank* GetQuestionBank(Key16 id);
    static const DCRandomName* GetRandomName(Key16 id);
    static const DCRefer* GetRefer(Key16 id);
    static const DCSceneRule* GetSceneRule(Key8 type, Key16 index);
    static const DCSkill* GetSkill(Key16 id);
    static const DCSkillUpgrade* GetSkillUpgrade(Key16 id, Key16 level);
    static const DCTask* GetTask(Key16 id);
    static const DCTroops* GetTroops(Key8 level);
    static const DCUiConfig* GetUiConfig(Key16 type, Key16 subtype);
    static const DCVip* GetVip(Key8 type, Key8 level);

    // Whole tables, in table order; empty while not loaded.
    static Rows<DCBadWord> GetAllBadWord();
    static Rows<DCBattleGroup> GetAllBattleGroup();
    static Rows<DCBirth> GetAllBirth();
    static Rows<DCBroadcast> GetAllBroadcast();
    static Rows<DCBuff> GetAllBuff();
    static Rows<DCConstant> GetAllConstant();
    static Rows<DCDynamic> GetAllDynamic();
    static Rows<DCExchange> GetAllExchange();
    static Rows<DCFightPower> GetAllFightPower();
    static Rows<DCGuide> GetAllGuide();
    static Rows<DCItem> GetAllItem();
    static Rows<DCLanguage> GetAllLanguage();
    static Rows<DCLevelUp> GetAllLevelUp();
    static Rows<DCMall> GetAllMall();
    static Rows<DCMallGoods> GetAllMallGoods();
    static Rows<DCMonster> GetAllMonster();
    static Rows<DCNumerical> GetAllNumerical();
    static Rows<DCOpenFunc> GetAllOpenFunc();
    static Rows<DCQuestionBank> GetAllQuestionBank();
    static Rows<DCRandomName> GetAllRandomName();
    static Rows<DCRefer> GetAllRefer();
    static Rows<DCSceneRule> GetAllSceneRule();
    static Rows<DCSkill> GetAllSkill();
    static Rows<DCSkillUpgrade> GetAllSkillUpgrade();
    static Rows<DCTask> GetAllTask();
    static Rows<DCTroops> GetAllTroops();
    static Rows<DCUiConfig> GetAllUiConfig();
    static Rows<DCVip> GetAllVip();
};

}  // namespace ombrix
