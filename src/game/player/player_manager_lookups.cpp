/*
 * Answers questions from the config tables, partly with groups of rows that are built on first use
 * and kept. The methods that use the groups call `ForgetGroupsOfOldTables` before they look, so
 * that rows grouped from earlier tables are not handed out after a reload. The groups hold plain
 * pointers to rows, so callers should not keep a returned list across a reload. Missing rows give
 * null, 0 or an empty list.
 */
#include "engine/core/string_extension.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "game/data/data_config_extra_factory.h"
#include "game/player/player_manager.h"
#include "game/view/ui/game_helper.h"

namespace ombrix {
namespace {

constexpr u32 kMaxVipLevel = 49;
/// Nobody goes unarmed.
constexpr u16 kPlainWeapon = 1001;

}  // namespace

u32 PlayerManager::GetVipPrivilege(PrivilegeType privilegeType, u32 vipLevel, NumericalType type) {
    // A level without a row grants 0, so callers can compare levels without a check of their own.
    const DCVipEx* row = DataConfigExtraFactory::GetVipEx(type, vipLevel);
    return row ? row->privileges.Get(privilegeType) : 0;
}

u32 PlayerManager::GetNextPrivilegeLevel(PrivilegeType type) const {
    if (!_mainPlayer) return 0;

    const u32 current = GetVipPrivilege(type, _mainPlayer->vipLevel());
    // Levels that bring no gain are passed over: at VIP 4 with a value of 2, values of 2, 2 and 3
    // for levels 5, 6 and 7 give 7.
    for (u32 level = _mainPlayer->vipLevel() + 1; level <= kMaxVipLevel; ++level) {
        if (!DataConfigFactory::GetVip(NumericalType::VIPLevel, level)) break;
        if (GetVipPrivilege(type, level) > current) return level;
    }
    return 0;
}

void PlayerManager::ForgetGroupsOfOldTables() {
    // One marker serves all the groups, so they have to be cleared together; a group added later
    // needs its line here too.
    if (!DataConfigTablePool::Inst().ReloadedSince(_groupedTables)) return;
    _dynamics.clear();
    _exchangeDic.clear();
    _yuanfenDic.clear();
    _treasureMapDic.clear();
}

const DCDynamic* PlayerManager::GetDynamicData(DynamicDataType type, u32 value) {
    ForgetGroupsOfOldTables();
    if (_dynamics.empty()) {
        for (const DCDynamic* row : DataConfigFactory::GetAllDynamic()) _dynamics[row->type].push_back(row);
    }
    const auto rows = _dynamics.find(type);
    if (rows == _dynamics.end()) return nullptr;

    // The first match in table order wins. A row with `useMax` has no upper end: one from 10 to 20
    // also takes 35.
    for (const DCDynamic* row : rows->second) {
        if (row->useMax && value >= row->maxValue) return row;
        if (row->minValue <= value && value <= row->maxValue) return row;
    }
    return nullptr;
}

const DCDynamicEx* PlayerManager::GetDynamicDataEx(DynamicDataType type, u32 value) {
    const DCDynamic* row = GetDynamicData(type, value);
    return row ? DataConfigExtraFactory::GetDynamicEx(row->type, row->subtype) : nullptr;
}

const std::vector<const DCExchange*>& PlayerManager::GetExchangeList(ExchangeType type) {
    ForgetGroupsOfOldTables();
    std::vector<const DCExchange*>& rows = _exchangeDic[type];
    if (rows.empty()) {
        std::ranges::copy_if(DataConfigFactory::GetAllExchange(), std::back_inserter(rows),
                             [type](const DCExchange* row) { return row->type == type; });
        // `ShowPurpleChangeOrange` steps through this list by position and depends on this order.
        std::ranges::sort(rows, {}, &DCExchange::id);
    }
    return rows;
}

bool PlayerManager::IsRecipe(const DCExchange& row) {
    return DataConfigFactory::GetItem(row.id) != nullptr;
}

const std::vector<const DCNumerical*>& PlayerManager::GetYuanfenList(YuanfenTabType type) {
    ForgetGroupsOfOldTables();
    if (_yuanfenDic.empty()) {
        // Bonds are numbered from 0 without gaps, and the first missing number ends the list. The
        // row of level 1 decides the tab.
        for (u32 bond = 0; std::in_range<u16>(bond); ++bond) {
            const DCNumerical* row = DataConfigFactory::GetNumerical(NumericalType::Luckychance, bond, 1);
            if (!row) break;
            _yuanfenDic[static_cast<YuanfenTabType>(row->chapter)].push_back(row);
        }
    }
    return _yuanfenDic[type];
}

const std::vector<const DCSceneRule*>& PlayerManager::GetTreasureMapList(u32 chapter) {
    ForgetGroupsOfOldTables();
    if (_treasureMapDic.empty()) {
        // Maps count from 1, unlike the bonds, and also end at the first gap.
        for (u32 index = 1; std::in_range<u16>(index); ++index) {
            const DCSceneRule* row = DataConfigFactory::GetSceneRule(SceneRuleType::TreasureMap, index);
            if (!row) break;
            _treasureMapDic[row->chapter].push_back(row);
        }
    }
    return _treasureMapDic[chapter];
}

u16 PlayerManager::GetShapeResName(UIConfigType type, u32 resID) {
    if (resID == 0) return type == UIConfigType::GodWeapon ? kPlainWeapon : 0;
    // An id that belongs to an item takes the item's shape whatever the `type`; the UI table is
    // asked only for other ids.
    if (const DCItem* item = DataConfigFactory::GetItem(resID)) return StringExtension::ToUInt16(item->shape);
    const DCUiConfig* config = DataConfigFactory::GetUiConfig(type, resID);
    return config ? StringExtension::ToUInt16(config->res) : 0;
}

u16 PlayerManager::ShowPurpleChangeOrange(const ItemData& itemData) {
    if (!_mainPlayer) return 0;
    const ItemContainer& bags = _mainPlayer->itemContainer();
    const i32 wornPower = GameHelper::CalculateFightPower(itemData.attrs());

    // The list holds one piece for each slot, tier after tier.
    const std::vector<const DCExchange*>& offers = GetExchangeList(ExchangeType::OrangeEquip);
    // Starts at the worn piece's slot and moves one tier at a time: if `EquipMax` were 10, slot 3
    // would visit positions 3, 13 and 23.
    for (size_t index = itemData.subType(); index < offers.size(); index += ToNumber(EquipType::EquipMax)) {
        const DCExchange& offer = *offers[index];
        const DCItemEx* orange = DataConfigExtraFactory::GetItemEx(offer.id);
        const DCExchangeEx* price = DataConfigExtraFactory::GetExchangeEx(offer.id, offer.type);
        if (!orange || !price) break;
        // The first tier whose needs or materials are not met ends the search, so higher tiers are
        // not tried.
        if (!bags.CheckItemByList(orange->needNumerical, false) || !bags.CheckItemByList(price->materials, false))
            break;
        // Equal power is not enough. An affordable piece that is no stronger leads on to the next
        // tier.
        if (GameHelper::CalculateFightPower(orange->attributes) > wornPower) return offer.id;
    }
    return 0;
}

}  // namespace ombrix
