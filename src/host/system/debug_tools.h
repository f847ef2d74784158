#pragma once

#include <vector>

#include "host/base/types.h"

namespace ombrix::sys {

struct DebugLine {
    Vec3 start;
    Vec3 end;
    Color color;
    bool depthTest = true;
    double until = 0;  ///< in game time
};

/// What the host offers a developer. Main thread only.
class DebugTools {
public:
    /// Keeps a line for `seconds` of game time, and at least for this frame.
    static void DrawLine(Vec3 start, Vec3 end, Color color, float seconds, bool depthTest);
    /// The lines that are still due, for whoever inspects the scene; a player's screen never shows them.
    static const std::vector<DebugLine>& lines();

    static inline bool consoleVisible = false;
    /// Clears the terminal that the console writes to, if it is one.
    static void ClearConsole();

    static bool isDebugBuild();
    /// Pauses game time, until the time scale is set again.
    static void Pause();
    /// Stops in the debugger; nothing when none is attached.
    static void BreakIntoDebugger();
};

}  // namespace ombrix::sys
