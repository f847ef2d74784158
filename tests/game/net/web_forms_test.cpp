/*
 * Checks the parameters and signatures of the web requests, the addresses they go to, and which
 * version replies are taken over. For each form a table gives the text to be sent and the text to
 * be signed, because the two differ in order and in escaping. The HttpConfig tests set up the
 * static configuration and read it back.
 */
#include "game/net/web_forms.h"

#include <gmock/gmock.h>

#include "engine/core/string_extension.h"
#include "engine/storage/storage.h"
#include "engine/time/ombrix_time.h"
#include "game/net/http_config.h"
#include "game/types/app_version.h"
#include "host/system/environment.h"

namespace ombrix {
namespace {

TEST(WebForms, EachRequestSendsAndSignsItsValuesInItsOwnOrder) {
    sys::Environment::UseVirtualTime(1'700'000'000'000);
    // Minus five and a half hours. The login form sends the whole hours as an unsigned 32-bit
    // number: -5 becomes 4294967291. The timestamp must not shift with the offset.
    sys::Environment::SetUtcOffsetSeconds(-(5 * 3600 + 1800));
    OmbrixTime::SetServerTime(0);  // the device's clock, whatever an earlier test of the process synchronised
    HttpConfig::Configure({.httpSecretKey = "K"});
    const WebForms forms(10, PlatformType::None);
    const PurchaseOrder order{7, 42, "Mei", 30, 2, "p1", "Gems", "Many", 600, "Owls"};

    // The signed text starts with the secret and may use another order: Login sends type 3 ahead
    // of the platform but signs it after server 7. The blank in "a b" is escaped when sent and
    // signed as it is.
    const struct {
        HttpParamParser form;
        std::string sent;
        std::string signedText;
    } cases[] = {
        {forms.Version(), "gameID=10&platform=0&runtime=4&ts={ts}&sign={sign}", "K 10 0 4"},
        {forms.ServerList("a b"), "gameID=10&platform=0&runtime=4&account=a%20b&ts={ts}&sign={sign}", "K 10 0 4 a_b"},
        {forms.Login(7, "mei"),
         "gameID=10&type=3&platform=0&serverID=7&account=mei&password=&extra=&zone=4294967291&ts={ts}&sign={sign}",
         "K 10 0 7 3 mei 4294967291"},
        {forms.ReleaseNote("v2"), "gameID=10&platform=0&version=v2&ts={ts}&sign={sign}", "K 10 0 v2"},
        {forms.CDKey(7, 42, "GIFT"), "gameID=10&platform=0&serverID=7&playerID=42&cdkey=GIFT&ts={ts}&sign={sign}",
         "K 10 0 7 42 GIFT"},
        {forms.PayOrder(order),
         "gameID=10&platform=&platformName=&serverID=7&account=&accountKey=&userToken=&playerID=42&playerName=Mei"
         "&playerLevel=30&vipLevel=2&productID=p1&productName=Gems&productCount=1&productDesc=Many&payMoney=600"
         "&gameArea=0&sign={sign}&ts={ts}&spreadID=&exParams=&troopsName =Owls",
         "K 10 0 7 42 p1 1 600"},
        {forms.PayReceipt(7, "mei", 42, "p1"),
         "gameID=10&platform=0&platformName=&serverID=7&account=mei&accountKey=&playerID=42&productID=p1"
         "&productCount=0&ts={ts}&sign={sign}",
         "K 10 0 7 mei 42 p1 0"},
    };
    const std::string ts = "1700000000";
    // Taken by value, since signedText is edited below.
    for (auto [form, sent, signedText] : cases) {
        // The blanks must go before '_' is turned into one, or the real blank would be erased too.
        // Version then signs "K1004" followed by "1700000000".
        std::erase(signedText, ' ');  // only there for the reader; '_' stands for a real blank
        std::ranges::replace(signedText, '_', ' ');
        const std::string sign = StringExtension::ToMD5(signedText + ts);
        EXPECT_EQ(form.ToString(), fmt::format(fmt::runtime(sent), fmt::arg("ts", ts), fmt::arg("sign", sign)));
    }
}

TEST(HttpConfig, AnAddressIsTheRootAndThePath) {
    HttpConfig::Configure({.publishWebRoot = "https://example.test/game", .developWebRoot = "http://unused/"});
    // Runs after Configure, so that the new roots are the ones in use.
    HttpConfig::Init();
    EXPECT_EQ(HttpConfig::GetAPI(OmbrixWebApi::Pay),
              "https://example.test/game/api/mobilegame/v1/pay/OmbrixPayRequest.php");
    // An API without a path gives an empty address, not the bare root.
    EXPECT_EQ(HttpConfig::GetAPI(OmbrixWebApi::AppUpdate), "");
}

TEST(HttpConfig, OnlyACompleteVersionReplyIsApplied) {
    // The blanks around the address are trimmed, as the last check of this test shows.
    EXPECT_TRUE(HttpConfig::Setting(OmbrixJson::Parse(R"({"resURL":" http://res/ ","resVersion":19061722282801})")));
    EXPECT_EQ(OmbrixStorage::appVersion(), kAppVersion);
    // In turn: no JSON, no address, no version, a negative version, and a version that is not a
    // number.
    for (const char* reply : {"<html>", R"({"resVersion":1})", R"({"resURL":"x"})", R"({"resURL":"x","resVersion":-1})",
                              R"({"resURL":"x","resVersion":"new"})"}) {
        EXPECT_FALSE(HttpConfig::Setting(OmbrixJson::Parse(reply))) << reply;
    }
    // Replies with the address "x" were refused, so the earlier one still stands.
    EXPECT_EQ(HttpConfig::GetResURL(), "http://res/");
}

}  // namespace
}  // namespace ombrix
