#include "game/net/records/conversions.h"

#include "engine/datacfg/config_data.h"

namespace ombrix {

std::shared_ptr<const ConfigCapital> ToCapital(const StCapitalData& record) {
    auto capital = std::make_shared<ConfigCapital>();
    capital->type = record.type;
    capital->subType = record.subType;
    capital->id = record.id;
    capital->level.value = record.level;
    capital->count.value = record.count;
    capital->quality.value = ToNumber(record.quality);
    return capital;
}

}  // namespace ombrix
