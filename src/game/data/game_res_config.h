#pragma once

#include <string_view>

/// The words of the resource server's paths, and the names of the game's cache files.
namespace ombrix::GameResConfig {

constexpr std::string_view resRoot = "qvra/res/";
constexpr std::string_view windowsPath = "windows/";
constexpr std::string_view androidPath = "android/";
constexpr std::string_view iosPath = "ios/";

constexpr std::string_view settingsDataPath = "settings.ombrix";
constexpr std::string_view noteDataPath = "note.ombrix";
constexpr std::string_view landedServersPath = "landedServers.ombrix";

// Reserved: no file of these names is read or written.
constexpr std::string_view accountsDataPath = "accounts.ombrix";
constexpr std::string_view playersDataPath = "playersData.ombrix";
constexpr std::string_view dataLogPath = "datalog.ombrix";
constexpr std::string_view sessionDataPath = "session.ombrix";
constexpr std::string_view friendDataPath = "friendData.ombrix";

}  // namespace ombrix::GameResConfig
