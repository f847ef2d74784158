#pragma once

#include <string>
#include <string_view>

#include "game/data/data_config_factory.h"
#include "game/data/derived_rows.h"

namespace ombrix {

/// The derived rows, under the keys of their base rows. Each is built when first asked for and kept.
///
/// A lookup gives null when there is no base row. It throws, and keeps nothing, when a cell is malformed; the packer
/// refuses such cells. Main thread only, apart from Load.
class DataConfigExtraFactory {
public:
    /// Connects the value language to the game's tables and codes, then runs Init.
    static void Load();
    /// Forgets every derived row.
    static void Init();

    static const DCBirthEx* GetBirthEx(Key8 job);
    static const DCBuffEx* GetBuffEx(Key16 id);
    static const DCDynamicEx* GetDynamicEx(Key16 type, Key16 subtype);
    static const DCExchangeEx* GetExchangeEx(Key16 id, Key8 type);
    static const DCGuideEx* GetGuideEx(Key16 id);
    static const DCItemEx* GetItemEx(Key16 id);
    static const DCLevelUpEx* GetLevelUpEx(Key16 level);
    static const DCMallEx* GetMallEx(Key16 id);
    static const DCMallGoodsEx* GetMallGoodsEx(Key16 id);
    static const DCMonsterEx* GetMonsterEx(Key16 id);
    static const DCNumericalEx* GetNumericalEx(Key8 type, Key16 subtype, Key16 level);
    static const DCOpenFuncEx* GetOpenFuncEx(Key16 type);
    static const DCSceneRuleEx* GetSceneRuleEx(Key8 type, Key16 index);
    static const DCSkillEx* GetSkillEx(Key16 id);
    static const DCSkillUpgradeEx* GetSkillUpgradeEx(Key16 id, Key16 level);
    static const DCTaskEx* GetTaskEx(Key16 id);
    static const DCTroopsEx* GetTroopsEx(Key8 level);
    static const DCUiConfigEx* GetUiConfgEx(Key16 type, Key16 subtype);
    static const DCVipEx* GetVipEx(Key8 type, Key8 level);

    /// The text behind ref(id); empty when there is none.
    static std::string GetReferContent(u16 referID);
    /// Reads a capital's code: $money, #numerical, &module, @itemPack or a bare item id.
    /// Throws std::invalid_argument when the number is malformed or does not fit.
    static void ParseCapitalData(ConfigCapital& capital, std::string_view code);

    /// Runs a builder over a whole table at once; throws as soon as it answers false.
    template <class V>
    static bool LoadAllData(Rows<V> cfgs, auto&& func) {
        for (const V* cfg : cfgs) {
            if (!func(*cfg)) {
                throw std::runtime_error("load data config error");
            }
        }
        return true;
    }
};

}  // namespace ombrix
