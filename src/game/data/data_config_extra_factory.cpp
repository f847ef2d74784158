/*
 * Turns base rows into derived rows on demand and keeps them. A getter finds the base row through
 * DataConfigFactory and hands it, with the cache and builder of its type, to GetDataConfigEx,
 * which builds on the first request and answers from the cache afterwards. The caches are one
 * file-wide object with no lock. Load has to run before rows whose cells use references or capital
 * codes are built, since it registers the two callbacks that resolve them.
 */
#include "game/data/data_config_extra_factory.h"

#include <unordered_map>

#include "engine/datacfg/strict_number.h"
#include "game/data/derived_row_builders.h"

namespace ombrix {
namespace {

/// By base row, whose key is a u64 at most.
template <class Derived>
using Cache = std::unordered_map<u64, Derived>;

// One map per derived type, since a key is unique only within its table: buff 5 and item 5 would
// collide in a shared map.
struct Caches {
    Cache<DCBirthEx> dcBirthEx;
    Cache<DCBuffEx> dcBuffEx;
    Cache<DCDynamicEx> dcDynamicEx;
    Cache<DCExchangeEx> dcExchangeEx;
    Cache<DCGuideEx> dcGuideEx;
    Cache<DCItemEx> dcItemEx;
    Cache<DCLevelUpEx> dcLevelUpEx;
    Cache<DCMallEx> dcMallEx;
    Cache<DCMallGoodsEx> dcMallGoodsEx;
    Cache<DCMonsterEx> dcMonsterEx;
    Cache<DCNumericalEx> dcNumericalEx;
    Cache<DCOpenFuncEx> dcOpenFuncEx;
    Cache<DCSceneRuleEx> dcSceneRuleEx;
    Cache<DCSkillEx> dcSkillEx;
    Cache<DCSkillUpgradeEx> dcSkillUpgradeEx;
    Cache<DCTaskEx> dcTaskEx;
    Cache<DCTroopsEx> dcTroopsEx;
    Cache<DCUiConfigEx> dcUiConfigEx;
    Cache<DCVipEx> dcVipEx;
};

Caches caches;

// Derived is deduced from both the pool and the builder, so a getter that pairs a cache with
// another type's builder does not compile.
template <class Row, class Derived>
const Derived* GetDataConfigEx(const Row* cfg, Cache<Derived>& pool, bool (*build)(const Row&, Derived&)) {
    // Nothing is stored for a missing base row, so the same key can still succeed once its table
    // is loaded.
    if (!cfg) {
        return nullptr;
    }
    auto found = pool.find(cfg->GetKey());
    if (found == pool.end()) {
        // Built outside the pool: if the builder throws, no half-filled row stays behind and the
        // next lookup tries again.
        Derived derived;
        // The builder's answer is not looked at here. A numerical row whose attributes cell fails
        // to parse is kept and served with that field empty.
        build(*cfg, derived);
        found = pool.emplace(cfg->GetKey(), std::move(derived)).first;
    }
    // Elements of an unordered_map stay in place when it rehashes, so the pointer survives later
    // insertions and is good until Init.
    return &found->second;
}

// An unknown prefix also counts as an item and is caught later: "x12" reaches ParseStrict whole
// and throws.
CapitalType TypeOfCode(char prefix) {
    switch (prefix) {
        case '$': return CapitalType::Money;
        case '#': return CapitalType::Numerical;
        case '&': return CapitalType::Module;
        case '@': return CapitalType::ItemPack;
        default: return CapitalType::Item;
    }
}

}  // namespace

// Rows cached before this call are dropped, so later lookups parse again with the callbacks in
// place.
void DataConfigExtraFactory::Load() {
    OmbrixDataFunc::RegisterCallback(GetReferContent, ParseCapitalData);
    Init();
}

// Destroys the rows themselves: pointers handed out by the getters dangle afterwards.
void DataConfigExtraFactory::Init() {
    caches = {};
}

std::string DataConfigExtraFactory::GetReferContent(u16 referID) {
    const DCRefer* row = DataConfigFactory::GetRefer(referID);
    return row ? row->content : std::string();
}

// "$3" gives Money with subType 3, "@120" gives ItemPack with id 120 and "1001" gives Item with id
// 1001. "#300" throws, as a subType must fit in a u8.
void DataConfigExtraFactory::ParseCapitalData(ConfigCapital& capital, std::string_view code) {
    // An empty code leaves the capital as the caller set it up.
    if (code.empty()) {
        return;
    }
    capital.type = TypeOfCode(code.front());
    // A bare item id has no prefix to strip; its first character is already a digit of the number.
    const std::string_view number = capital.type == CapitalType::Item ? code : code.substr(1);
    if (capital.type == CapitalType::Item || capital.type == CapitalType::ItemPack) {
        capital.id = ParseStrict<u16>(number);
    } else {
        capital.subType = ParseStrict<u8>(number);
    }
}

const DCBirthEx* DataConfigExtraFactory::GetBirthEx(Key8 job) {
    return GetDataConfigEx(DataConfigFactory::GetBirth(job), caches.dcBirthEx, LoadDCBirthEx);
}

const DCBuffEx* DataConfigExtraFactory::GetBuffEx(Key16 id) {
    return GetDataConfigEx(DataConfigFactory::GetBuff(id), caches.dcBuffEx, LoadDCBuffEx);
}

const DCDynamicEx* DataConfigExtraFactory::GetDynamicEx(Key16 type, Key16 subtype) {
    return GetDataConfigEx(DataConfigFactory::GetDynamic(type, subtype), caches.dcDynamicEx, LoadDCDynamicEx);
}

const DCExchangeEx* DataConfigExtraFactory::GetExchangeEx(Key16 id, Key8 type) {
    return GetDataConfigEx(DataConfigFactory::GetExchange(id, type), caches.dcExchangeEx, LoadDCExchangeEx);
}

const DCGuideEx* DataConfigExtraFactory::GetGuideEx(Key16 id) {
    return GetDataConfigEx(DataConfigFactory::GetGuide(id), caches.dcGuideEx, LoadDCGuideEx);
}

const DCItemEx* DataConfigExtraFactory::GetItemEx(Key16 id) {
    return GetDataConfigEx(DataConfigFactory::GetItem(id), caches.dcItemEx, LoadDCItemEx);
}

const DCLevelUpEx* DataConfigExtraFactory::GetLevelUpEx(Key16 level) {
    return GetDataConfigEx(DataConfigFactory::GetLevelUp(level), caches.dcLevelUpEx, LoadDCLevelUpEx);
}

const DCMallEx* DataConfigExtraFactory::GetMallEx(Key16 id) {
    return GetDataConfigEx(DataConfigFactory::GetMall(id), caches.dcMallEx, LoadDCMallEx);
}

const DCMallGoodsEx* DataConfigExtraFactory::GetMallGoodsEx(Key16 id) {
    return GetDataConfigEx(DataConfigFactory::GetMallGoods(id), caches.dcMallGoodsEx, LoadDCMallGoodsEx);
}

const DCMonsterEx* DataConfigExtraFactory::GetMonsterEx(Key16 id) {
    return GetDataConfigEx(DataConfigFactory::GetMonster(id), caches.dcMonsterEx, LoadDCMonsterEx);
}

// Each level is a base row of its own, so its derived row is built and cached separately from
// those of other levels.
const DCNumericalEx* DataConfigExtraFactory::GetNumericalEx(Key8 type, Key16 subtype, Key16 level) {
    return GetDataConfigEx(DataConfigFactory::GetNumerical(type, subtype, level), caches.dcNumericalEx,
                           LoadDCNumericalEx);
}

const DCOpenFuncEx* DataConfigExtraFactory::GetOpenFuncEx(Key16 type) {
    return GetDataConfigEx(DataConfigFactory::GetOpenFunc(type), caches.dcOpenFuncEx, LoadDCOpenFuncEx);
}

const DCSceneRuleEx* DataConfigExtraFactory::GetSceneRuleEx(Key8 type, Key16 index) {
    return GetDataConfigEx(DataConfigFactory::GetSceneRule(type, index), caches.dcSceneRuleEx, LoadDCSceneRuleEx);
}

const DCSkillEx* DataConfigExtraFactory::GetSkillEx(Key16 id) {
    return GetDataConfigEx(DataConfigFactory::GetSkill(id), caches.dcSkillEx, LoadDCSkillEx);
}

const DCSkillUpgradeEx* DataConfigExtraFactory::GetSkillUpgradeEx(Key16 id, Key16 level) {
    return GetDataConfigEx(DataConfigFactory::GetSkillUpgrade(id, level), caches.dcSkillUpgradeEx,
                           LoadDCSkillUpgradeEx);
}

const DCTaskEx* DataConfigExtraFactory::GetTaskEx(Key16 id) {
    return GetDataConfigEx(DataConfigFactory::GetTask(id), caches.dcTaskEx, LoadDCTaskEx);
}

const DCTroopsEx* DataConfigExtraFactory::GetTroopsEx(Key8 level) {
    return GetDataConfigEx(DataConfigFactory::GetTroops(level), caches.dcTroopsEx, LoadDCTroopsEx);
}

const DCUiConfigEx* DataConfigExtraFactory::GetUiConfgEx(Key16 type, Key16 subtype) {
    return GetDataConfigEx(DataConfigFactory::GetUiConfig(type, subtype), caches.dcUiConfigEx, LoadDCUiConfigEx);
}

const DCVipEx* DataConfigExtraFactory::GetVipEx(Key8 type, Key8 level) {
    return GetDataConfigEx(DataConfigFactory::GetVip(type, level), caches.dcVipEx, LoadDCVipEx);
}

}  // namespace ombrix
