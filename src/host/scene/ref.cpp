#include "host/scene/ref.h"

#include <deque>
#include <mutex>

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
    CellPool& pool = Pool();
    const std::lock_guard lock(pool.mutex);
    u32* cell = nullptr;
    if (pool.unused.empty()) {
        cell = &pool.cells.emplace_back();
    } else {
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
    pool.unused.push_back(cell);
}

void ThrowEmptyRef(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // the '*'
    throw EmptyRefError(fmt::format("use of {} {}", wasSet ? "a destroyed" : "an absent", name));
}

}  // namespace ombrix
