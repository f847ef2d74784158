#pragma once

#include <string>

#include "engine/network/http_param_parser.h"
#include "game/types/account_enums.h"

namespace ombrix {

/// What a purchase order says beyond who asks and when.
struct PurchaseOrder {
    u32 serverID = 0;
    u32 playerID = 0;
    std::string playerName;
    u32 playerLevel = 0;
    u32 vipLevel = 0;
    std::string productID;
    std::string productName;
    std::string productDesc;
    u64 payMoney = 0;
    std::string troopsName;
};

/// Builds the signed form of each request to the account web service, stamped with the present time:
///
///     _http.Post(HttpConfig::GetAPI(OmbrixWebApi::Login), _forms.Login(serverID, userName), ...);
class WebForms {
public:
    WebForms(u32 gameID, PlatformType platform);

    HttpParamParser Version() const;
    HttpParamParser ServerList(const std::string& account) const;
    HttpParamParser Login(u32 serverID, const std::string& account) const;
    /// `version` is that of the cached note; empty when there is none.
    HttpParamParser ReleaseNote(const std::string& version) const;
    HttpParamParser CDKey(u32 serverID, u32 playerID, const std::string& cdkey) const;
    /// Both go to `OmbrixWebApi::Pay`.
    HttpParamParser PayOrder(const PurchaseOrder& order) const;
    HttpParamParser PayReceipt(u32 serverID, const std::string& account, u32 playerID,
                               const std::string& productID) const;

private:
    std::string _gameID;
    std::string _platform;
};

}  // namespace ombrix
