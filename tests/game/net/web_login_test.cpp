/*
 * Runs the web side of signing in, release notes, gift codes and purchases against a local server
 * with scripted replies, and the error and player messages against a fake link. Start hands over
 * the replies in the order in which the requests will come, the first being for the release note.
 * Each later request needs a Poll before its result can be checked. What reaches the SDK is
 * recorded by method, and what is kept on disk is compared as hex.
 */
#include "engine/event/event_manager.h"
#include "engine/storage/storage.h"
#include "game/net/login_manager.h"
#include "game/net/platform_manager.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "host/system/digest.h"
#include "host/system/platform_sdk.h"
#include "engine/time/ombrix_time.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"
#include "support/host/scripted_http_server.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Accepted, but without a version or content, so there is nothing to store.
constexpr const char* kNoNewNote = R"({"result":0})";

/// Writes down what the SDK is asked to do.
struct RecordingSdk : sys::PlatformSdk {
    // Keeps the arguments of each method in the order of the calls.
    void Call(const std::string& method, const std::string& argument) override { calls[method].push_back(argument); }

    std::map<std::string, std::vector<std::string>> calls;
};

class WebLoginTest : public PanelTest {
protected:
    // The test holds on to the SDK object it installs, so that it can read the recorded calls
    // later.
    WebLoginTest() {
        LoadSampleTables();
        sys::PlatformSdk::Install(_sdk);
        platform().SetOpenPay(false);  // as at launch: a test before may have opened paying
    }
    // Runs before the members are destroyed, so HTTP is closed while the scripted server still
    // exists.
    ~WebLoginTest() override { platform().CloseHttp(); }

    /// Starts the platform manager against a service that gives these replies; the first goes to the release note.
    void Start(std::vector<std::string> replies) {
        for (std::string& reply : replies) reply = ScriptedHttpServer::Ok(reply);
        // The server has to exist before the configuration, which needs its address, and the
        // configuration before the platform manager starts and asks for the release note.
        _service.emplace(std::move(replies));
        HttpConfig::Configure({.publishWebRoot = _service->Url(""), .httpSecretKey = "key"});
        HttpConfig::Init();
        platform().Init();
        Poll();
    }

    /// The login panel of "mei", over two servers whose web logins are both refused.
    ui::View OpenOnTwoServersThatRefuse() {
        // Two refusals, one for each login that a test of the button lets through.
        const std::string refused = R"({"result":4})";
        Start({kNoNewNote, R"({"serverList":[{"id":1,"name":"Jade","status":1},{"id":2,"name":"Lotus","status":1}]})",
               refused, refused});
        // The list has to be in before the panel opens on it.
        login().LoadServerList([](bool) {});
        Poll();
        account().userName = "mei";
        return Open(PanelEnum::LoginPanel)["Panel"];
    }

    // Waits for outstanding work first, then lets the platform manager take up the results, and
    // then runs a frame for whatever follows from them.
    void Poll() {
        sys::WaitUntilSettled();
        platform().Update();
        Step();
    }

    static PlatformManager& platform() { return PlatformManager::Inst(); }
    static LoginManager& login() { return LoginManager::Inst(); }
    static AccountData& account() { return *PlayerManager::Inst().GetAccountData(); }
    // Needs the file to exist, since the result is dereferenced unchecked.
    static std::string Cached(std::string_view file) { return Hex(OmbrixStorage::LoadCache(file)->bytes()); }

    std::shared_ptr<RecordingSdk> _sdk = std::make_shared<RecordingSdk>();
    // Empty until Start, because the server is built from the replies of the single test.
    std::optional<ScriptedHttpServer> _service;
};

TEST_F(WebLoginTest, TheCacheFilesAreReadAsFarAsTheyGoAndWrittenBack) {
    // The count claims 2147483647 entries, but only 3 and 1 follow; reading stops there and keeps
    // those two.
    OmbrixStorage::SaveCache("landedServers.ombrix", ByteArray(FromHex("ff ff ff 7f 03 01")));
    // Version "7" and the note "old", each preceded by four times its length. The version goes
    // into the request.
    OmbrixStorage::SaveCache("note.ombrix", ByteArray(FromHex("04 37 0c 6f 6c 64")));
    // Announces a version but brings no content, so the old note stays.
    Start({R"({"result":0,"version":"8"})"});
    EXPECT_THAT(_service->requests()[0], HasSubstr("version=7"));
    EXPECT_EQ(platform().GetLocalNote(), "old");

    // 3 is in the list already and moves to its end instead of being stored twice, so 1 and 3 are
    // written with an honest count of 2.
    platform().AddLandedServersIdx(3);
    platform().SaveLandedServers();
    EXPECT_EQ(Cached("landedServers.ombrix"), "02 00 00 00 01 03");

    platform().SetSetting(SettingType{1}, 2);
    platform().SetSetting(SettingType{5}, 3);
    // Destroy writes the settings without a separate call to save them. The file holds the 2 given
    // to setting 1 and nothing of the 3 given to setting 5.
    platform().Destroy();
    EXPECT_EQ(Cached("settings.ombrix"), "02 00 00 00 00 00 00 00 00 00 00 40");
}

