/*
 * Holds the addresses that the web requests and the resource update use, in one process-wide
 * settings object. `Configure` stores the web roots and the key, `Init` fills the table of paths,
 * and `GetAPI` joins a root and a path, so both must have run before an address is complete.
 * `Setting` later adds the resource address from the version reply.
 */
#include "game/net/http_config.h"

#include <map>

#include "engine/core/debug.h"
#include "engine/core/string_extension.h"
#include "engine/platform/ombrix_platform.h"
#include "engine/storage/storage.h"
#include "game/data/game_res_manager.h"
#include "game/types/app_version.h"

namespace ombrix {
namespace {

struct Settings {
    HttpConfig::Deployment deployment;
    // The views point to the string literals in `PathOf`, which last as long as the program. A
    // path built at run time could not be stored this way.
    std::map<OmbrixWebApi, std::string_view> webAPIPool;
    std::string resURL;
};

Settings& Current() {
    // Created at the first call, so it does not depend on the order in which static objects of
    // different source files are set up.
    static Settings settings;
    return settings;
}

// "root" becomes "root/", and "root/" stays as it is. An empty root stays empty, so an unset one
// does not turn into a lone slash.
void EndWithSlash(std::string& root) {
    if (!root.empty() && !root.ends_with('/')) root += '/';
}

std::string TrimmedText(const OmbrixJson& value) {
    return std::string(StringExtension::Trim(value.ToText()));
}

}  // namespace

void HttpConfig::Configure(Deployment deployment) {
    EndWithSlash(deployment.publishWebRoot);
    EndWithSlash(deployment.developWebRoot);
    Current().deployment = std::move(deployment);
}

void HttpConfig::Init() {
    for (const OmbrixWebApi api : EnumValues<OmbrixWebApi>()) {
        // Operations without a path, such as `Invalid` and `AppUpdate`, get no entry, which is why
        // `GetAPI` returns an empty string for them.
        if (!PathOf(api).empty()) Current().webAPIPool[api] = PathOf(api);
    }
}

std::string_view HttpConfig::PathOf(OmbrixWebApi api) {
    switch (api) {
        case OmbrixWebApi::ServerList: return "api/mobilegame/v1/login/OmbrixServerList.php";
        case OmbrixWebApi::Login: return "api/mobilegame/v1/login/OmbrixLogin.php";
        case OmbrixWebApi::Version: return "api/mobilegame/v1/login/OmbrixVersion.php";
        case OmbrixWebApi::Register: return "api/mobilegame/v1/login/OmbrixRegister.php";
        case OmbrixWebApi::DataSystem: return "api/mobilegame/v1/ops/OmbrixDataSystem.php";
        case OmbrixWebApi::Pay: return "api/mobilegame/v1/pay/OmbrixPayRequest.php";
        case OmbrixWebApi::Spread: return "api/mobilegame/v1/user/OmbrixSpread.php";
        case OmbrixWebApi::ReleaseNote: return "api/mobilegame/v1/ops/OmbrixReleaseNote.php";
        case OmbrixWebApi::CDKey: return "api/mobilegame/v1/user/OmbrixCDKey.php";
        default: return {};
    }
}

std::string HttpConfig::GetAPI(OmbrixWebApi api) {
    const auto found = Current().webAPIPool.find(api);
    // Root and path are joined without a separator, which relies on the slash that `Configure`
    // adds and on paths that do not start with one.
    return found != Current().webAPIPool.end() ? GetWebURL() + std::string(found->second) : std::string();
}

const std::string& HttpConfig::GetWebURL() {
    const Deployment& deployment = Current().deployment;
    // Chosen anew at each call, so the answer follows `isPublish()` and is not fixed by `Init`.
    return OmbrixPlatform::isPublish() ? deployment.publishWebRoot : deployment.developWebRoot;
}

const std::string& HttpConfig::GetSecretKey() {
    return Current().deployment.httpSecretKey;
}

const std::string& HttpConfig::GetResURL() {
    return Current().resURL;
}

bool HttpConfig::Setting(const std::optional<OmbrixJson>& data) {
    if (!data || !data->Contains("resURL")) return false;
    const std::string resVersion = TrimmedText((*data)["resVersion"]);
    const auto version = StringExtension::TryParse<u64>(resVersion);
    // The version is parsed before anything is written, so a reply such as "12a" leaves the
    // earlier address and storage settings alone.
    if (!version) return false;

    // From here on `GetResURL` gives the new address, which the log line below already uses.
    Current().resURL = TrimmedText((*data)["resURL"]);
    OmbrixDebug::Log("res url: {0}, res version: {1}", GetResURL(), resVersion);
    OmbrixStorage::SetRemotePath(GameResManager::Inst().GetResRootPath());
    OmbrixStorage::SetVersion(*version, kAppVersion);
    return true;
}

}  // namespace ombrix
