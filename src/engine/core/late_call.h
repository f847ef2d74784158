#pragma once

#include "engine/core/callback.h"

namespace ombrix {

/// Calls that run on the main thread at the start of the next frame, in the order they were posted. This is how other
/// threads reach the main one.
class OmbrixLateCall {
public:
    /// Posts a call, from any thread. One posted by a late call runs in the same pass.
    static void OnCall(Callback callback);

    /// `OnCall` without the braces: `Call([] {...})`, `Call(this, [this] {...})`, `Call(this, &BagPanel::Fill, page)`.
    template <class... Parts>
    static void Call(Parts&&... parts) {
        OnCall(Callback(std::forward<Parts>(parts)...));
    }

    /// The engine root's pass. When a call throws, those behind it wait for the next pass.
    static void RunAll();
};

}  // namespace ombrix
