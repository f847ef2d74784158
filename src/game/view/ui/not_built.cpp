/*
 * Logs a warning once for each distinct name while the program runs; a mutex guards the set of
 * names already told.
 */
#include "game/view/ui/not_built.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/core/debug.h"

namespace ombrix {

void NotBuilt(std::string_view what) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> told;
    const std::lock_guard lock(mutex);
    if (told.contains(what)) return;
    told.emplace(what);
    OmbrixDebug::Warning("Not built yet: {0}", std::string(what));
}

}  // namespace ombrix
