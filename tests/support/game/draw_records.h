#pragma once

#include <string>

#include "game/net/records/social_records.h"

namespace ombrix {

/// A line of a draw's winners' list, as the server sends it: who won, and the item they drew.
inline StRecordData Win(std::string name, u32 item) {
    return {.names = {std::move(name)}, .values = {item}};
}

}  // namespace ombrix