TEST_F(WebLoginTest, ANewReleaseNoteIsKept) {
    Start({R"({"result":0,"version":"8","content":"new"})"});
    EXPECT_EQ(platform().GetLocalNote(), "new");
    EXPECT_EQ(Cached("note.ombrix"), "04 38 0C 6E 65 77");
}

TEST_F(WebLoginTest, UnusableRepliesAreFailuresAndPositionsOutsideTheListAreRefused) {
    Start({kNoNewNote, "<html>", R"({"serverList":7})", R"({"serverList":[{"status":1}]})"});
    std::vector<bool> flags;
    const auto note = [&](bool flag) { flags.push_back(flag); };
    login().GetRemoteVersion(note);
    Poll();
    // The first reply has a number in place of the list and fails. The second has one server
    // without id or name, which is still accepted and makes 0 the only valid position.
    for (int attempt = 0; attempt < 2; ++attempt) {
        login().LoadServerList(note);
        Poll();
    }
    // The two callbacks mean opposite things: false from the version request is a failure, false
    // from the server list a success.
    EXPECT_THAT(flags, ElementsAre(false, true, false));  // success, then hasError twice

    // StartLogin is tried only after SelectServer has refused, and a yes from either one fails the
    // check.
    for (const i32 outside : {-2, -1, 1}) EXPECT_FALSE(login().SelectServer(outside) || login().StartLogin(outside));
    EXPECT_TRUE(login().SelectServer(0));
}

TEST_F(WebLoginTest, OnlyResultZeroSignsIn) {
    const std::string granted = R"({"result":0,"account":"abc"})";
    // After the note: no JSON, no result, a result that is not a number, a refusal, and at last a
    // login that is granted.
    Start({kNoNewNote, "<html>", R"({"account":"abc"})", R"({"result":"no"})", R"({"result":4})", granted});
    int refusals = 0;
    AddListener<EventTypes::LoginResultString>(this, [&] { ++refusals; });
    account().userName = "mei";

    for (int attempt = 0; attempt < 5; ++attempt) {
        // Checked ahead of each attempt, so no failed one may leave a signature behind.
        EXPECT_EQ(account().signature, "");
        platform().Login();
        Poll();
    }
    // Four attempts fail, but only two of them raise the event.
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(account().accountName, "abc");
    // The signature is the whole reply in Base64, not a field taken from it.
    EXPECT_EQ(account().signature, sys::ToBase64(sys::AsBytes(granted)));
}

TEST_F(WebLoginTest, ARefusedGiftCodeSaysWhy) {
    Start({kNoNewNote, R"({"result":1})", R"({"result":1010})", R"({"result":1009})", R"({"result":5})"});
    GiveMainPlayer();
    for (int attempt = 0; attempt < 4; ++attempt) {
        platform().CDKey("CODE");
        Poll();
    }
    // Four refusals lead to three notices, so one of them passes without a word.
    EXPECT_THAT(ShownNotices(), ElementsAre("该兑换码已经被使用", "您已经兑换过此种礼包", "您输入的激活码无效"));
}

TEST_F(WebLoginTest, APurchaseReachesTheSdkOnlyWhilePayingIsOpen) {
    Start({kNoNewNote, R"({"result":1,"serverID":"3","productID":"gems60","amount":6,"count":1})"});
    GiveMainPlayer();
    const auto type = static_cast<DynTaskType>(1);
    // The price comes from the second pair, so "$1|60" gives payMoney=60 and the 9 goes unused.
    DynTaskManager::Inst().UpdateDynTaskData(
        {{.type = type, .subtype = 1, .products = "gems60", .needCapitals = "$0|9;$1|60"}});

    platform().BuyProduct(type, 1);
    Poll();
    EXPECT_THAT(ShownNotices(), ElementsAre("充值暂未开放"));
    // The one request is that for the release note: while paying is closed, the purchase stops
    // before the network.
    EXPECT_EQ(_service->requests().size(), 1u);

    platform().SetOpenPay(true);
    platform().BuyProduct(type, 1);
    Poll();
    EXPECT_THAT(_service->requests().back(), HasSubstr("payMoney=60"));
    // These values come from the order reply, not from the activity: the text "3" becomes a
    // number, and the amount is 6.0 although 60 was requested.
    EXPECT_THAT(_sdk->calls["Pay"], ElementsAre(AllOf(HasSubstr(R"({"serverID":3,)"), HasSubstr(R"("amount":6.0,)"))));
}

