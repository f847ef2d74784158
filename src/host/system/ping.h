#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace ombrix::sys {

/// One ICMP echo, sent in the background. It needs no special rights; where the system refuses it, it fails.
/// Destroying a ping abandons it without waiting.
class Ping {
public:
    static constexpr int kFailed = -1;

    explicit Ping(std::string host);

    bool isDone() const;
    /// The round trip in milliseconds; kFailed while it is under way and when no answer came.
    int time() const { return _outcome->time; }

private:
    struct Outcome {
        std::atomic<int> time = kFailed;
        std::atomic<bool> done = false;
    };

    std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
};

}  // namespace ombrix::sys
