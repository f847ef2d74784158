/*
 * Runs the whole client through launch and web login against scripted HTTP replies, and checks how
 * it takes failures, junk and silence at each step. The fixture fills a table of replies by path
 * with a sound one for each step, and a test puts its bad replies in front before it launches. The
 * server's handler then draws from that table for each request. Tests judge the outcome by three
 * things: the panel or log line reached, the number of requests per path and the number of
 * matching log lines.
 */
#include <gmock/gmock.h>

#include "app/client.h"
#include "game/net/login_manager.h"
#include "game/types/app_version.h"
#include "game/view/ui/ui_manager.h"
#include "host/assets/bundle.h"
#include "host/base/log.h"
#include "host/system/environment.h"
#include "pack/release.h"
#include "support/host/scripted_http_server.h"

namespace ombrix {
namespace {

using Server = ScriptedHttpServer;
using testing::ContainsRegex;
using testing::HasSubstr;

/// Nothing stands for silence.
using Reply = std::optional<std::string>;

// The requests from launch to the game, by the ends of their paths.
const std::string kVersion = "OmbrixVersion.php";
// The 7 is the `resVersion` that the scripted version reply gives, so the two must change
// together.
const std::string kVersionFile = "7_version.ombrix";
const std::string kPackage = "_patch.ombrix";
const std::string kServerList = "OmbrixServerList.php";
const std::string kLogin = "OmbrixLogin.php";

const std::string kJunk = Server::Ok("<html>Please sign in to the hotel's network</html>");
// The limit of each wait below. A test that expects failure steps through all of it, on virtual
// time.
constexpr i64 kLongEnough = 20'000;

/// The whole client, on virtual time, against a web service and a resource server that are sound unless a test says
/// otherwise. The game server is not there.
class WebFaultsTest : public testing::Test {
protected:
    WebFaultsTest() {
        sys::Environment::UseVirtualTime(1'767'780'000'000);
        sys::SetLockstep(true);
        setenv("OMBRIX_SIGN_KEY", "a key", true);

        // The version file offers resources 100 above the built-in ones, so the client has a
        // package to fetch. With an app version of 3, 300 is built in and 400 is on offer.
        constexpr u64 kBuiltIn = kAppVersion * 100;
        const sys::Bytes package = pack::EncodeResourcePackage({{"allres", BundleManifest::EncodeBundle({})}});
        const sys::Bytes versions = pack::EncodeVersionFile(
            {.resources = {kBuiltIn + 100, static_cast<u32>(package.size())}, .baseVersion = kBuiltIn});
        // Filled in the body because the version reply contains the address of `_server`, which
        // has to be constructed first.
        _script = {
            {kVersion, {Server::Ok(R"({"resVersion":7,"resURL":")" + _server.Url("") + "\"}")}},
            {kVersionFile, {Server::Ok(std::string(sys::AsText(versions)))}},
            {kPackage, {Server::Ok(std::string(sys::AsText(package)))}},
            {kServerList, {Server::Ok(R"({"serverList":[{"status":1,"host":"127.0.0.1","login_port":0}]})")}},
            {kLogin, {Server::Ok(R"({"result":0,"account":"player"})")}},
        };
    }

    /// These come before the sound reply. Call it before `Launch`.
    void AnswerFirst(const std::string& path, const std::vector<Reply>& replies) {
        // The sound reply stays last, where `Answer` keeps repeating it. A second call for the
        // same path would go in front of the first.
        _script[path].insert(_script[path].begin(), replies.begin(), replies.end());
    }

    void Launch() {
        _client.emplace(app::Options{.dataFolder = dataFolder(), .webRoot = _server.Url("")}, HostOptions());
    }
    // Destroys the client alone; the server and the log stay, so they can still be counted.
    void Quit() { _client.reset(); }
    Host& host() { return _client->host(); }
    sys::Path dataFolder() const { return _scratch / "data"; }

    bool ReachesLoginPanel() {
        return host().StepUntil([] { return HasPanelOpened(PanelEnum::LoginPanel); }, kLongEnough);
    }

    /// Starts the web login, as the login panel's button does.
    void PressEnter() {
        host().StepFor(500);  // for the platform's own sign-in
        EXPECT_TRUE(LoginManager::Inst().StartLogin(0));
    }

    /// Whether the web login gets as far as connecting to the game server.
    bool SignsIn() {
        PressEnter();
        // The count covers the log since the fixture was made, so after one success this would be
        // true at once. A test that expects refusals must make them before the login that
        // succeeds.
        return host().StepUntil([this] { return TimesLogged("start connect server") > 0; }, kLongEnough);
    }

    i64 TimesAsked(const std::string& path) const {
        return std::ranges::count_if(_server.requests(), std::bind_front(AsksFor, path));
    }

    i64 TimesLogged(const std::string& pattern) {
        const std::lock_guard guard(_logLock);
        return std::ranges::count_if(_log, testing::Matches(ContainsRegex(pattern)));
    }

private:
    static bool AsksFor(const std::string& path, const std::string& request) {
        // The text after the path ties it to the end of the request's target, so a path followed
        // by a query does not match.
        return request.find(path + " HTTP/") != request.npos;
    }

    /// The last reply of each path is given again and again.
    Reply Answer(const std::string& request) {
        for (auto& [path, replies] : _script) {
            if (!AsksFor(path, request)) continue;
            const Reply reply = replies.front();
            // With the replies busy and sound, the first request gets busy, and the second and all
            // later ones get sound.
            if (replies.size() > 1) replies.erase(replies.begin());
            return reply;
        }
        return Server::Ok("{}");
    }

