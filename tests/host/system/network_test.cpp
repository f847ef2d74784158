/*
 * Checks workers and tasks, sockets, address lookup, ping and HTTP against servers on the loopback
 * address. The first tests rest on WaitUntilSettled, which must tell work in progress from threads
 * that merely wait. The HTTP tests turn each transfer into one string, either the body or the
 * error's message, so that success and refusal are compared alike.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "host/system/http.h"
#include "host/system/network_info.h"
#include "host/system/ping.h"
#include "host/system/socket.h"
#include "support/host/lockstep.h"
#include "support/host/scripted_http_server.h"

namespace ombrix::sys {
namespace {

using namespace std::chrono_literals;

/// Passes each byte back one higher until it reaches `last`.
void Volley(Socket& socket, std::atomic<int>& latest, u8 last) {
    // The loop ends once Receive no longer yields a byte, which is how the shutdown of the
    // connection stops both players.
    for (u8 ball = 0; socket.Receive({&ball, 1}).bytes == 1;) {
        latest = ball;
        // The test uses the value received, and the increment comes before the send. With last at
        // 200, a 199 goes back as 200, and a 200 is kept, which ends the exchange.
        if (ball++ < last) socket.Send({&ball, 1});
    }
}

TEST(Workers, SettleOnlyOnceAnExchangeBetweenThemHasEnded) {
    constexpr u8 kLast = 200;
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> latest = 0;
        // The listener and the client are declared before the workers that refer to them, so they
        // are destroyed after them.
        Listener listener;
        Socket client;
        const Worker server([&] { Volley(*listener.Accept(), latest, kLast); });
        const Worker player([&] {
            client.Connect({kLoopbackAddress, listener.port()});
            client.Send(Bytes{0});
            Volley(client, latest, kLast);
        });
        // At times during the volley both sides wait while a byte is on its way. Settling then
        // would leave latest below 200, and the repeated rounds give that a chance to show.
        EXPECT_TRUE(WaitUntilSettled());
        EXPECT_EQ(latest, kLast);
        // Both workers now wait for a byte that will not come. The shutdown lets their loops end.
        client.Shutdown();
    }
}

TEST(Workers, ATaskIsBusyUnlessItWaitsForASignal) {
    std::mutex gate;
    Signal signal;
    std::atomic<int> stage = 0;
    // Locked before the task exists, so the task cannot get past its first line until the gate
    // opens.
    gate.lock();
    RunTask([&] {
        const std::lock_guard guard(gate);
        stage = 1;
        signal.Wait();
        stage = 2;
    });
    // A task held up by a mutex is still busy, as is one that has not begun. With no time to wait,
    // the answer must be false.
    EXPECT_FALSE(WaitUntilSettled(0ms));
    gate.unlock();
    // Now the task gets as far as the signal, and waiting there counts as settled, with stage at
    // 1.
    EXPECT_TRUE(WaitUntilSettled());
    EXPECT_EQ(stage, 1);
    signal.Raise();
    EXPECT_TRUE(WaitUntilSettled());
    EXPECT_EQ(stage, 2);
    // The task refers to locals of this test, so it must have ended before they go.
    JoinTasks();
}

TEST(Socket, WritingToAClosedPeerIsAnErrorAndNoSignal) {
    Listener listener;
    Socket client;
    ASSERT_TRUE(client.Connect({kLoopbackAddress, listener.port()}).ok());
    // This closes the accepted end. The first sends may still succeed, until the system has learnt
    // that the peer is gone, hence the loop.
    listener.Accept().reset();
    while (client.Send(Bytes(1024)).ok()) continue;
    // On POSIX systems such a write raises SIGPIPE by default, which would end the test program.
    // Getting here shows that it did not.
    EXPECT_FALSE(client.Send(Bytes(1)).ok());
    EXPECT_FALSE(client.connected());
}

TEST(NetworkInfo, AnAddressStandsForItself) {
    EXPECT_EQ(ResolveHost("127.0.0.1"), "127.0.0.1");
    // The long form comes back in its usual short spelling, so an address is normalized and not
    // just echoed.
    EXPECT_EQ(ResolveHost("0:0:0:0:0:0:0:1"), "::1");
    EXPECT_EQ(ResolveHost(""), "");
    EXPECT_TRUE(IsIPv6Address("::1"));
    EXPECT_FALSE(IsIPv6Address("127.0.0.1"));
}

TEST(Ping, EndsAsAFailureWithoutAHost) {
    const Lockstep lockstep;
    const Ping ping("");
    EXPECT_TRUE(ping.isDone());
    EXPECT_EQ(ping.time(), Ping::kFailed);
}

struct BodyCollector : HttpReceiver {
    std::string body;

    void OnResponse(const HttpResponse&) override {}
    void OnBody(ByteView chunk) override { body += AsText(chunk); }
};

/// The body, or the error's message.
std::string Fetch(const HttpCall& call) {
    BodyCollector collector;
    try {
        HttpTransfer(call, collector, std::atomic(true));
        return collector.body;
    } catch (const HttpError& error) {
        return error.what();
    }
}

TEST(Http, FollowsRedirectsButNeverToLocalFiles) {
    using Server = ScriptedHttpServer;
    // The replies are used up in order: the first fetch takes the redirect and its target, the
    // second takes the last redirect. The body "moved" must not reach the receiver, or the result
    // would not be exactly "found".
    const Server server({Server::Reply(302, {"Location: /there", "Content-Length: 5"}, "moved"), Server::Ok("found"),
                         Server::Reply(302, {"Location: file://localhost/etc/passwd", "Content-Length: 0"})});
    EXPECT_EQ(Fetch({.url = server.Url()}), "found");
    // The redirect is refused for its scheme, so the file is not opened.
    EXPECT_EQ(Fetch({.url = server.Url()}), "Unsupported protocol");
}

TEST(Http, GivesUpOnASilentServer) {
    // The server has no replies to give, so only the time limit can end the transfer.
    const ScriptedHttpServer server({});
    EXPECT_EQ(Fetch({.url = server.Url(), .timeOut = 1ms}), "Timeout was reached");
}

/// Fetches from an HTTPS server whose certificate names the loopback address but is signed by itself, so that no
/// authority vouches for it. `setUp` may narrow what the server speaks.
std::string FetchFromSelfSignedServer(const std::function<void(SSL_CTX&)>& setUp = {}) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes(kLoopbackAddress).data(), -1, -1, 0);
    // Issuer and subject are the same name, and the key that signs below is the certificate's own.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server([&](SSL_CTX& context) {
        if (setUp) setUp(context);
        return SSL_CTX_use_certificate(&context, certificate.get()) == 1 &&
               SSL_CTX_use_PrivateKey(&context, key.get()) == 1;
    });
    // Should the client accept the connection, this text would become the outcome in place of an
    // error message.
    server.Get("/", [](const auto&, auto& response) { response.set_content("secret", "text/plain"); });
    // Binding before the thread starts makes the port known for the address below.
    const int port = server.bind_to_any_port(kLoopbackAddress);
    const std::jthread listener([&] { server.listen_after_bind(); });
    const std::string outcome = Fetch({.url = fmt::format("https://{}:{}/", kLoopbackAddress, port)});
    // The thread's destructor joins it, and listen_after_bind returns only once the server is
    // stopped. Without this call the function would hang on return.
    server.stop();
    return outcome;
}

TEST(Http, RefusesAnUntrustedCertificate) {
    // The wording shows that the certificate was the reason, and not a failed connection.
    EXPECT_THAT(FetchFromSelfSignedServer(), testing::HasSubstr("SSL peer certificate"));
}

TEST(Http, RefusesTlsBeforeVersionOnePointTwo) {
    const std::string outcome = FetchFromSelfSignedServer([](SSL_CTX& context) {
        SSL_CTX_set_security_level(&context, 0);  // the library would refuse the old versions by itself
        SSL_CTX_set_min_proto_version(&context, TLS1_VERSION);
        // With 1.1 as its highest version, the server has nothing to offer that the client may
        // accept.
        SSL_CTX_set_max_proto_version(&context, TLS1_1_VERSION);
    });
    // This is a different message from that of the bad certificate, so the handshake itself
    // failed, before the certificate was judged.
    EXPECT_THAT(outcome, testing::HasSubstr("SSL connect error"));
}

}  // namespace
}  // namespace ombrix::sys
