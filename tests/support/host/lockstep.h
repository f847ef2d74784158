#pragma once

#include "host/system/worker.h"

namespace ombrix {

/// While this lives, one poll sees everything that background work could bring about, so a test need not wait.
struct Lockstep {
    Lockstep() { sys::SetLockstep(true); }
    ~Lockstep() { sys::SetLockstep(false); }
};

}  // namespace ombrix
