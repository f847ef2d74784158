#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/network/ombrix_json.h"
#include "game/net/http_config.h"

namespace ombrix::sandbox {

using Form = std::map<std::string, std::string>;

/// The answers of the account web service. Safe to call from any thread.
class AccountService {
public:
    struct Options {
        std::string signKey;
        std::string resURL;
        u64 resVersion = 0;
        u16 gamePort = 0;
    };

    /// The requests that it answers.
    static constexpr OmbrixWebApi kApis[] = {OmbrixWebApi::Version,     OmbrixWebApi::ServerList, OmbrixWebApi::Login,
                                             OmbrixWebApi::ReleaseNote, OmbrixWebApi::Pay,        OmbrixWebApi::CDKey};
    /// The "result" of a request whose signature is wrong.
    static constexpr i32 kBadSignature = 3;
    /// The only gift code; each player can redeem it once.
    static constexpr const char* kGiftCode = "WELCOME";

    explicit AccountService(Options options) : _options(std::move(options)) {}

    OmbrixJson Answer(OmbrixWebApi api, Form form);
    /// The players who have redeemed the gift code since the last call, for the game to hand them its pack.
    std::vector<std::string> TakeRedeemed();

    /// Whether a service with this key gave `account` the login reply that `signature` encodes.
    static bool IsLoginSignature(const std::string& signKey, const std::string& account, const std::string& signature);

private:
    OmbrixJson Version() const;
    OmbrixJson ServerList() const;
    OmbrixJson Login(const std::string& account) const;
    OmbrixJson RedeemGiftCode(const std::string& playerID, const std::string& code);

    const Options _options;
    std::mutex _lock;
    std::set<std::string> _playersWithGift;
    std::vector<std::string> _redeemed;
};

}  // namespace ombrix::sandbox
