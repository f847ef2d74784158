#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/types/ui_enums.h"

namespace ombrix {

struct ConfigCapital;

/// A request for the reminder panel: a notice, or a question with what to do once it is confirmed.
struct RemindData {
    ReminderType type = ReminderType::OneButton;
    std::string msg;
    std::vector<std::string> msgs;              // further lines
    std::shared_ptr<const ConfigCapital> func;  // a cost for the callback to check
    u32 value = 0;                              // the subject of the request; what it is depends on the type
    /// May be empty. It can run after the requester is gone, so it holds panels by `Ref` only.
    std::function<void(const Args&)> confirmCallback;
    Args args;           // handed to the callback
    u32 otherValue = 0;  // for TwoButton, the IsTipsType of its "don't ask again" switch, or 0
};

using RemindPtr = std::shared_ptr<RemindData>;

}  // namespace ombrix
