#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/network/ombrix_json.h"
#include "host/base/enum.h"

namespace ombrix {

OMBRIX_ENUM(OmbrixWebApi, u8, Invalid, ServerList, Login, Version, Register, DataSystem, Pay, Spread, AppUpdate,
            ReleaseNote, CDKey);

/// Where the account web service and the resource server are, and the key that signs requests. Main thread only.
class HttpConfig {
public:
    /// What a deployment decides; nothing of it is built in.
    struct Deployment {
        std::string publishWebRoot;
        std::string developWebRoot;
        std::string httpSecretKey;  ///< Never log it.
    };

    /// The launcher calls this before the game starts. A root gets its final '/' if it lacks one.
    static void Configure(Deployment deployment);
    /// Fills the path table.
    static void Init();

    /// The address of an operation; empty before `Init` and for an operation without a path.
    static std::string GetAPI(OmbrixWebApi api);
    /// An operation's path below the web root; empty when it has none.
    static std::string_view PathOf(OmbrixWebApi api);
    static const std::string& GetWebURL();
    static const std::string& GetSecretKey();
    /// Empty until a version reply has been applied.
    static const std::string& GetResURL();

    /// Applies a version reply and points the resource update at its server. False, with nothing changed, when there
    /// is no reply, "resURL" is missing or "resVersion" is not a number.
    static bool Setting(const std::optional<OmbrixJson>& data);
};

}  // namespace ombrix