TEST_F(WebLoginTest, TheLoginButtonStartsALoginAtMostOnceInTwoSeconds) {
    const ui::View panel = OpenOnTwoServersThatRefuse();
    // The position entered last is at the end of the list.
    const auto entered = [] { return platform().GetLandedServers().back(); };

    Tap(panel["BtnLogin"]);
    Poll();
    // Nobody has chosen a server yet, so the panel's own choice is position 1.
    EXPECT_EQ(entered(), 1);
    // Choosing the other server makes a login that starts too early visible, since the last entry
    // would turn to 0.
    login().SelectServer(0);
    StepFor(1000);
    Tap(panel["BtnLogin"]);
    EXPECT_EQ(entered(), 1) << "a second press within two seconds";
    StepFor(2000);
    Tap(panel["BtnLogin"]);
    Poll();
    EXPECT_EQ(entered(), 0);
}

// Pins the limit itself: a press just short of two seconds is ignored, and one at exactly two
// seconds counts.
TEST_F(WebLoginTest, TheLoginButtonIsReadyAgainOnTheSecondSecondItself) {
    const ui::View panel = OpenOnTwoServersThatRefuse();
    const auto entered = [] { return platform().GetLandedServers().back(); };

    // From the start of a second; a tap takes a few frames, so the press before the second second comes 100 ms early.
    StepFor(1'000 - static_cast<i64>(OmbrixTime::millitimestamp() % 1'000));
    Tap(panel["BtnLogin"]);
    Poll();
    ASSERT_EQ(entered(), 1);
    login().SelectServer(0);
    // Stops at 900 ms within the next second: from 150 ms past a second it steps 1750 ms, to 1.9 s
    // after the start.
    StepFor(1'900 - static_cast<i64>(OmbrixTime::millitimestamp() % 1'000));
    Tap(panel["BtnLogin"]);
    EXPECT_EQ(entered(), 1) << "a moment before the second second";
    // Steps whatever is left to the next whole second, two after the first press.
    StepFor(1'000 - static_cast<i64>(OmbrixTime::millitimestamp() % 1'000));
    Tap(panel["BtnLogin"]);
    Poll();
    EXPECT_EQ(entered(), 0) << "on the second second";
}

TEST_F(WebLoginTest, TheFirstLoginOfARoleIsReportedAsItsCreation) {
    Start({kNoNewNote});
    FakeLink link;
    // Pushes a player record and returns the types of the reports it caused. The exchange empties
    // the record of calls, so the second role does not see the reports of the first.
    const auto reportsOf = [&](const TestRole& role) {
        link.Push(S2CPlayerDataMsg{.data = CompressFields(RecordOf(role))});
        std::vector<int> types;
        for (const std::string& report : std::exchange(_sdk->calls["Report"], {})) {
            types.push_back((*OmbrixJson::Parse(report))["reportType"].ToScalar<int>());
        }
        return types;
    };
    // Without HasLogin a 200 goes ahead of the usual 100; once the flag is set, only the 100
    // remains.
    EXPECT_THAT(reportsOf({}), ElementsAre(200, 100));
    EXPECT_THAT(reportsOf({.numericals = {{NumericalType::ClientSaveValues, ClientSaveType::HasLogin, 1}}}),
                ElementsAre(100));
}

TEST_F(WebLoginTest, RefusalsBecomeNoticesOrNothing) {
    FakeLink link;
    std::vector<u32> gathers;
    AddListener<EventTypes::Gather>(this, [&](u32 time) { gathers.push_back(time); });
    // Neither of these shows a notice; the interrupted gathering raises Gather with a time of 0
    // instead.
    link.Push(S2CTroopsErrorMsg{TroopsResult::BannerMaxLevel});
    link.Push(S2CSceneErrorMsg{SceneResult::InterruptGather});
    EXPECT_THAT(ShownNotices(), IsEmpty());
    EXPECT_THAT(gathers, ElementsAre(0));

    link.Push(S2CTroopsErrorMsg{TroopsResult::LimitLevel});
    link.Push(S2CMarriageErrorMsg{MarriageResult::TodayMarriageCount});
    link.Push(S2CLoginErrorMsg{LoginResult::PlayerNameRepeat});
    EXPECT_THAT(ShownNotices(),
                ElementsAre("Your level is too low", "You cannot marry again today", "That name is already taken"));

    // A text that the tables lack would be a fault.
    for (u8 family = 1; family <= ToNumber(S2CErrorMsg::Team); ++family) {
        // Written as raw bytes, so that codes without a named result get through as well. The
        // frame is ten bytes long, as its first two say, and only family and code vary.
        for (u8 code = 0; code < 40; ++code) ASSERT_TRUE(link.PushFrame({0, 10, 3, family, code, 0, 0, 0, 0, 0}));
    }
}

}  // namespace
}  // namespace ombrix
