#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/network/http_network.h"
#include "engine/platform/platform_enums.h"
#include "game/net/http_config.h"
#include "game/net/web_forms.h"
#include "game/types/subtype.h"
#include "game/types/task_enums.h"
#include "host/scene/ref.h"

namespace ombrix {

/// The moments that the platform SDK is told of.
OMBRIX_ENUM(OmbrixReportType, i32, Invalid, Login = 100, CreateRole = 200, LevelUp = 300, EnterScene = 400,
            Logout = 500, RealName = 600, Billboard = 601);

/// The client's side of the account web service and of the platform SDK. Main thread only; replies arrive in `Update`.
class PlatformManager : public OmbrixSingleton<PlatformManager>, public Tracked {
public:
    using WebCallback = std::function<void(bool success, const std::string& text)>;
    using PayResultCallback = std::function<void(bool paid, const std::string& productID, const std::string& receipt)>;

    /// Sets up the local storage, asks for the release note and starts the SDK. `HttpConfig::Init` comes first.
    void Init();
    void Update() { _http.Update(); }
    /// Saves the settings. The manager stays usable.
    void Destroy();
    /// Drops the requests under way, without callbacks.
    void CloseHttp() { _http.Destroy(); }

    // ---- Signing in (platform_manager.cpp). ----

    // From the first of these two on, every failed request is repeated until it succeeds.
    void GetRemoteVersion(WebCallback callback);
    void LoadServerList(WebCallback callback);
    /// Signs the SDK's user in at the web service, and on success has the login manager connect.
    void Login() { OnNormalLogin(); }
    /// Tells the SDK about the main player, if there is one.
    void Report(OmbrixReportType type) const;

    bool GetIsNewAccount() const { return _isNewAccount; }
    bool GetIsBanShuVersion() const { return _isBanShuVersion; }
    float GetBatteryLevel() const;
    void AddBatteryMonitor(const std::function<void(float)>& callback) const;

    // ---- Purchases and gift codes (platform_manager_shop.cpp). ----

    /// Real-money purchases are refused with a notice until this is switched on.
    void SetOpenPay(bool open) { _openPay = open; }
    /// Orders the first product of an activity.
    void BuyProduct(DynTaskType type, Subtype subType);
    /// A store has charged for the product last ordered: has the web service deliver it.
    void BuyProductComp(const std::string& receipt);
    void Pay(const std::string& productID, const std::string& receipt, PayResultCallback callback);
    /// Redeems a gift code. The gift comes from the game server; a refusal is shown as a notice.
    void CDKey(const std::string& code);

    // ---- What is kept in the cache folder (platform_manager_cache.cpp). ----

    const std::string& GetLocalNote() const { return _localNote; }
    /// Whether a new release note has arrived in this run.
    bool GetIsUpdateNote() const { return _isUpdateNote; }
    void SetIsUpdateNote(bool value) { _isUpdateNote = value; }

    /// Positions in the server list that this device has entered, most recent last.
    const std::vector<u8>& GetLandedServers() const { return _landedServers; }
    void AddLandedServersIdx(u8 idx);
    void SaveLandedServers() const;
    /// Reads the landed servers.
    void LoadSettings();

    /// 0 when absent.
    float GetSetting(SettingType type) const;
    void SetSetting(SettingType type, float value);

private:
    static constexpr u32 kGameID = 10;
    static constexpr i32 kTimeOutMs = 30'000;

    /// `onReply` hears only of a request that succeeded and brought JSON.
    void Post(OmbrixWebApi api, const HttpParamParser& form, std::function<void(const OmbrixJson&)> onReply);
    void PostForText(OmbrixWebApi api, const HttpParamParser& form, WebCallback callback);

    void OnNormalLogin();
    void OnOmbrixLogin(bool success, const std::string& text);
    void OnPlatformResult(OmbrixResultType result, OmbrixResultCode code, const std::string& message);
    void RequestReleaseNote();
    void OnReleaseNote(const OmbrixJson& reply);
    /// The game server announces what was bought, so there is nothing left to do.
    static void PayCallback(bool, const std::string&, const std::string&) {}

    WebForms _forms{kGameID, PlatformType::None};
    OmbrixHttpNetwork _http{HttpContentType::Text, kTimeOutMs};
    std::map<SettingType, float> _settings;
    bool _isNewAccount = false;
    bool _isBanShuVersion = true;
    std::vector<u8> _landedServers;
    std::string _localNote;
    bool _isUpdateNote = false;
    std::string _curBuyProductID;
    bool _openPay = false;
};

}  // namespace ombrix
