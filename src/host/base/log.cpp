/*
 * Sends each line to all living captures, or to standard error when there are none. One lock
 * covers both the list of sinks and the calls to them, so lines from different threads do not mix.
 */
#include "host/base/log.h"

#include <fmt/format.h>

#include <mutex>
#include <vector>

namespace ombrix::console {
namespace {

struct State {
    // Recursive, so a sink that writes to the console itself does not deadlock.
    std::recursive_mutex mutex;
    std::vector<const Capture::Sink*> sinks;
};

// Never destroyed: destructors of other statics still log.
State& TheState() {
    static State& state = *new State;
    return state;
}

std::string_view Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        case Level::Fault: return "fault: ";
        default: return "";
    }
}

}  // namespace

void Write(Level level, std::string_view text) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (state.sinks.empty()) std::fputs(fmt::format("{}{}\n", Prefix(level), text).c_str(), stderr);
    for (const Capture::Sink* sink : state.sinks) (*sink)(level, text);
}

Capture::Capture(Sink sink) : _sink(std::move(sink)) {
    const std::lock_guard lock(TheState().mutex);
    TheState().sinks.push_back(&_sink);
}

Capture::~Capture() {
    // Waits for a write on another thread to finish with this sink before it is destroyed.
    const std::lock_guard lock(TheState().mutex);
    std::erase(TheState().sinks, &_sink);
}

}  // namespace ombrix::console
