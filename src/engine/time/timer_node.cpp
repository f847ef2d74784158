#include "engine/time/timer_node.h"

#include <vector>

#include "engine/time/ombrix_time.h"

namespace ombrix {
namespace {

/// The memory of finished timers, for the next ones. Every timer is still a node of its own; only its memory is
/// used again. The allocator would hand it out through a list threaded through the freed blocks themselves, which
/// costs a cache miss per timer once many thousands are waiting, since they end in due order and not in the order they
/// were made; an array of blocks costs none.
struct FreeBlocks {
    size_t size = 0;
    std::vector<void*> blocks;

    ~FreeBlocks();
};

constexpr size_t kMostFreeBlocks = size_t{1} << 18;
constexpr size_t kFetchAhead = 4;

thread_local FreeBlocks freeBlocks;
// Timers that outlive this thread's blocks (a manager torn down at exit) go back to the allocator.
thread_local bool freeBlocksGone = false;

FreeBlocks::~FreeBlocks() {
    freeBlocksGone = true;
    for (void* block : blocks) ::operator delete(block, size);
}

void* TakeBlock(size_t size) {
    if (freeBlocksGone || size != freeBlocks.size || freeBlocks.blocks.empty()) return ::operator new(size);
    std::vector<void*>& blocks = freeBlocks.blocks;
    // Those that come next are fetched now, for a timer is made as soon as the one before it.
    if (blocks.size() > kFetchAhead) __builtin_prefetch(blocks[blocks.size() - 1 - kFetchAhead], 1);
    void* block = blocks.back();
    blocks.pop_back();
    return block;
}

void GiveBlock(void* block, size_t size) {
    if (!freeBlocksGone && freeBlocks.size == 0) freeBlocks.size = size;
    if (freeBlocksGone || size != freeBlocks.size || freeBlocks.blocks.size() >= kMostFreeBlocks) {
        ::operator delete(block, size);
        return;
    }
    freeBlocks.blocks.push_back(block);
}

template <class T>
struct TimerNodeAllocator {
    using value_type = T;

    TimerNodeAllocator() = default;
    template <class U>
    TimerNodeAllocator(const TimerNodeAllocator<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(TakeBlock(count * sizeof(T))); }
    void deallocate(T* block, size_t count) { GiveBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const TimerNodeAllocator<U>&) const {
        return true;
    }
};

}  // namespace

TimerHandle NewTimerNode(Callback listener, u64 delay, u32 repeat) {
    return std::allocate_shared<TimerNode>(TimerNodeAllocator<TimerNode>(), std::move(listener), delay, repeat);
}

TimerNode::TimerNode(Callback listener, u64 delay, u32 repeat)
    : start(OmbrixTime::millitimestamp()),
      forever(repeat == kForever),
      delay(delay),
      left(delay),
      repeat(repeat),
      _listener(std::move(listener)) {}

void TimerNode::Exec() {
    if (_removed) return;
    // A callback that removes its own timer stays in one piece until it returns.
    _running = true;
    _listener.Run();
    _running = false;
    if (_removed) _listener = {};
}

void TimerNode::Remove(bool exec) {
    if (std::exchange(_removed, true)) return;
    const Callback listener = _running ? _listener : std::exchange(_listener, {});
    if (exec) listener.Run();
}

}  // namespace ombrix
