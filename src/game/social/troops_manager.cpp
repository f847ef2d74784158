/*
 * Keeps the player's own guild and the list of guilds to browse, and answers questions about
 * members, jobs, names and ranks. Member queries go to the own guild and have a neutral answer
 * when there is none. A guild's rank is its position in the list, so the order of that list
 * matters.
 */
#include "game/social/troops_manager.h"

#include <algorithm>

#include "game/data/game_constant.h"
#include "game/social/chat_manager.h"
#include "game/social/mall_manager.h"

namespace ombrix {
namespace {

constexpr TextId kJobNames{258};

// Set by the constructor, so that the static `Reset` can tell whether there is anything to clear
// without calling `Inst()`.
bool managerExists = false;

}  // namespace

TroopsManager::TroopsManager() {
    managerExists = true;
    InitTroopsData();
}

void TroopsManager::Reset() {
    if (!managerExists) return;
    TroopsManager& self = Inst();
    self._myTroopsData.reset();
    self._nowApplyTroopsID = 0;
    self._allTroopsList.clear();
    self._isListForgotten = true;
    self._dynamicList.clear();
    self._applyTroopsList.clear();
    self._peachRecordList.clear();
    self._isSetingCondition = false;
}

TroopsMemberPtr TroopsManager::FindMember(u32 playerID) const {
    return _myTroopsData ? _myTroopsData->GetMemberData(playerID) : nullptr;
}

TroopsMemberJobEnum TroopsManager::GetMemberJob(u32 playerID) const {
    return _myTroopsData ? _myTroopsData->GetJob(playerID) : TroopsMemberJobEnum::Max;
}

std::string TroopsManager::GetJobName(TroopsMemberJobEnum job) const {
    return TextPart(kJobNames, job);
}

GoodsList TroopsManager::GetTroopsGoods() const {
    const MallManager& malls = MallManager::Inst();
    // The shop is found by mall type first, and its tab then selects the goods; without a shop the
    // list is empty.
    const MallData* shop = malls.GetMallData(malls.GetMallID(MallType::BangHui));
    return shop ? malls.GetGoodsList(shop->tabType()) : GoodsList{};
}

TroopsPtr TroopsManager::GetTroopsData(u32 troopsID) const {
    const u32 rank = GetTroopsRank(troopsID);
    // Ranks count from 1 and the list from 0: rank 3 is entry 2. Rank 0 means the guild is not
    // listed and must not reach the index.
    return rank != 0 ? _allTroopsList[rank - 1] : nullptr;
}

std::string TroopsManager::GetTroopsName(u32 troopsID) const {
    const TroopsPtr guild = GetTroopsData(troopsID);
    return guild ? guild->troopsName : std::string();
}

u32 TroopsManager::GetTroopsRank(u32 troopsID) const {
    const auto guild = std::ranges::find(_allTroopsList, troopsID, &TroopsData::troopsID);
    return guild != _allTroopsList.end() ? static_cast<u32>(guild - _allTroopsList.begin()) + 1 : 0;
}

void TroopsManager::CreateSystemMsg(TextId languageID, u32 level) {
    ChatManager::Inst().AddSystemNotice(TextOf(languageID, level), /*troopsNotice=*/true);
}

}  // namespace ombrix
