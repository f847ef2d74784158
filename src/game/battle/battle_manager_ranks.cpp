// The scene's damage ranking and the top list of the faction war.
#include "game/battle/battle_manager.h"
#include "game/net/handlers/battle_msg_sender.h"
#include "game/net/records/conversions.h"
#include "game/net/records/scene_records.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

DamageRankData ToRank(const StSceneRankData& record) {
    return {.rankID = record.rankID,
            .index = record.index,
            .serverID = record.serverID,
            .name = record.name,
            .job = record.job,
            .sex = record.sex,
            .rankValue = record.rankValue,
            .attach = record.attach};
}

// ToDefier fills the shared fields; the level and the extra ID exist only in this kind of list and
// are added afterwards.
DefierData ToTopFighter(const StDefier& record) {
    DefierData fighter = ToDefier(record);
    fighter.xianweiLevel = record.xianweiLevel;
    fighter.extraID = record.addition;
    return fighter;
}

}  // namespace

void BattleManager::RequestDamageRank(SceneRuleType type, u8 index) {
    BattleMsgSender::RequestDamageRank(type, index);
}

void BattleManager::SetDamageRankData(const std::vector<StSceneRankData>& list, const StSceneRankData& selfData,
                                      SceneRuleType type, u16 index) {
    CleanDamageRankList();
    std::ranges::transform(list, std::back_inserter(_damageRankList), ToRank);
    _selfDamageRank = ToRank(selfData);
    // Remembers which rule and index the list belongs to. CleanDamageRankList resets it together
    // with the list and the player's own entry, so the three always change together.
    _damageRankOf = {type, index};
}

void BattleManager::CleanDamageRankList() {
    _damageRankList.clear();
    _selfDamageRank = {};
    _damageRankOf = {};
}

// Sorts the stored list itself, so positions given to GetDamageRankData follow the rank order only
// after this call. Indexes 3, 1, 2 become 1, 2, 3, and equal ones keep their order of arrival.
const std::vector<DamageRankData>& BattleManager::GetDamageRankList() {
    std::ranges::stable_sort(_damageRankList, {}, &DamageRankData::index);
    return _damageRankList;
}

// The pointer leads into the stored list and must not be kept across a sort, a new list or a
// clearing.
const DamageRankData* BattleManager::GetDamageRankData(i32 idx) const {
    return At(_damageRankList, idx);
}

// The new list replaces the old one and keeps the order in which the records came.
void BattleManager::XianMoTopRank(const std::vector<StDefier>& stDatas, u16 score) {
    _xianMoFightTopList.clear();
    std::ranges::transform(stDatas, std::back_inserter(_xianMoFightTopList), ToTopFighter);
    _xianMoFightPlayerScore = score;
}

}  // namespace ombrix
