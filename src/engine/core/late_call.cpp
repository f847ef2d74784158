#include "engine/core/late_call.h"

#include <deque>
#include <iterator>
#include <mutex>

namespace ombrix {
namespace {

struct Queues {
    std::mutex mutex;
    std::deque<Callback> posted;  // guarded by the mutex
    std::deque<Callback> pass;    // main thread only
};

// Never destroyed: a worker may still post while the process ends.
Queues& queues() {
    static Queues& instance = *new Queues;
    return instance;
}

// Kept with the initialised thread data: the linker can place a lone zeroed one just outside its segment, which
// the loader then fails to protect.
[[gnu::section(".tdata")]] thread_local bool insidePass = false;

struct PassScope {
    PassScope() { insidePass = true; }
    ~PassScope() { insidePass = false; }
};

}  // namespace

void OmbrixLateCall::OnCall(Callback callback) {
    if (callback.empty()) return;
    if (insidePass) {
        queues().pass.push_back(std::move(callback));
        return;
    }
    const std::scoped_lock lock(queues().mutex);
    queues().posted.push_back(std::move(callback));
}

// The lock is not held while calls run, so one of them may wait for a worker that is about to post.
void OmbrixLateCall::RunAll() {
    auto& [mutex, posted, pass] = queues();
    {
        const std::scoped_lock lock(mutex);
        std::ranges::move(posted, std::back_inserter(pass));
        posted.clear();
    }
    const PassScope scope;
    while (!pass.empty()) {
        const Callback callback = std::move(pass.front());
        pass.pop_front();
        callback.Run();
    }
}

}  // namespace ombrix
