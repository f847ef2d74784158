#include "engine/time/timer_node.h"

#include "engine/time/ombrix_time.h"

namespace ombrix {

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
