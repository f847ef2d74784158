#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/network/ombrix_json.h"

namespace ombrix {

/// Everything the game can ask of the platform it runs on. Each default is the answer of a platform that lacks the
/// service, so a terminal overrides only what its platform has.
class IOmbrixTerminal {
public:
    using Text = const std::string&;
    using Action = std::function<void()>;
    using BatteryCallback = std::function<void(float level)>;
    using DoneCallback = std::function<void(bool success)>;
    using DataCallback = std::function<void(const OmbrixJson& data)>;

    virtual ~IOmbrixTerminal() = default;

    // The account.
    virtual void Init(OmbrixJson& datas) = 0;
    virtual void Login() {}
    virtual void Logout() {}
    virtual void SwitchAccount() {}
    virtual void Pay(const OmbrixJson& /*datas*/) {}
    virtual void Report(const OmbrixJson& /*datas*/) {}

    // The device and the app.
    virtual std::string GetUUID() { return {}; }
    virtual std::string GetBundleID() { return {}; }
    virtual std::string GetVersion() { return {}; }
    virtual bool CanPay() { return false; }
    virtual void OpenURL(Text /*url*/) {}
    virtual void ShowAlert(Text /*title*/, Text /*message*/, Text /*cancelBtnText*/, Action /*cancel*/,
                           Text /*otherBtnText*/, Action /*other*/) {}
    virtual float GetBatteryLevel() { return 1; }
    virtual void AddBatteryMonitor(BatteryCallback) {}
    virtual void CallSystemVibrate() {}
    virtual std::string GetStorageData(Text /*key*/) { return {}; }
    virtual void SaveStorageData(Text /*key*/, Text /*value*/) {}
    virtual void DeleteStorageData(Text /*key*/) {}

    // The app store.
    virtual void ListenIAP() {}
    virtual void Authenticate(DoneCallback) {}
    virtual void RequestProduct(Text /*productID*/) {}
    virtual void RequestProduct(const std::vector<std::string>& /*productIDs*/) {}

    // Notifications.
    virtual i32 GetIconBadgeNumber() { return 0; }
    virtual void SetIconBadgeNumber(i32 /*number*/) {}
    virtual u32 GetNotifications() { return 0; }
    virtual void RegisterNotifications(u32 /*types*/, bool /*remote*/, DataCallback) {}
    virtual void SendLocalNotification(Text /*message*/, u32 /*ts*/, u32 /*repeat*/) {}
    virtual void CleanLocalNotifications() {}
    virtual void CleanRemoteNotifications() {}

    // Scores, achievements and friends.
    virtual void ReportScore(Text /*id*/, i64 /*score*/, DoneCallback) {}
    virtual void ReportProgress(Text /*id*/, double /*progress*/, DoneCallback) {}
    virtual void LoadFriends(DataCallback) {}
    virtual void LoadAchievements(DataCallback) {}
    virtual void AchievementDescriptions(DataCallback) {}
    virtual void ShowAchievements() {}
    virtual void ShowLeaderboard() {}
};

}  // namespace ombrix
