#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "game/net/records/common_records.h"
#include "game/types/contest_records.h"
#include "game/types/item_records.h"
#include "game/types/player_records.h"

// From the common wire records to the forms in which the game keeps them.
namespace ombrix {

struct ConfigCapital;

/// Without the record's attributes.
std::shared_ptr<const ConfigCapital> ToCapital(const StCapitalData& record);

inline AttributeData ToAttribute(const StAttributeData& attr) {
    return {attr.type, attr.value, attr.baptizeValue, attr.baptizeTempValue};
}

/// Without the record's immortal rank and addition, which only the faction war shows.
DefierData ToDefier(const StDefier& record);

ExpeditionSelfData ToExpedition(u8 hp, const std::vector<StExpeditionAsk>& assists);

/// Converts a whole list, in order.
template <class Record, class Convert>
auto ConvertAll(const std::vector<Record>& records, Convert convert) {
    std::vector<std::invoke_result_t<Convert, const Record&>> converted;
    converted.reserve(records.size());
    for (const Record& record : records) converted.push_back(convert(record));
    return converted;
}

}  // namespace ombrix
