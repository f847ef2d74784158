#pragma once

#include <memory>

#include "game/net/records/common_records.h"
#include "game/types/item_records.h"

// From the common wire records to the forms in which the game keeps them.
namespace ombrix {

struct ConfigCapital;

/// Without the record's attributes.
std::shared_ptr<const ConfigCapital> ToCapital(const StCapitalData& record);

inline AttributeData ToAttribute(const StAttributeData& attr) {
    return {attr.type, attr.value, attr.baptizeValue, attr.baptizeTempValue};
}

}  // namespace ombrix
