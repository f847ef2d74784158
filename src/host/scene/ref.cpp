#include "host/scene/ref.h"

#include <deque>
#include <mutex>

#include "host/scene/scene_memory.h"
#include "host/scene/type_name.h"

namespace ombrix {
namespace {

/// Each living object has a cell that holds its id. Worker threads may make objects too, hence the lock.
struct CellPool {
    std::mutex mutex;
    std::deque<u32> cells;
    std::vector<u32*> unused;
    u32 lastId = 0;
};

CellPool& Pool() {
    static CellPool& pool = *new CellPool;  // never freed: handles held by statics outlive any other static
    return pool;
}

}  // namespace

Tracked::Tracked() {
    // A stale handle to the former object in this memory finds 0 in the cell, or from now on a newer id.
    const bool inScene = SceneMemory::ClaimBase(this);
    CellPool& pool = Pool();
    const std::lock_guard lock(pool.mutex);
    u32* cell = &_ownCell;
    if (!inScene && pool.unused.empty()) {
        cell = &pool.cells.emplace_back();
    } else if (!inScene) {
        cell = pool.unused.back();
        pool.unused.pop_back();
    }
    *cell = ++pool.lastId;
    _token._cell = cell;
    _token._id = *cell;
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    CellPool& pool = Pool();
    const std::lock_guard lock(pool.mutex);
    if (!alive()) return;
    auto* cell = const_cast<u32*>(_token._cell);
    *cell = 0;
    if (cell != &_ownCell) pool.unused.push_back(cell);
}

void ThrowEmptyRef(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // the '*'
    throw EmptyRefError(fmt::format("use of {} {}", wasSet ? "a destroyed" : "an absent", name));
}

}  // namespace ombrix
