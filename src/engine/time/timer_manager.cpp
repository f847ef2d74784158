#include "engine/time/timer_manager.h"

#include <algorithm>

#include "engine/core/late_call.h"
#include "engine/time/ombrix_time.h"

namespace ombrix {

void TimerQueue::Add(TimerHandle node) {
    node->left += OmbrixTime::millitimestamp();
    Insert(std::move(node));
}

void TimerQueue::Remove(const TimerHandle& node, bool exec) {
    if (node) node->Remove(exec);
}

void TimerQueue::Exec() {
    const u64 now = OmbrixTime::millitimestamp();
    while (_nodes.Count() > 0) {
        if (const Entry& first = _nodes.elements().front(); now < first.due && first.node->alive()) return;
        const TimerHandle node = _nodes.Dequeue().node;
        if (_nodes.Count() > 0) __builtin_prefetch(_nodes.elements().front().node.get());
        node->Exec();
        if (node->CountRun()) {
            node->left = now + node->delay;
            Insert(node);
        }
    }
}

int TimerQueue::count() const {
    return static_cast<int>(std::ranges::count_if(_nodes.elements(), &TimerNode::alive, &Entry::node) +
                            std::ranges::count_if(_joining, &TimerNode::alive));
}

// One late call admits all that have gathered by then.
void TimerQueue::Insert(TimerHandle node) {
    if (_joining.empty()) OmbrixLateCall::Call(this, &TimerQueue::Admit);
    _joining.push_back(std::move(node));
}

void TimerQueue::Admit() {
    for (TimerHandle& node : _joining) {
        if (node->alive()) _nodes.Enqueue({node->left, std::move(node)});
    }
    _joining.clear();
}

TimerHandle TimerManager::AddListener(Callback listener, u32 delay, u32 repeat) {
    auto node = std::make_shared<TimerNode>(std::move(listener), delay, repeat);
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
