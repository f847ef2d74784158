#include "game/net/web_forms.h"

#include "engine/core/string_extension.h"
#include "engine/platform/ombrix_platform.h"
#include "engine/time/ombrix_time.h"
#include "game/net/http_config.h"

namespace ombrix {
namespace {

using std::to_string;

constexpr const char* kSdkLoginType = "3";

std::string Now() {
    return to_string(OmbrixTime::timestamp());
}

std::string Runtime() {
    return to_string(ToNumber(OmbrixPlatform::runtimeType()));
}

/// Whole hours east of UTC. The service takes it unsigned, so a western zone wraps.
std::string Zone() {
    return to_string(static_cast<u32>(OmbrixTime::localZoneDiffSeconds() / i32{kSecondsPerHour}));
}

/// The service fixes the order of the values for each request; it is not always the order in which they are sent.
std::string Sign(std::initializer_list<std::string_view> values) {
    std::string text = HttpConfig::GetSecretKey();
    for (const std::string_view value : values) text += value;
    return StringExtension::ToMD5(text);
}

}  // namespace

WebForms::WebForms(u32 gameID, PlatformType platform)
    : _gameID(to_string(gameID)), _platform(to_string(ToNumber(platform))) {}

HttpParamParser WebForms::Version() const {
    const std::string ts = Now();
    return {
        {"gameID", _gameID},
        {"platform", _platform},
        {"runtime", Runtime()},
        {"ts", ts},
        {"sign", Sign({_gameID, _platform, Runtime(), ts})},
    };
}

HttpParamParser WebForms::ServerList(const std::string& account) const {
    const std::string ts = Now();
    return {
        {"gameID", _gameID},
        {"platform", _platform},
        {"runtime", Runtime()},
        {"account", account},
        {"ts", ts},
        {"sign", Sign({_gameID, _platform, Runtime(), account, ts})},
    };
}

HttpParamParser WebForms::Login(u32 serverID, const std::string& account) const {
    const std::string ts = Now();
    const std::string server = to_string(serverID);
    return {
        {"gameID", _gameID},
        {"type", kSdkLoginType},
        {"platform", _platform},
        {"serverID", server},
        {"account", account},
        {"password", ""},
        {"extra", ""},
        {"zone", Zone()},
        {"ts", ts},
        {"sign", Sign({_gameID, _platform, server, kSdkLoginType, account, Zone(), ts})},
    };
}

HttpParamParser WebForms::ReleaseNote(const std::string& version) const {
    const std::string ts = Now();
    return {
        {"gameID", _gameID},
        {"platform", _platform},
        {"version", version},
        {"ts", ts},
        {"sign", Sign({_gameID, _platform, version, ts})},
    };
}

HttpParamParser WebForms::CDKey(u32 serverID, u32 playerID, const std::string& cdkey) const {
    const std::string ts = Now();
    const std::string server = to_string(serverID);
    const std::string player = to_string(playerID);
    return {
        {"gameID", _gameID},
        {"platform", "0"},
        {"serverID", server},
        {"playerID", player},
        {"cdkey", cdkey},
        {"ts", ts},
        {"sign", Sign({_gameID, "0", server, player, cdkey, ts})},
    };
}

HttpParamParser WebForms::PayOrder(const PurchaseOrder& order) const {
    const std::string ts = Now();
    const std::string server = to_string(order.serverID);
    const std::string player = to_string(order.playerID);
    const std::string money = to_string(order.payMoney);
    return {
        {"gameID", _gameID},
        {"platform", ""},
        {"platformName", ""},
        {"serverID", server},
        {"account", ""},
        {"accountKey", ""},
        {"userToken", ""},
        {"playerID", player},
        {"playerName", order.playerName},
        {"playerLevel", to_string(order.playerLevel)},
        {"vipLevel", to_string(order.vipLevel)},
        {"productID", order.productID},
        {"productName", order.productName},
        {"productCount", "1"},
        {"productDesc", order.productDesc},
        {"payMoney", money},
        {"gameArea", "0"},
        {"sign", Sign({_gameID, "0", server, player, order.productID, "1", money, ts})},
        {"ts", ts},
        {"spreadID", ""},
        {"exParams", ""},
        {"troopsName ", order.troopsName},  // the blank is part of the name
    };
}

HttpParamParser WebForms::PayReceipt(u32 serverID, const std::string& account, u32 playerID,
                                     const std::string& productID) const {
    const std::string ts = Now();
    const std::string server = to_string(serverID);
    const std::string player = to_string(playerID);
    return {
        {"gameID", _gameID},
        {"platform", _platform},
        {"platformName", ""},
        {"serverID", server},
        {"account", account},
        {"accountKey", ""},
        {"playerID", player},
        {"productID", productID},
        {"productCount", "0"},
        {"ts", ts},
        {"sign", Sign({_gameID, _platform, server, account, player, productID, "0", ts})},
    };
}

}  // namespace ombrix
