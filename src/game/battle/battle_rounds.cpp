/*
 * Converts one round of a battle record into the data that the replay works on, copying its status
 * list and the target list of each attack through the same helper and keeping their order.
 */
#include "game/battle/battle_rounds.h"

#include "game/net/records/battle_records.h"

namespace ombrix {
namespace {

std::vector<AttackData> ToHits(const std::vector<StAttackData>& records) {
    std::vector<AttackData> hits;
    for (const StAttackData& record : records) {
        AttackData hit{record.targetID, record.isAdd, record.damage, record.curHp, record.type, {}};
        for (const StAttachEffectData& effect : record.attachEffect) {
            // Effects are keyed by type, so if a record repeats a type, the later entry replaces
            // the earlier.
            hit.attachEffect[effect.type] = {effect.type,  effect.subtype,  effect.isAdd,
                                             effect.value, effect.targetID, effect.curHp};
        }
        hits.push_back(std::move(hit));
    }
    return hits;
}

}  // namespace

BattleRoundsData BattleRoundsData::From(const StBattleRoundsData& record) {
    BattleRoundsData round{record.curRounds, ToHits(record.statusDatas), {}};
    for (const StAttack& attack : record.datas) {
        round.datas.push_back({attack.battleID, attack.skillID, ToHits(attack.datas)});
    }
    return round;
}

}  // namespace ombrix
