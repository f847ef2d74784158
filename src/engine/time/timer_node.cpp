#include "engine/time/timer_node.h"

#include "engine/time/ombrix_time.h"

namespace ombrix {

TimerNode::TimerNode(Callback listener, u64 delay, u32 repeat)
    : start(OmbrixTime::millitimestamp()),
      forever(repeat == kForever),
      delay(delay),
      left(delay),
      repeat(repeat),
      _listener(std::make_shared<const Callback>(std::move(listener))) {}

void TimerNode::Exec() const {
    // The copy keeps the callback in one piece should it remove its own timer.
    if (const auto listener = _listener) listener->Run();
}

void TimerNode::Remove(bool exec) {
    const auto listener = std::move(_listener);
    if (exec && listener) listener->Run();
}

}  // namespace ombrix
