/*
 * Runs the client's own HTTP and TCP code against a whole sandbox to check signatures, logins, the
 * published version and downloads. The fixture writes a small resource folder, starts the sandbox
 * on it and points the client's HTTP settings, which the process shares, at the sandbox's address
 * and key. A test starts one request at a time, and Finish runs it and hands over the text that
 * the completion kept. The game port is tested over a plain socket, with a signature taken from
 * the web login's reply.
 */
#include "sandbox/sandbox.h"

#include <gmock/gmock.h>

#include "engine/network/breakpoint_resume.h"
#include "engine/network/net_header.h"
#include "engine/network/net_packet.h"
#include "engine/network/http_network.h"
#include "engine/network/tcp_network.h"
#include "game/net/messages/login_messages.h"
#include "game/net/web_forms.h"
#include "host/system/digest.h"
#include "host/system/socket.h"
#include "support/host/lockstep.h"

namespace ombrix::sandbox {
namespace {

using namespace testing;

/// The client's own HTTP and TCP code against a whole sandbox.
class SandboxTest : public Test {
protected:
    // The members are already built when this body runs, so the sandbox can tell its address and
    // its key.
    SandboxTest() {
        UseKey(sandbox.signKey());
        HttpConfig::Init();
    }

    // The address stays the sandbox's own whatever the key, so a test can sign wrongly and still
    // reach it.
    void UseKey(const std::string& key) {
        HttpConfig::Configure({.publishWebRoot = sandbox.webRoot(), .httpSecretKey = key});
    }

    // Runs while the sandbox member is being built, so it may use only members declared before
    // that one. The file named private lies beside the published folder, not in it.
    sys::Path Publish() {
        // As text, "9" would sort after "100", so only a comparison as numbers finds the newest
        // version. The 200 belongs to another kind of file and must not be taken for a version.
        for (const char* name : {"9_version.ombrix", "100_version.ombrix", "200_datacfg.ombrix"}) {
            sys::WriteFile(folder / "public" / name, sys::AsBytes("0123456789"));
        }
        sys::WriteFile(folder / "private", sys::AsBytes("secret"));
        return folder / "public";
    }

    /// Runs the one request that was started; gives its reply or its error text.
    std::string Finish() {
        http.Update();
        // Leaves reply empty, so that an old answer cannot pass for that of the next request.
        return std::exchange(reply, {});
    }

    OmbrixJson Ask(OmbrixWebApi api, const HttpParamParser& form) {
        http.Post(HttpConfig::GetAPI(api), form, keepReply);
        return OmbrixJson::Parse(Finish()).value();
    }

    i32 ResultOf(OmbrixWebApi api, const HttpParamParser& form) { return Ask(api, form)["result"].ToScalar<i32>(); }

    std::string ResourceUrl(const std::string& name) { return sandbox.webRoot() + "qvra/res/android/" + name; }

