#include "engine/core/debug.h"

#include <atomic>
#include <mutex>

#include "engine/storage/storage.h"
#include "engine/time/ombrix_time.h"
#include "host/base/log.h"
#include "host/system/debug_tools.h"
#include "host/system/files.h"

namespace ombrix {
namespace {

constexpr u8 kEveryType = 0xff;
constexpr std::string_view kLogFile = "ombrix_log.txt";

std::atomic<u8> logMark = kEveryType;
std::mutex fileMutex;

u8 BitOf(LogType type) {
    return static_cast<u8>(1 << static_cast<int>(type));
}

console::Level LevelOf(LogType type) {
    if (type == LogType::ErrorLog) return console::Level::Error;
    return type == LogType::WarningLog ? console::Level::Warning : console::Level::Info;
}

std::string Fill(std::string_view format, const Args& arguments) {
    return arguments.empty() ? std::string(format) : FormatArgs(format, arguments);
}

}  // namespace

void OmbrixDebug::Write(LogType type, std::string_view format, const Args& arguments) {
    if (!IsEnable(type)) return;
    const OmbrixDate now = OmbrixDate::From(OmbrixTime::GetDateTime(0, true));
    const std::string line = "[" + now.ToString() + "]" + Fill(format, arguments);
    console::Write(LevelOf(type), line);
    LocalLog(line);
}

void OmbrixDebug::LocalLog(std::string_view format, const Args& arguments) {
    // Until the storage is set up there is no cache folder to write to.
    if (!IsEnable(LogType::LocalLog) || OmbrixStorage::localCachePath().empty()) return;
    try {
        const std::scoped_lock lock(fileMutex);
        OmbrixStorage::SaveCache(kLogFile, Fill(format, arguments), FileMode::Append);
    } catch (const sys::FileError&) {
        // A full disk costs the line its place in the file; it must not cost the caller anything.
    }
}

bool OmbrixDebug::IsEnable(LogType type) {
    return (logMark & BitOf(type)) != 0;
}

void OmbrixDebug::EnableLog(LogType type, bool enable) {
    const u8 bits = type == LogType::AllLog ? kEveryType : BitOf(type);
    if (enable) {
        logMark |= bits;
    } else {
        logMark &= static_cast<u8>(~bits);
    }
}

void OmbrixDebug::DrawLine(Vec3 start, Vec3 end, Color color, float duration, bool depthTest) {
    sys::DebugTools::DrawLine(start, end, color, duration, depthTest);
}

void OmbrixDebug::DrawRay(Vec3 start, Vec3 dir, Color color, float duration, bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
}

void OmbrixDebug::DrawRect(const Rect& rect, Color color, float duration, bool depthTest) {
    const Vec2 min = rect.min();
    const Vec2 max = rect.max();
    const auto drawEdge = [&](Vec2 from, Vec2 to) {
        DrawLine({from.x, 0, from.y}, {to.x, 0, to.y}, color, duration, depthTest);
    };
    drawEdge(min, {max.x, min.y});
    drawEdge(min, {min.x, max.y});
    drawEdge({min.x, max.y}, max);
    drawEdge({max.x, min.y}, max);
}

bool OmbrixDebug::developerConsoleVisible() {
    return sys::DebugTools::consoleVisible;
}

void OmbrixDebug::SetDeveloperConsoleVisible(bool visible) {
    sys::DebugTools::consoleVisible = visible;
}

void OmbrixDebug::ClearDeveloperConsole() {
    sys::DebugTools::ClearConsole();
}

bool OmbrixDebug::isDebugBuild() {
    return sys::DebugTools::isDebugBuild();
}

void OmbrixDebug::Break() {
    sys::DebugTools::Pause();
}

void OmbrixDebug::DebugBreak() {
    sys::DebugTools::BreakIntoDebugger();
}

}  // namespace ombrix
