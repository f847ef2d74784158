/*
 * Answers whether a function is open now, and which functions name a given level or server day.
 * The first answer is worked out afresh on each call, by testing the row's conditions against the
 * main player's item container. The second comes from two indexes that `Init` builds from the same
 * conditions. Panels have no conditions of their own: they borrow those of the function that
 * guards them.
 */
#include "game/player/open_function_manager.h"

#include "game/data/capital_conditions.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/data_config_factory.h"
#include "game/player/player_unit.h"
#include "game/social/broadcast_manager.h"

namespace ombrix {
namespace {

// A panel missing from this map counts as open, so one that should be locked needs an entry.
// Panels may share a guard, as `TroopsPanel` and `TroopsListPanel` do.
const std::map<PanelEnum, OpenFuncType> kPanelGuards{
    {PanelEnum::EquipMallPanel, OpenFuncType::EquipMall},
    {PanelEnum::GodCouplePanel, OpenFuncType::XianLv},
    {PanelEnum::FriendPanel, OpenFuncType::Friend},
    {PanelEnum::RankingPanel, OpenFuncType::RankList},
    {PanelEnum::MainCityPanel, OpenFuncType::MainCity},
    {PanelEnum::FashionPanel, OpenFuncType::Fashion},
    {PanelEnum::GuardingPanel, OpenFuncType::Guarding},
    {PanelEnum::DanmedicinePanel, OpenFuncType::JingMai},
    {PanelEnum::GodEquipPanel, OpenFuncType::GodEquip},
    {PanelEnum::GodSoulPanel, OpenFuncType::GodSoul},
    {PanelEnum::TotemPanel, OpenFuncType::Totem},
    {PanelEnum::TalismanPanel, OpenFuncType::FaBao},
    {PanelEnum::SaintessPanel, OpenFuncType::XuanNv},
    {PanelEnum::LingTongPanel, OpenFuncType::LingTong},
    {PanelEnum::ArenaPanel, OpenFuncType::Arena},
    {PanelEnum::BossPanel, OpenFuncType::PersonalBoss},
    {PanelEnum::ShiTuPanel, OpenFuncType::Master},
    {PanelEnum::YinYuanPanel, OpenFuncType::Married},
    {PanelEnum::CopyMapPanel, OpenFuncType::MaterialCopymap},
    {PanelEnum::StrengthenPanel, OpenFuncType::Strengthen},
    {PanelEnum::EscortPanel, OpenFuncType::Escort},
    {PanelEnum::EveryDayExperiencePanel, OpenFuncType::DailyTask},
    {PanelEnum::MaoXianPanel, OpenFuncType::YuanZheng},
    {PanelEnum::AcrossPanel, OpenFuncType::CrossCopymap},
    {PanelEnum::MysteryMallPanel, OpenFuncType::MysteryShop},
    {PanelEnum::FatePanel, OpenFuncType::MingGe},
    {PanelEnum::TroopsPanel, OpenFuncType::Troops},
    {PanelEnum::TroopsListPanel, OpenFuncType::Troops},
    {PanelEnum::TroopsBossPanel, OpenFuncType::TroopsBoss},
    {PanelEnum::WelfareHallPanel, OpenFuncType::Welfare},
    {PanelEnum::GodPanel, OpenFuncType::TianShen},
    {PanelEnum::XingJunPanel, OpenFuncType::XingJun},
    {PanelEnum::SkyGodComingPanel, OpenFuncType::TianShen},
    {PanelEnum::GodBeastComingPanel, OpenFuncType::ShenShouJiangLin},
    {PanelEnum::RecruitspiritPanel, OpenFuncType::LingTong},
    {PanelEnum::LuckyWheelPanel, OpenFuncType::Totem},
    {PanelEnum::TameGodBeastPanel, OpenFuncType::XiangFuShenShou},
    {PanelEnum::StargentlemanComingPanel, OpenFuncType::XingJun},
};

}  // namespace

bool OpenFunctionManager::OpenFunction(OpenFuncType funcType, bool isBroadcast) const {
    const DCOpenFunc* row = DataConfigFactory::GetOpenFunc(funcType);
    const DCOpenFuncEx* parsed = DataConfigExtraFactory::GetOpenFuncEx(funcType);
    if (!row || !parsed) return true;

    // Before there is a main player, each function that has its rows counts as locked.
    const Ref<PlayerUnit> player = MainPlayer();
    if (player && player->itemContainer().CheckItemByList(parsed->needNumerical, false)) return true;
    if (isBroadcast) AddBroadcast(row->desc);
    return false;
}

bool OpenFunctionManager::PanelOpened(PanelEnum panel, bool broadcast) const {
    const auto guard = kPanelGuards.find(panel);
    return guard == kPanelGuards.end() || OpenFunction(guard->second, broadcast);
}

const std::vector<OpenFuncType>& OpenFunctionManager::GetLeveOpenFuncList(u32 level) {
    if (!_isIndexed) Init();
    // The subscript adds an empty list for a level that no function names, so there is always
    // something to refer to; this is also why the method can't be const. A later `Init` clears the
    // map, so callers must not hold the reference across one.
    return _levelOpenDic[level];
}

const std::vector<OpenFuncType>& OpenFunctionManager::GetOpenDayFuncList(u32 day) {
    if (!_isIndexed) Init();
    return _crossDayOpenDic[day];
}

void OpenFunctionManager::Init() {
    // Without the clearing, a second `Init` would list each function twice.
    _levelOpenDic.clear();
    _crossDayOpenDic.clear();
    for (const DCOpenFunc* row : DataConfigFactory::GetAllOpenFunc()) {
        const DCOpenFuncEx* parsed = DataConfigExtraFactory::GetOpenFuncEx(row->type);
        if (!parsed) continue;
        // Each condition is filed on its own. A function that names level 30 and day 3 lands in
        // the level list for 30 and the day list for 3, but not in the level list for 31. Being
        // listed therefore doesn't prove that `OpenFunction` would return true. Conditions of
        // other kinds are not indexed.
        for (const ConfigCapital* condition : parsed->needNumerical.capitals()) {
            if (NamesNumerical(*condition, NumericalType::Level)) {
                _levelOpenDic[condition->count.value].push_back(row->type);
            } else if (NamesOpenServerDay(*condition)) {
                _crossDayOpenDic[condition->count.value].push_back(row->type);
            }
        }
    }
    _isIndexed = true;
}

}  // namespace ombrix