    // Members are built in this order and destroyed in reverse: the folder must be there before
    // Publish writes into it, and the sandbox outlives the client's network.
    Lockstep lockstep;
    sys::TempFolder folder;
    Sandbox sandbox{{.resourceFolder = Publish()}};
    WebForms forms{10, PlatformType::None};
    std::string reply;
    HttpCompletion keepReply = [this](bool, HttpResult& result) { reply = result.text; };
    OmbrixHttpNetwork http{HttpContentType::Text, 30'000};
};

TEST_F(SandboxTest, EveryRequestNeedsTheRightSignature) {
    // The requests in the braces run from first to last, so the first gift code is redeemed (1),
    // the same one again is refused (1009) and an unknown one is refused otherwise (1001).
    const auto results = [&] {
        return std::vector{
            ResultOf(OmbrixWebApi::Version, forms.Version()),
            ResultOf(OmbrixWebApi::ServerList, forms.ServerList("")),
            ResultOf(OmbrixWebApi::Login, forms.Login(1, "梅 & co")),
            ResultOf(OmbrixWebApi::ReleaseNote, forms.ReleaseNote("")),
            ResultOf(OmbrixWebApi::Pay, forms.PayOrder({.productID = "p1", .payMoney = 6})),
            ResultOf(OmbrixWebApi::Pay, forms.PayReceipt(1, "mei", 42, "p1")),
            ResultOf(OmbrixWebApi::CDKey, forms.CDKey(1, 42, AccountService::kGiftCode)),
            ResultOf(OmbrixWebApi::CDKey, forms.CDKey(1, 42, AccountService::kGiftCode)),
            ResultOf(OmbrixWebApi::CDKey, forms.CDKey(1, 42, "guess")),
        };
    };
    UseKey("another key");
    // A wrongly signed request must change nothing either: the gift code still has to work in the
    // second run.
    EXPECT_THAT(results(), Each(AccountService::kBadSignature));
    UseKey(sandbox.signKey());
    EXPECT_THAT(results(), ElementsAre(0, 0, 0, 0, 1, 1, 1, 1009, 1001));
}

/// The login answer that comes over `socket`, read from the bytes: the handlers that the client registers are the
/// process's, and the game's own may have been registered before.
LoginResult ReceiveLoginResult(sys::Socket& socket) {
    std::vector<u8> bytes;
    for (;;) {
        ByteArray frames(bytes);
        OmbrixNetHeader header;
        header.Read(frames);
        // A frame may arrive in pieces, or several at once. Until the whole packet is there, more
        // is received; a size of 0 is not accepted, as erasing nothing would loop for ever.
        if (!frames.hasError() && header.packetSize() > 0 && bytes.size() >= header.packetSize()) {
            if (header.key() == S2CPlayerLoginMsg::kKey) return ReadMessage<S2CPlayerLoginMsg>(frames).loginResult;
            bytes.erase(bytes.begin(), bytes.begin() + header.packetSize());
            continue;
        }
        std::array<u8, 256> chunk;
        const sys::SocketResult received = socket.Receive(chunk);
        // A closed or failed connection ends the wait with the default result instead of looping.
        if (!received.ok() || received.bytes == 0) return LoginResult{};
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + received.bytes);
    }
}

TEST_F(SandboxTest, TheGamePortAdmitsOnlyTheAccountThatTheWebLoginSigned) {
    const OmbrixJson realm = Ask(OmbrixWebApi::ServerList, forms.ServerList(""))["serverList"][0];
    http.Post(HttpConfig::GetAPI(OmbrixWebApi::Login), forms.Login(1, "mei"), keepReply);
    // The whole text of the login reply, encoded as Base64, is what the game port takes as
    // signature.
    const std::string signature = sys::ToBase64(sys::AsBytes(Finish()));

    std::vector<LoginResult> results;
    // Both send the signature made for mei, so the first has a genuine one that belongs to another
    // account.
    for (const char* account : {"thief", "mei"}) {
        sys::Socket link;
        const sys::Endpoint port{realm["host"].ToText(), realm["login_port"].ToScalar<u16>()};
        ASSERT_TRUE(link.Connect(port).ok());
        ASSERT_TRUE(link.Send(BuildFrame(C2SPlayerLoginMsg{.account = account, .signature = signature})).ok());
        // The frame must have arrived before the sandbox's update, which reads it and sends the
        // answer that is received next.
        sys::WaitUntilSettled();
        sandbox.Update();
        results.push_back(ReceiveLoginResult(link));
    }
    EXPECT_THAT(results, ElementsAre(LoginResult::AccountError, LoginResult::NeedCreatePlayer));
}

TEST_F(SandboxTest, PublishesTheNewestVersionAndNothingOutsideItsFolder) {
    const OmbrixJson version = Ask(OmbrixWebApi::Version, forms.Version());
    EXPECT_EQ(version["resURL"].ToText(), sandbox.webRoot());
    EXPECT_EQ(version["resVersion"].ToText(), "100");

    // The second name is an encoded "../private", a file that does exist beside the folder; it
    // must look just as absent as the first.
    for (const char* name : {"absent", "..%2Fprivate"}) {
        http.Download(ResourceUrl(name), {}, keepReply);
        EXPECT_THAT(Finish(), HasSubstr("result[404]")) << name;
    }
}

TEST_F(SandboxTest, ADownloadResumesOnlyWhileTheFileIsUnchanged) {
    const std::string target = folder / "download";
    // The quotation marks are part of the tag, and the digest is that of the published ten bytes.
    const std::string etag = '"' + sys::Md5Hex(sys::AsBytes("0123456789")) + '"';
    const struct {
        std::string held;
        std::string etag;
        std::string expected;
    } cases[] = {
        {"kept", etag, "kept456789"},
        {"kept", "\"older\"", "0123456789"},
        {"all ten...", etag, "0123456789"},
    };
    http.SetRetry(true);
    for (const auto& [held, heldEtag, expected] : cases) {
        sys::RemovePath(target);
        // The partial file and the record of its tag must both be in place before the download
        // starts, as a resume needs the two.
        sys::WriteFile(BreakpointResume::PartialPath(target), sys::AsBytes(held));
        BreakpointResume{"some day", heldEtag}.Save(target);
        http.Download(ResourceUrl("200_datacfg.ombrix"), target, {}, {});
        http.Update();
        http.Update();  // a range beyond the end takes a second attempt
        EXPECT_EQ(sys::AsText(sys::ReadFile(target).value()), expected) << held << heldEtag;
    }
}

}  // namespace
}  // namespace ombrix::sandbox
