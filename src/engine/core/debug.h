#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "host/base/types.h"

namespace ombrix {

/// The kinds of log output, as bit positions in the mask that switches them.
enum class LogType : u8 { NormalLog, WarningLog, ErrorLog, RemoteLog, AllLog, LocalLog };

/// The log: every line gets the local time and goes to the console and to `ombrix_log.txt` in the cache folder.
/// Any thread may log, and logging never fails its caller.
///
///     OmbrixDebug::Error("OmbrixNetwork: Recv Error, {0}.", reason);
///
/// A text without arguments is written as it is, braces and all.
class OmbrixDebug {
public:
    template <class... Arguments>
    static void Log(std::string_view format, const Arguments&... arguments) {
        Write(LogType::NormalLog, format, {Value(arguments)...});
    }

    template <class... Arguments>
    static void Warning(std::string_view format, const Arguments&... arguments) {
        Write(LogType::WarningLog, format, {Value(arguments)...});
    }

    template <class... Arguments>
    static void Error(std::string_view format, const Arguments&... arguments) {
        Write(LogType::ErrorLog, format, {Value(arguments)...});
    }

    /// Appends a line to the log file only.
    static void LocalLog(std::string_view format, const Args& arguments = {});

    static bool IsEnable(LogType type);
    /// `AllLog` switches every type at once.
    static void EnableLog(LogType type, bool enable);

    // The remote log, over TCP. Main thread only. Texts wait in a queue while it connects.
    static void SetRemoteLogAddr(std::string ip, i32 port);
    static void SendToRemote(std::string log);
    /// Pumps the remote log's connection, if there is one.
    static void Update();
    /// Closes it.
    static void Destroy();

    // Debug drawing. A line lasts `duration` seconds, or one frame.
    static void DrawLine(Vec3 start, Vec3 end, Color color = kWhite, float duration = 0, bool depthTest = true);
    static void DrawRay(Vec3 start, Vec3 dir, Color color = kWhite, float duration = 0, bool depthTest = true);
    /// Draws on the ground plane: the rectangle's y runs along the world's z.
    static void DrawRect(const Rect& rect, Color color = kWhite, float duration = 0, bool depthTest = true);

    static bool developerConsoleVisible();
    static void SetDeveloperConsoleVisible(bool visible);
    static void ClearDeveloperConsole();
    static bool isDebugBuild();
    static void Break();
    static void DebugBreak();

private:
    static void Write(LogType type, std::string_view format, const Args& arguments);

    static void OnSendLogToRemote();
    static void OnLogNetConnect(bool connected, const std::string& errInfo);
    static void OnLogNetDisconnect();
};

}  // namespace ombrix
