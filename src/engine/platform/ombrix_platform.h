/*
 * Forwards the game's calls to the one `IOmbrixTerminal` that `terminal` returns, so callers need
 * not know which class answers. Nothing is stored here. `Init` comes first: in it the terminal
 * looks for its SDK and creates the node that receives the answers, and until then account calls
 * such as `Login` do nothing.
 */
#pragma once

#include "engine/platform/platform_enums.h"
#include "engine/platform/terminal.h"

namespace ombrix {

/// The game's way to the platform it runs on. Answers arrive as `SystemEventType::PlatformResult`. Main thread only.
class OmbrixPlatform {
public:
    using Text = IOmbrixTerminal::Text;
    using Action = IOmbrixTerminal::Action;
    using BatteryCallback = IOmbrixTerminal::BatteryCallback;
    using DoneCallback = IOmbrixTerminal::DoneCallback;
    using DataCallback = IOmbrixTerminal::DataCallback;

    /// The host stands in for a phone wherever it runs.
    static constexpr RuntimeType runtimeType() { return RuntimeType::Android; }
    // `runtimeType` alone decides these five: with `Android` there, `isAndroid` and `isMobile` are
    // true and the others false. Being constexpr, they can settle a branch at compile time.
    static constexpr bool isPC() { return runtimeType() == RuntimeType::PC; }
    static constexpr bool isEditor() { return runtimeType() == RuntimeType::Editor; }
    static constexpr bool isAndroid() { return runtimeType() == RuntimeType::Android; }
    static constexpr bool isIOS() { return runtimeType() == RuntimeType::IOS; }
    // `OmbrixVoice` asks this before it requests the microphone, so a change to `runtimeType` also
    // changes how recording starts.
    static constexpr bool isMobile() { return isIOS() || isAndroid(); }

    // Fixed values that do not follow the compiler's settings: a debug build also gets true here
    // and false from the next two.
    static constexpr bool isPublish() { return true; }
    static constexpr bool isDebug() { return false; }
    static constexpr bool isRelease() { return false; }

    /// Whether the screen is kept from sleeping, or follows the system's setting.
    static void KeepScreenOn(bool enable);

    // Taken by value, because the terminal adds "msgObject" to what it is given; the default is an
    // empty object, so that the key has a place to go.
    static void Init(OmbrixJson datas = OmbrixJson::Object()) { terminal().Init(datas); }
    static void Login() { terminal().Login(); }
    static void Logout() { terminal().Logout(); }
    static void SwitchAccount() { terminal().SwitchAccount(); }
    // The phone terminal sends `datas` to the SDK as JSON text, without looking at which keys it
    // holds.
    static void Pay(const OmbrixJson& datas) { terminal().Pay(datas); }
    static void Report(const OmbrixJson& datas) { terminal().Report(datas); }

    static std::string GetUUID() { return terminal().GetUUID(); }
    static std::string GetBundleID() { return terminal().GetBundleID(); }
    static std::string GetVersion() { return terminal().GetVersion(); }
    // The phone terminal answers true whether or not an SDK was found, so this alone does not tell
    // that `Pay` will have an effect.
    static bool CanPay() { return terminal().CanPay(); }
    static void OpenURL(Text url) { terminal().OpenURL(url); }
    static void ShowAlert(Text title, Text message, Text cancelBtnText, const Action& cancel, Text otherBtnText,
                          const Action& other) {
        terminal().ShowAlert(title, message, cancelBtnText, cancel, otherBtnText, other);
    }
    static float GetBatteryLevel() { return terminal().GetBatteryLevel(); }
    static void AddBatteryMonitor(const BatteryCallback& callback) { terminal().AddBatteryMonitor(callback); }
    static void CallSystemVibrate() { terminal().CallSystemVibrate(); }
    static std::string GetStorageData(Text key) { return terminal().GetStorageData(key); }
    static void SaveStorageData(Text key, Text value) { terminal().SaveStorageData(key, value); }
    static void DeleteStorageData(Text key) { terminal().DeleteStorageData(key); }

    static void ListenIAP() { terminal().ListenIAP(); }
    static void Authenticate(const DoneCallback& callback) { terminal().Authenticate(callback); }
    static void RequestProduct(Text productID) { terminal().RequestProduct(productID); }
    // The argument's type picks between one ID and a list, and a list goes to the terminal in a
    // single call.
    static void RequestProduct(const std::vector<std::string>& productIDs) { terminal().RequestProduct(productIDs); }

    static i32 GetIconBadgeNumber() { return terminal().GetIconBadgeNumber(); }
    static void SetIconBadgeNumber(i32 number) { terminal().SetIconBadgeNumber(number); }
    static u32 GetNotifications() { return terminal().GetNotifications(); }
    static void RegisterNotifications(u32 types, bool remote, const DataCallback& callback) {
        terminal().RegisterNotifications(types, remote, callback);
    }
    static void SendLocalNotification(Text message, u32 ts, u32 repeat) {
        terminal().SendLocalNotification(message, ts, repeat);
    }
    static void CleanLocalNotifications() { terminal().CleanLocalNotifications(); }
    static void CleanRemoteNotifications() { terminal().CleanRemoteNotifications(); }

    static void ReportScore(Text id, i64 score, const DoneCallback& callback) {
        terminal().ReportScore(id, score, callback);
    }
    static void ReportProgress(Text id, double progress, const DoneCallback& callback) {
        terminal().ReportProgress(id, progress, callback);
    }
    static void LoadFriends(const DataCallback& callback) { terminal().LoadFriends(callback); }
    static void LoadAchievements(const DataCallback& callback) { terminal().LoadAchievements(callback); }
    static void AchievementDescriptions(const DataCallback& callback) { terminal().AchievementDescriptions(callback); }
    static void ShowAchievements() { terminal().ShowAchievements(); }
    static void ShowLeaderboard() { terminal().ShowLeaderboard(); }

private:
    // Defined in the source file, so that users of this header do not include the terminal's
    // class. The first call creates the terminal.
    static IOmbrixTerminal& terminal();
};

}  // namespace ombrix
