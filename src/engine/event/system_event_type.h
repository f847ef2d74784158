#pragma once

#include <string>

#include "engine/event/event_payload.h"
#include "host/base/types.h"

namespace ombrix {

enum class OmbrixResultType : i32;
enum class OmbrixResultCode : i32;

/// What the player may have refused the app.
enum class DevicePermission : u8 { Microphone = 2 };

/// The engine's events. All event enumerations share one number space; the game's begins at `Max`.
enum class SystemEventType : i32 {
    Invalid,
    AcrossDay,
    AcrossWeek,
    AcrossMonth,
    AcrossYear,
    AcrossCompleted,
    TimerGroupStart,
    TimerGroupEnd,
    TimerGroupTrigger,
    ServerTimerGroupStart,
    ServerTimerGroupEnd,
    Authorization,
    PlatformResult,
    Max,
};

// The timestamp at which the change was noticed.
OMBRIX_EVENT(SystemEventType::AcrossDay, u32);
OMBRIX_EVENT(SystemEventType::AcrossWeek, u32);
OMBRIX_EVENT(SystemEventType::AcrossMonth, u32);
OMBRIX_EVENT(SystemEventType::AcrossYear, u32);
OMBRIX_EVENT(SystemEventType::AcrossCompleted, u32);

// The group's id.
OMBRIX_EVENT(SystemEventType::TimerGroupStart, u32);
OMBRIX_EVENT(SystemEventType::TimerGroupEnd, u32);
OMBRIX_EVENT(SystemEventType::TimerGroupTrigger, u32);
OMBRIX_EVENT(SystemEventType::ServerTimerGroupStart, u32);
OMBRIX_EVENT(SystemEventType::ServerTimerGroupEnd, u32);

OMBRIX_EVENT(SystemEventType::Authorization, DevicePermission);
OMBRIX_EVENT(SystemEventType::PlatformResult, OmbrixResultType, OmbrixResultCode, std::string);

}  // namespace ombrix