    void OnConsoleLine(console::Level level, std::string_view line) {
        // Holds for every test here: one line at the Fault level fails it, even if the client goes
        // on.
        EXPECT_NE(level, console::Level::Fault) << line;
        const std::lock_guard guard(_logLock);
        _log.emplace_back(line);
    }

    // The order matters, since members are destroyed from the last to the first. The client goes
    // before the server it talks to, the server before the script its handler reads, and the
    // console capture before the log and lock it writes through.
    sys::TempFolder _scratch;
    std::mutex _logLock;
    std::vector<std::string> _log;
    console::Capture _console{std::bind_front(&WebFaultsTest::OnConsoleLine, this)};
    std::map<std::string, std::vector<Reply>> _script;
    Server _server{[this](const std::string& request) { return Answer(request); }};
    std::optional<app::Client> _client;
};

TEST_F(WebFaultsTest, EachFailedTransferIsRetriedAndEachNewReasonIsLogged) {
    const std::string busy = Server::Reply(503, {"Content-Length: 0"});
    const std::string cut = Server::Reply(200, {"Content-Length: 900"}, "{\"res");
    // An empty string is a reply without content, unlike an empty optional, which is silence.
    const std::vector<Reply> failures{busy, busy, cut, "", "\x16\x03 not HTTP at all\r\n\r\n"};
    const std::string steps[] = {kVersion, kVersionFile, kPackage, kServerList, kLogin};
    for (const std::string& path : steps) AnswerFirst(path, failures);

    Launch();
    ASSERT_TRUE(ReachesLoginPanel());
    EXPECT_TRUE(SignsIn());
    for (const std::string& path : steps) {
        // Five failures and then the sound reply make six requests. The second 503 repeats the
        // reason before it and is not logged, which leaves four lines, one of them for 503.
        EXPECT_EQ(TimesAsked(path), 6) << path;
        EXPECT_EQ(TimesLogged(path + ". result.[0-9]+. fail: "), 4) << path;
        EXPECT_EQ(TimesLogged(path + ". result.503. fail: "), 1) << path;
    }
}

TEST_F(WebFaultsTest, AJunkVersionReplyStartsTheGameWithWhatIsInstalled) {
    AnswerFirst(kVersion, {kJunk});
    Launch();
    EXPECT_TRUE(ReachesLoginPanel());
    EXPECT_EQ(TimesAsked(kVersionFile), 0);
    EXPECT_EQ(TimesLogged("the version reply is not usable"), 1);
}

TEST_F(WebFaultsTest, AJunkVersionFileStopsTheLoadingAfterTenRestarts) {
    // The first try and ten restarts use up the eleven junk replies. A twelfth request would get
    // the sound file and reach the panel, so one restart too many fails the test as well.
    AnswerFirst(kVersionFile, std::vector<Reply>(11, kJunk));
    Launch();
    EXPECT_FALSE(ReachesLoginPanel());
    EXPECT_EQ(TimesAsked(kVersionFile), 11);
    EXPECT_EQ(TimesLogged("version file data size"), 11);
}

TEST_F(WebFaultsTest, AJunkServerListStopsTheLoading) {
    AnswerFirst(kServerList, {kJunk});
    Launch();
    EXPECT_FALSE(ReachesLoginPanel());
    // A second request would have got the sound list, so the count shows that the client does not
    // ask again.
    EXPECT_EQ(TimesAsked(kServerList), 1);
    EXPECT_EQ(TimesLogged("the server list reply has no list"), 1);
}

TEST_F(WebFaultsTest, AJunkOrRefusingLoginReplyStopsOnlyThatLogin) {
    // The second reply reports success but lacks the account, so it counts as unusable along with
    // the junk. Its token lets the last check show that the reply's content stays out of the log.
    AnswerFirst(kLogin, {kJunk, Server::Ok(R"({"result":0,"token":"secret"})"), Server::Ok(R"({"result":12})")});
    Launch();
    ASSERT_TRUE(ReachesLoginPanel());
    for (int attempt = 1; attempt <= 3; ++attempt) {
        EXPECT_FALSE(SignsIn());
        EXPECT_EQ(TimesAsked(kLogin), attempt);
    }
    // The fourth request gets the sound reply, which shows that the refusals left the client able
    // to log in.
    EXPECT_TRUE(SignsIn());
    EXPECT_EQ(TimesLogged("the login reply is not usable"), 2);
    EXPECT_EQ(TimesLogged("the login was refused with result.12"), 1);
    EXPECT_EQ(TimesLogged("secret"), 0);
}

TEST_F(WebFaultsTest, ADataFolderThatCannotBeWrittenIsNamedAtLaunch) {
    // A plain file now stands where the folder should be, so the folder cannot be made.
    sys::WriteFile(dataFolder(), {});
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                                          "the data folder " + dataFolder().string() + " cannot be written")));
}

class SilentServerTest : public WebFaultsTest, public testing::WithParamInterface<std::string> {};

TEST_P(SilentServerTest, QuittingDoesNotWaitForIt) {
    AnswerFirst(GetParam(), {std::nullopt});
    Launch();
    // The login request goes out only after the button is pressed; the other four are made on the
    // way to the panel.
    if (GetParam() == kLogin) {
        ASSERT_TRUE(ReachesLoginPanel());
        PressEnter();
    }
    sys::SetLockstep(false);  // a frame would wait for the reply
    while (TimesAsked(GetParam()) == 0) host().Step();

    // Waiting would take the web client's time-out of 30 seconds; a download has none.
    const auto began = std::chrono::steady_clock::now();
    // Timed on the real clock, because a blocked wait would not show on the virtual one.
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(15));
}

INSTANTIATE_TEST_SUITE_P(EachStep, SilentServerTest,
                         testing::Values(kVersion, kVersionFile, kPackage, kServerList, kLogin));

}  // namespace
}  // namespace ombrix
