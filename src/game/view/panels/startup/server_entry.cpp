/*
 * Turns one JSON entry of the server list into typed fields, then builds the row's title and
 * status sprite from them. A missing or non-numeric id or status becomes 0.
 */
#include "game/view/panels/startup/server_entry.h"

#include "engine/core/format.h"
#include "game/view/ui/game_helper.h"

namespace ombrix {
namespace {

constexpr u32 kServerStatusSprites = 101;

}  // namespace

ServerEntry::ServerEntry(const OmbrixJson& server)
    : id(server["id"].TryScalar<i32>().value_or(0)),
      name(server["name"].ToText()),
      status(server["status"].TryScalar<u32>().value_or(0)) {}

std::string ServerEntry::title() const {
    return Format("[{0}]{1}", id, name);
}

std::string ServerEntry::statusSprite() const {
    return GameHelper::GetUIConfigRes(kServerStatusSprites, 0, status);
}

}  // namespace ombrix
