#pragma once

namespace ombrix::drive {

/// How much the running game holds. What leaks shows here first.
struct Usage {
    int nodes = 0;
    int timers = 0;
    int listeners = 0;  // of events and of touches
    int resources = 0;

    static Usage Now();
    bool operator==(const Usage&) const = default;
};

}  // namespace ombrix::drive
