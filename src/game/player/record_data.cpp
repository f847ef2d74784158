/*
 * Reads history records by position: a field is known only by its index in the names or values, so
 * these indices must match the order in which the lists were filled. The ids and enums arrive as
 * plain u32 values and are cast to the type that each record stores.
 */
#include "game/player/record_data.h"

#include "engine/datacfg/config_data.h"
#include "game/data/data_config_factory.h"
#include "game/net/records/conversions.h"
#include "host/base/numbers.h"

namespace ombrix {

void TreasureRecordData::Init(const Names& names, const Values& values, const Rewards&) {
    name = ValueAt(names, 0);
    itemID = static_cast<u16>(ValueAt(values, 0));
    _itemCfg = DataConfigFactory::GetItem(itemID);
}

void TwistedFateRecordData::Init(const Names& names, const Values& values, const Rewards&) {
    name = ValueAt(names, 0);
    itemID = static_cast<u16>(ValueAt(values, 0));
}

void ArenaRecordData::Init(const Names& names, const Values& values, const Rewards& gains) {
    name = ValueAt(names, 0);
    time = ValueAt(values, 0);
    status = static_cast<PKResult>(ValueAt(values, 1));
    // The two ranks are taken as a pair. With three values or fewer both keep what they had, which
    // is 0 in a fresh record.
    if (values.size() > 3) {
        oldRankIdx = values[2];
        rankIdx = values[3];
    }
    // Without this a second `Init` on the same record would append its rewards to the earlier
    // ones.
    rewards.clear();
    for (const StCapitalData& gain : gains) rewards.push_back(ToCapital(gain));
}

void EscortLootRecordData::Init(const Names& names, const Values& values, const Rewards&) {
    name = ValueAt(names, 0);
    troopsName = ValueAt(names, 1);
    playerID = ValueAt(values, 0);
    job = static_cast<JobType>(ValueAt(values, 1));
    sex = static_cast<SexType>(ValueAt(values, 2));
    escortType = ValueAt(values, 3);
    fightPower = ValueAt(values, 4);
    status = ValueAt(values, 5);
    lootStatus = ValueAt(values, 6);
}

}  // namespace ombrix
