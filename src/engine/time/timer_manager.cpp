#include "engine/time/timer_manager.h"

#include <algorithm>
#include <span>

#include "engine/core/late_call.h"
#include "engine/time/ombrix_time.h"

namespace ombrix {
namespace {

/// How many due timers ahead of the running one are fetched from memory.
constexpr size_t kFetchAhead = 4;

}  // namespace

void TimerQueue::Add(TimerHandle node) {
    node->left += OmbrixTime::millitimestamp();
    Insert(std::move(node));
}

void TimerQueue::Remove(const TimerHandle& node, bool exec) {
    if (node) node->Remove(exec);
}

void TimerQueue::Exec() {
    const u64 now = OmbrixTime::millitimestamp();
    // Nothing joins the heap during a pass, so the due timers can all be taken out first; then each is fetched from
    // memory while those before it run. The vector is borrowed, so that a pass inside a callback gets one of its own.
    std::vector<Entry> due = std::move(_due);
    while (_nodes.Count() > 0) {
        if (const Entry& first = _nodes.elements().front(); now < first.due && first.node->alive()) break;
        due.push_back(_nodes.Dequeue());
    }
    for (size_t index = 0; index < due.size(); ++index) {
        if (index + kFetchAhead < due.size()) __builtin_prefetch(due[index + kFetchAhead].node.get());
        const TimerHandle node = std::move(due[index].node);
        try {
            node->Exec();
        } catch (...) {
            // The failing timer is not armed again; the others wait for the next pass.
            for (Entry& rest : std::span(due).subspan(index + 1)) _nodes.Enqueue(std::move(rest));
            due.clear();
            _due = std::move(due);
            throw;
        }
        if (node->CountRun()) {
            node->left = now + node->delay;
            Insert(node);
        }
    }
    due.clear();
    _due = std::move(due);
}

int TimerQueue::count() const {
    const auto alive = [](const Entry& entry) { return entry.node->alive(); };
    return static_cast<int>(std::ranges::count_if(_nodes.elements(), alive) + std::ranges::count_if(_joining, alive));
}

// One late call admits all that have gathered by then. Each carries its due time, so that admitting them touches no
// timer: with many thousands waiting, those are long out of the cache.
void TimerQueue::Insert(TimerHandle node) {
    if (_joining.empty()) OmbrixLateCall::Call(this, &TimerQueue::Admit);
    const u64 due = node->left;
    _joining.push_back({due, std::move(node)});
}

void TimerQueue::Admit() {
    for (Entry& entry : _joining) _nodes.Enqueue(std::move(entry));
    _joining.clear();
}

TimerHandle TimerManager::AddListener(Callback listener, u32 delay, u32 repeat) {
    auto node = NewTimerNode(std::move(listener), delay, repeat);
    _timerCore.Add(node);
    return node;
}

void TimerManager::RemoveListener(const TimerHandle& timer, bool exec) {
    _timerCore.Remove(timer, exec);
}

void CancelTimer(TimerHandle& timer) {
    if (const TimerHandle node = std::move(timer)) node->Remove(false);
}

}  // namespace ombrix
