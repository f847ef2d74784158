/*
 * Copies decoded wire records field by field into the objects that the game keeps: a cost or
 * reward, an opponent, and the state of an expedition. The functions share no state and check no
 * values, so whatever the record holds passes straight through.
 */
#include "game/net/records/conversions.h"

#include "engine/datacfg/config_data.h"

namespace ombrix {

std::shared_ptr<const ConfigCapital> ToCapital(const StCapitalData& record) {
    auto capital = std::make_shared<ConfigCapital>();
    capital->type = record.type;
    capital->subType = record.subType;
    capital->id = record.id;
    // Only the `value` part of level, count and quality is set; the rest of each keeps its
    // default.
    capital->level.value = record.level;
    capital->count.value = record.count;
    capital->quality.value = ToNumber(record.quality);
    return capital;
}

DefierData ToDefier(const StDefier& record) {
    // Designated initializers must follow the declaration order of `DefierData`, so reordering its
    // fields breaks this build.
    return {.playerID = record.playerID,
            .name = record.name,
            .job = record.job,
            .sex = record.sex,
            .fightPower = record.fightPower,
            .serverID = record.serverID,
            .mountShow = record.mountShow,
            .wingShow = record.wingShow,
            .godWeaponShow = record.godWeaponShow,
            .fashionShow = record.fashionShow,
            .titleID = record.titleID,
            .value = record.value};
}

ExpeditionSelfData ToExpedition(u8 hp, const std::vector<StExpeditionAsk>& assists) {
    ExpeditionSelfData expedition;
    expedition.hpRadio = hp;
    for (const StExpeditionAsk& assist : assists) {
        // Groups by growth line in arrival order: two units of one line and one of another give
        // lists of 2 and 1.
        expedition.assistPool[assist.assistType].push_back(
            std::make_shared<ExpeditionAssistData>(assist.assistType, assist.templateID, assist.hp, assist.hasBattle));
    }
    return expedition;
}

}  // namespace ombrix
