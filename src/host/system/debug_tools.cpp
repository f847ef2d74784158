/*
 * Keeps timed debug lines and offers small aids for a developer at a terminal or debugger. Both
 * adding and reading lines go through `DueLines`, which first drops the expired ones.
 */
#include "host/system/debug_tools.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "host/scene/scene.h"

namespace ombrix::sys {
namespace {

std::vector<DebugLine>& DueLines() {
    static std::vector<DebugLine> lines;
    // Strictly less, so a line of zero seconds lasts until game time moves on, and stays while
    // time is paused.
    std::erase_if(lines, [now = Scene::Inst().time()](const DebugLine& line) { return line.until < now; });
    return lines;
}

}  // namespace

void DebugTools::DrawLine(Vec3 start, Vec3 end, Color color, float seconds, bool depthTest) {
    DueLines().push_back({start, end, color, depthTest, Scene::Inst().time() + std::max(seconds, 0.0f)});
}

const std::vector<DebugLine>& DebugTools::lines() {
    return DueLines();
}

void DebugTools::ClearConsole() {
    if (isatty(STDERR_FILENO)) std::fputs("\x1b[2J\x1b[H", stderr);
}

bool DebugTools::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void DebugTools::Pause() {
    // Frames go on with a delta of zero; merely the fixed steps stop falling due.
    Scene::Inst().SetTimeScale(0);
}

void DebugTools::BreakIntoDebugger() {
    // A debugger sees even an ignored signal.
    const auto previous = std::signal(SIGTRAP, SIG_IGN);
    // Ignored for this moment, because the default action of the signal would end the process when
    // no debugger is attached.
    std::raise(SIGTRAP);
    std::signal(SIGTRAP, previous);
}

}  // namespace ombrix::sys
