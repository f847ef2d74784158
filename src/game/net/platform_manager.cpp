/*
 * Starts the platform side of the game and signs the user in at the account web service. The SDK's
 * login result supplies the user name, `OnNormalLogin` posts it, and `OnOmbrixLogin` turns the
 * reply into the signature and account name that the login manager goes on with. The account data
 * of `PlayerManager` is the state these steps share, and each step looks it up afresh. Requests go
 * through one `_http`, whose retry switch therefore applies to them all.
 */
#include "game/net/platform_manager.h"

#include "engine/core/debug.h"
#include "engine/core/string_extension.h"
#include "engine/event/event_manager.h"
#include "engine/event/system_event_type.h"
#include "engine/platform/ombrix_platform.h"
#include "engine/storage/storage.h"
#include "game/data/game_constant.h"
#include "game/net/login_manager.h"
#include "game/player/player_manager.h"
#include "game/social/troops_manager.h"
#include "game/types/event_types.h"
#include "host/system/digest.h"

namespace ombrix {
namespace {

// Only matters once `GetRemoteVersion` or `LoadServerList` has switched repeating on.
constexpr u32 kRetryTimeMs = 500;
constexpr TextId kLoginRefused{61};

/// The reply itself stays out of the log: it is the login's signature.
void LogUnusableLoginReply() {
    OmbrixDebug::Error("PlatformManager: the login reply is not usable.");
}

}  // namespace

void PlatformManager::Init() {
    _http.SetRetryTime(kRetryTimeMs);
    // Storage comes before the next two calls, because both read files from the cache.
    OmbrixStorage::Init(EnumName(OmbrixPlatform::runtimeType()));
    LoadSettings();
    RequestReleaseNote();
    OmbrixPlatform::Init();
    AddListener<SystemEventType::PlatformResult>(this, &PlatformManager::OnPlatformResult);
}

void PlatformManager::PostForText(OmbrixWebApi api, const HttpParamParser& form, WebCallback callback) {
    _http.Post(HttpConfig::GetAPI(api), form,
               [callback = std::move(callback)](bool success, HttpResult& result) { callback(success, result.text); });
}

// A failed request and a reply that is not JSON both end here without a word. Callers that must
// react to failure, such as the login and `Pay`, use `PostForText` instead.
void PlatformManager::Post(OmbrixWebApi api, const HttpParamParser& form,
                           std::function<void(const OmbrixJson&)> onReply) {
    PostForText(api, form, [onReply = std::move(onReply)](bool success, const std::string& text) {
        if (!success) return;
        if (const auto reply = OmbrixJson::Parse(text)) onReply(*reply);
    });
}

void PlatformManager::GetRemoteVersion(WebCallback callback) {
    PostForText(OmbrixWebApi::Version, _forms.Version(), std::move(callback));
    // The switch belongs to the shared `_http` and is not turned back here, so it outlasts this
    // request.
    _http.SetRetry(true);
}

void PlatformManager::LoadServerList(WebCallback callback) {
    const auto& account = PlayerManager::Inst().GetAccountData();
    // The server list can be asked for before there is an account; the user name is then sent
    // empty.
    PostForText(OmbrixWebApi::ServerList, _forms.ServerList(account ? account->userName : ""), std::move(callback));
    _http.SetRetry(true);
}

void PlatformManager::OnNormalLogin() {
    const auto& account = PlayerManager::Inst().GetAccountData();
    // A name made of blanks counts as no name, and no request is sent. `OnPlatformResult` fills
    // the name in after the SDK's login.
    if (!account || StringExtension::Trim(account->userName).empty()) return;
    PostForText(OmbrixWebApi::Login, _forms.Login(account->serverID, account->userName),
                std::bind_front(&PlatformManager::OnOmbrixLogin, this));
}

void PlatformManager::OnOmbrixLogin(bool success, const std::string& text) {
    const auto& account = PlayerManager::Inst().GetAccountData();
    const auto reply = success ? OmbrixJson::Parse(text) : std::nullopt;
    // The reply arrives later than the request, so the account may be gone by now. That case is
    // dropped before anything is logged.
    if (!account) return;
    if (!reply || !reply->Contains("result")) return LogUnusableLoginReply();

    const OmbrixJson& result = (*reply)["result"];
    // `TryScalar` gives an optional, and an empty one also differs from 0. So 0 goes on, 7 is
    // refused with 7 in the notice, and a result that is not a number is refused as well.
    if (result.TryScalar<i64>() != 0) {
        OmbrixDebug::Warning("PlatformManager: the login was refused with result[{0}].", result.ToText());
        Dispatch<EventTypes::LoginResultString>(TextOf(kLoginRefused, result.ToText()));
        return;
    }
    if (!reply->Contains("account")) return LogUnusableLoginReply();
    // The signature is the entire reply as received, in Base64, not one field of it. Building it
    // from the parsed JSON could change the bytes. Both account fields must be set before
    // `OnLoginAuth` continues the login.
    account->signature = sys::ToBase64(sys::AsBytes(text));
    account->accountName = (*reply)["account"].ToText();
    LoginManager::Inst().OnLoginAuth();
}

// `code` counts only for a login; a login with any other code changes nothing. A successful one
// just stores the user name and does not itself call `Login`.
void PlatformManager::OnPlatformResult(OmbrixResultType result, OmbrixResultCode code, const std::string& message) {
    if (result == OmbrixResultType::SwitchUser) {
        LoginManager::Inst().ReLogin();
    } else if (result == OmbrixResultType::Logout) {
        Report(OmbrixReportType::Logout);
    } else if (result == OmbrixResultType::Login && code == OmbrixResultCode::Success) {
        const auto& account = PlayerManager::Inst().GetAccountData();
        const auto user = OmbrixJson::Parse(message);
        if (account && user) account->userName = (*user)["userName"].ToText();
    }
}

void PlatformManager::Report(OmbrixReportType type) const {
    const auto& account = PlayerManager::Inst().GetAccountData();
    const Ref<PlayerUnit> player = MainPlayer();
    // Reports need both an account and a main player, so those made before the player exists are
    // skipped.
    if (!account || !player) return;

    // Enums go out as their numbers, for example `Logout` as 500. Money goes out as double, which
    // is exact for whole amounts up to 2^53.
    OmbrixPlatform::Report(OmbrixJson::Object({
        {"reportType", ToNumber(type)},
        {"serverID", account->serverID},
        {"serverName", account->serverName},
        {"playerName", player->name()},
        {"playerID", player->playerID()},
        {"playerSex", ToNumber(player->sex())},
        {"playerJob", ToNumber(player->job())},
        {"fightPower", player->fightPower()},
        {"playerLevel", player->level()},
        {"vipLevel", player->vipLevel()},
        {"troopsID", player->troopsID()},
        {"gameMoney", static_cast<double>(player->GetMoney(MoneyType::Money))},
        {"gameDiamond", static_cast<double>(player->GetMoney(MoneyType::Diamond))},
        {"createTime", player->createTime()},
        {"levelUPTime", player->levelUpTime()},
        {"troopsName", TroopsManager::Inst().GetTroopsName(player->troopsID())},
    }));
}

float PlatformManager::GetBatteryLevel() const {
    return OmbrixPlatform::GetBatteryLevel();
}

void PlatformManager::AddBatteryMonitor(const std::function<void(float)>& callback) const {
    if (callback) OmbrixPlatform::AddBatteryMonitor(callback);
}

}  // namespace ombrix
