#pragma once

#include <string>

#include "engine/network/ombrix_json.h"

namespace ombrix {

/// An entry of the server list, as the player sees it.
struct ServerEntry {
    explicit ServerEntry(const OmbrixJson& server);

    /// "[3]Lotus Harbour"
    std::string title() const;
    std::string statusSprite() const;

    i32 id;
    std::string name;
    u32 status;
};

}  // namespace ombrix
