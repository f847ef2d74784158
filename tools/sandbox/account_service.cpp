/*
 * Answers signed account requests with JSON. Answer checks the signature before anything else and
 * then passes the form to the function for that request. Login issues a token computed from the
 * account and the key, which IsLoginSignature computes again later, so no sessions are stored. The
 * state that changes is the set of players who have redeemed the gift and the queue that
 * TakeRedeemed empties; both are guarded by one lock, while the options are const and are read
 * without it.
 */
#include "sandbox/account_service.h"

#include <utility>

#include "engine/core/string_extension.h"
#include "host/system/digest.h"
#include "host/system/socket.h"

namespace ombrix::sandbox {
namespace {

// Signing in succeeds with 0; orders and gift codes succeed with 1.
constexpr i32 kOk = 0;
constexpr i32 kGranted = 1;
constexpr i32 kBadParameter = 4;
constexpr i32 kUnknownGiftCode = 1001;
constexpr i32 kGiftAlreadyRedeemed = 1009;

// Change this together with the note: a client that sends the current version gets no content
// back.
constexpr const char* kNoteVersion = "1";
constexpr const char* kNote =
    "Welcome, traveller!\n\n"
    "The gates of Jade Valley are open. Clear the field stages to unlock pets, wings and guilds.\n\n"
    "A gift awaits every newcomer: enter the code WELCOME in the welfare hall.";

struct Realm {
    i32 id;
    const char* name;
    i32 status;  // 0: closed
};

/// Every open realm leads to the one game port.
constexpr Realm kRealms[] = {{1, "Jade Valley", 1}, {2, "Misty Peak", 0}, {3, "Lotus Harbour", 2}};

OmbrixJson Result(i32 result) {
    return OmbrixJson::Object({{"result", result}});
}

/// The parameters that a request's signature covers, in order.
std::vector<std::string> SignedNames(OmbrixWebApi api, const Form& form) {
    switch (api) {
        case OmbrixWebApi::Version: return {"gameID", "platform", "runtime", "ts"};
        case OmbrixWebApi::ServerList: return {"gameID", "platform", "runtime", "account", "ts"};
        case OmbrixWebApi::Login:
            return {"gameID", "platform", "serverID", "type", "account", "password", "extra", "zone", "ts"};
        case OmbrixWebApi::ReleaseNote: return {"gameID", "platform", "version", "ts"};
        case OmbrixWebApi::CDKey: return {"gameID", "platform", "serverID", "playerID", "cdkey", "ts"};
        default: break;
    }
    // Reached for Pay and for any request without a case above. The mere presence of payMoney,
    // even if empty, selects the first list, which covers the amount; the second covers the
    // account instead.
    if (form.contains("payMoney")) {
        return {"gameID", "platform", "serverID", "playerID", "productID", "productCount", "payMoney", "ts"};
    }
    return {"gameID", "platform", "serverID", "account", "playerID", "productID", "productCount", "ts"};
}

// Takes the form by value, because filling in the platform and reading missing names through
// operator[] both change it. The hashed text is the key followed by the values in the order of
// SignedNames, with nothing between them. For a Version request with key "K", gameID "7", an empty
// platform, runtime "2" and ts "100" it is "K702100". A missing parameter counts as empty.
bool IsSigned(const std::string& signKey, OmbrixWebApi api, Form form) {
    if (form["platform"].empty()) form["platform"] = "0";  // a purchase order leaves it empty but signs 0
    std::string text = signKey;
    for (const std::string& name : SignedNames(api, form)) text += form[name];
    return form["sign"] == StringExtension::ToMD5(text);
}

// The same account and key give the same token each time, which is what allows a check without
// stored state. Account "ann" with key "K" hashes "login:ann:K".
std::string LoginToken(const std::string& signKey, const std::string& account) {
    return StringExtension::ToMD5("login:" + account + ':' + signKey);
}

OmbrixJson ReleaseNote(const std::string& cachedVersion) {
    if (cachedVersion == kNoteVersion) return Result(kOk);
    return OmbrixJson::Object({{"result", kOk}, {"version", kNoteVersion}, {"content", kNote}});
}

/// Hands the order back in the form that the platform SDK takes.
OmbrixJson ConfirmOrder(Form& form) {
    OmbrixJson reply = OmbrixJson::Object({
        {"result", kGranted},
        {"serverName", kRealms[0].name},
        {"currencyType", "CNY"},
        {"gameURL", ""},
        {"extraParams", form["exParams"]},
        {"amount", StringExtension::ToDouble(form["payMoney"])},
        {"price", StringExtension::ToDouble(form["payMoney"])},
        {"count", StringExtension::ToInt32(form["productCount"])},
        {"time", StringExtension::ToUInt32(form["ts"])},
    });
    // These fields go back as numbers, while those of the next loop, productID among them, stay
    // text.
    for (const char* name : {"serverID", "playerID", "playerLevel", "vipLevel"}) {
        reply.Set(name, StringExtension::ToUInt32(form[name]));
    }
    for (const char* name : {"productID", "productName", "productDesc", "playerName"}) reply.Set(name, form[name]);
    return reply;
}

}  // namespace

OmbrixJson AccountService::Answer(OmbrixWebApi api, Form form) {
    // IsSigned works on its own copy, so the functions below see the form as it was received, with
    // an empty platform still empty.
    if (!IsSigned(_options.signKey, api, form)) return Result(kBadSignature);
    switch (api) {
        case OmbrixWebApi::Version: return Version();
        case OmbrixWebApi::ServerList: return ServerList();
        case OmbrixWebApi::Login: return Login(form["account"]);
        case OmbrixWebApi::ReleaseNote: return ReleaseNote(form["version"]);
        case OmbrixWebApi::Pay: return ConfirmOrder(form);
        case OmbrixWebApi::CDKey: return RedeemGiftCode(form["playerID"], form["cdkey"]);
        default: return Result(kBadParameter);
    }
}

OmbrixJson AccountService::Version() const {
    return OmbrixJson::Object({
        {"result", kOk},
        {"resURL", _options.resURL},
        {"resVersion", std::to_string(_options.resVersion)},
    });
}

OmbrixJson AccountService::ServerList() const {
    std::vector<OmbrixJson> servers;
    // Closed realms are listed too, and their status tells them apart. The entries share one host
    // and port.
    for (const Realm& realm : kRealms) {
        servers.push_back(OmbrixJson::Object({
            {"server_id", realm.id},
            {"id", realm.id},
            {"name", realm.name},
            {"status", realm.status},
            {"host", sys::kLoopbackAddress},
            {"login_port", i32{_options.gamePort}},
        }));
    }
    return OmbrixJson::Object({
        {"result", kOk},
        {"serverList", OmbrixJson::Array(std::move(servers))},
        {"records", OmbrixJson::Array()},
    });
}

OmbrixJson AccountService::Login(const std::string& account) const {
    // Trimming serves this test alone: an account " ann " is accepted with its spaces, and they
    // are part of the token.
    if (StringExtension::Trim(account).empty()) return Result(kBadParameter);
    return OmbrixJson::Object(
        {{"result", kOk}, {"account", account}, {"token", LoginToken(_options.signKey, account)}});
}

bool AccountService::IsLoginSignature(const std::string& signKey, const std::string& account,
                                      const std::string& signature) {
    // The signature is the login reply as JSON in Base64. Text that fails to decode or parse gives
    // false, and of a parsed reply just the token is compared.
    const auto text = sys::FromBase64(signature);
    const auto reply = text ? OmbrixJson::Parse(sys::AsText(*text)) : std::nullopt;
    return reply && (*reply)["token"].ToText() == LoginToken(signKey, account);
}

OmbrixJson AccountService::RedeemGiftCode(const std::string& playerID, const std::string& code) {
    if (code != kGiftCode) return Result(kUnknownGiftCode);
    const std::lock_guard guard(_lock);
    // The insertion both tests and marks the player, so of two simultaneous requests for one
    // player the first gets 1 and the other 1009. TakeRedeemed leaves this set alone, so handing
    // out the pack does not allow a second redemption.
    if (!_playersWithGift.insert(playerID).second) return Result(kGiftAlreadyRedeemed);
    _redeemed.push_back(playerID);
    return Result(kGranted);
}

std::vector<std::string> AccountService::TakeRedeemed() {
    const std::lock_guard guard(_lock);
    // Moves the list out and leaves an empty one in a single step under the lock, so a player who
    // redeems meanwhile lands in exactly one batch.
    return std::exchange(_redeemed, {});
}

}  // namespace ombrix::sandbox
