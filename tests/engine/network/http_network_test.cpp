/*
 * Runs the HTTP client against a scripted server and checks requests, retries, cancelling and
 * resumed downloads. Record turns each completion into a line of text, and Frame moves virtual
 * time on and lets the timers and the client do their work. A download collects its bytes in a
 * .partial file, with a .resume record beside it that says which version they belong to. Only a
 * whole download ends up under the target name.
 */
#include "engine/network/http_network.h"

#include <gmock/gmock.h>

#include "engine/core/late_call.h"
#include "engine/network/breakpoint_resume.h"
#include "engine/time/timer_manager.h"
#include "host/system/environment.h"
#include "host/system/files.h"
#include "support/host/lockstep.h"
#include "support/host/scripted_http_server.h"

namespace ombrix {
namespace {

using namespace testing;
using Server = ScriptedHttpServer;

const std::string kModified = "Last-Modified: Monday";
const std::string kTag = "ETag: \"v1\"";

class HttpNetworkTest : public Test {
protected:
    HttpNetworkTest() { sys::Environment::UseVirtualTime(1'700'000'000'000); }

    HttpCompletion Record() {
        return [this](bool success, HttpResult& result) {
            outcomes.push_back((success ? "ok:" : "failed:") + result.text);
        };
    }

    void Frame(i64 milliseconds = 0) {
        // The clock moves first, so a retry that falls due within this step starts in the same
        // frame.
        sys::Environment::Advance(milliseconds);
        OmbrixLateCall::RunAll();
        TimerManager::Inst().Update();
        http.Update();
    }

    /// One attempt, to its end.
    void Download(const Server& server) {
        const auto note = [this](u32 received, u32 total) { progress.emplace_back(received, total); };
        http.Download(server.Url(), target, note, Record());
        Frame();
    }

    // Leaves the two files that an interrupted download leaves behind.
    void LeaveUnfinishedDownload(std::string_view bytes) {
        sys::WriteFile(target + ".partial", sys::AsBytes(bytes));
        BreakpointResume{"Monday", "\"v1\""}.Save(target);
    }

    /// The names and contents of the files in the download folder.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const sys::Path& file : std::filesystem::directory_iterator(folder.path())) {
            files[file.filename()] = sys::AsText(sys::ReadFile(file).value());
        }
        return files;
    }

    Lockstep lockstep;
    sys::TempFolder folder;
    std::string target = folder / "pack";
    std::vector<std::string> outcomes;
    std::vector<std::pair<u32, u32>> progress;
    // Declared last and so destroyed first, while the folder and the lists that its callbacks
    // write to still exist.
    OmbrixHttpNetwork http{HttpContentType::Text, 30'000};
};

TEST(HttpParamParser, KeepsOrderAndFirstValues) {
    HttpParamParser params{{"b", "x y~"}, {"a ", "é-._"}};
    // The first b wins over b=2, c is trimmed and its value ends at the second equals sign, an
    // entry without a name is dropped, and d gets an empty value. Values are escaped in the
    // output, but names are not, so the space in "a " stays.
    params.Parse("b=2&& c =3=4&=5&d&e=6");
    params.Remove("e");
    EXPECT_EQ(params.ToString(), "b=x%20y%7E&a =%C3%A9-._&c=3&d=");
}

TEST_F(HttpNetworkTest, ParametersGoInTheAddressOfAGetAndTheBodyOfAPost) {
    // The length is given because the reply holds zero bytes; a text client drops them from the
    // end and reports "first".
    const Server server({Server::Ok({"first\0\0", 7}), Server::Ok("")});
    const HttpParamParser params{{"a", "1 2"}};
    // The second request starts inside the completion of the first, which is why it takes a second
    // frame.
    http.Get(server.Url("x"), params, [&](bool success, HttpResult& result) {
        Record()(success, result);
        http.Post(server.Url("y"), params, Record());
    });
    Frame();
    Frame();

    EXPECT_THAT(outcomes, ElementsAre("ok:first", "ok:"));
    EXPECT_THAT(server.requests(),
                ElementsAre(AllOf(StartsWith("GET /x?a=1%202 "), EndsWith("\r\n\r\n")),
                            AllOf(StartsWith("POST /y "), HasSubstr("Content-Type: application/x-www-form-urlencoded"),
                                  EndsWith("\r\n\r\na=1%202"))));
}

TEST_F(HttpNetworkTest, AnErrorStatusOrAnEndlessReplyIsAFailure) {
    // The second reply states no length and is one byte over the limit, so the excess shows only
    // while reading. The third request, with an empty address, must also fail through its
    // completion.
    const Server server({Server::Reply(404, {"Content-Length: 4"}, "gone"),
                         Server::Reply(200, {}, std::string(OmbrixHttpNetwork::kMaxReplySize + 1, 'x'))});
    for (const std::string& url : {server.Url(), server.Url(), std::string()}) {
        http.Post(url, {}, Record());
        Frame();
    }
    EXPECT_THAT(outcomes, ElementsAre(StartsWith("failed:OmbrixHttpNetwork Error: http url[" + server.Url() +
                                                 "] result[404] fail: "),
                                      EndsWith("too large"), StartsWith("failed:")));
}

TEST_F(HttpNetworkTest, RetriesTheSameRequestAfterTheRetryTime) {
    const Server server({Server::Reply(500, {}), "", Server::Ok("at last")});
    http.SetRetry(true);
    http.SetRetryTime(500);
    http.Post(server.Url(), {{"ts", "1"}}, Record());
    Frame();
    // One millisecond short of the retry time nothing is sent. The next two frames send the second
    // and third tries, and the two failures in between are not reported.
    Frame(499);
    EXPECT_THAT(server.requests(), SizeIs(1));
    Frame(1);
    Frame(500);
    EXPECT_THAT(server.requests(), AllOf(SizeIs(3), Each(EndsWith("ts=1"))));
    EXPECT_THAT(outcomes, ElementsAre("ok:at last"));
}

TEST_F(HttpNetworkTest, DestroyCancelsWaitingRunningAndFinishedRequests) {
    const Server server({Server::Reply(500, {}), Server::Ok("unheard")});
    http.SetTimeOut(0);
    http.SetRetry(true);
    http.SetRetryTime(500);
    // This request fails and then waits for its retry. The next one finishes but gets no frame in
    // which to report, and the last is still running, as the script has no reply for it. Destroy
    // must silence all three.
    http.Post(server.Url(), {}, Record());
    Frame();
    http.Post(server.Url(), {}, Record());
    ASSERT_TRUE(sys::WaitUntilSettled());
    http.Post(server.Url(), {}, Record());
    while (server.requests().size() < 3) std::this_thread::yield();

    http.Destroy();
    Frame(500);
    Frame(500);
    EXPECT_THAT(server.requests(), SizeIs(3));
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(HttpNetworkTest, ABinaryClientGetsTheBytesAsTheyAre) {
    // A zero byte would end a plain literal, hence the length. The low byte comes first, so FF 00
    // reads as 0x00FF.
    const Server server({Server::Ok({"\xFF\0", 2})});
    http.SetContentType(HttpContentType::Binary);
    u16 value = 0;
    http.Download(server.Url(), {}, [&](bool, HttpResult& result) { value = result.bytes.ReadUInt16(); });
    Frame();
    EXPECT_EQ(value, 0x00FF);
}

TEST_F(HttpNetworkTest, ACutDownloadFailsAndIsResumed) {
    const Server server({Server::Reply(200, {"Content-Length: 10", kModified, kTag}, "0123"),
                         Server::Reply(206, {"Content-Range: bytes 4-6/10", kModified, kTag}, "456"),
                         Server::Reply(206, {"Content-Range: bytes 7-9/10", "Content-Length: 3"}, "789")});
    Download(server);
    // Each text in the record follows a byte of four times its length: hex 18 is 24 for the six
    // letters of Monday, and @ is 64 for the sixteen of BreakpointResume.
    EXPECT_THAT(Files(), ElementsAre(Pair("pack.partial", "0123"),
                                     Pair("pack.resume", "@BreakpointResume\x18Monday\x10\"v1\"@BreakpointResume")));
    // Bytes 4 to 6 bring the file to 7 of 10, so this attempt fails too but keeps what it gained.
    Download(server);
    EXPECT_EQ(http.GetCacheSize(target), 7);
    Download(server);

    EXPECT_THAT(server.requests()[1], AllOf(HasSubstr("\nRange: bytes=4-\r"), HasSubstr("If-Range: \"v1\""),
                                            HasSubstr("Unless-Modified-Since: Monday")));
    EXPECT_THAT(outcomes, ElementsAre(StartsWith("failed:"), StartsWith("failed:"), "ok:"));
    // Just the attempt that completes the file reports progress, with the size of the whole file
    // and not of its own three bytes.
    EXPECT_THAT(progress, ElementsAre(Pair(10, 10)));
    EXPECT_THAT(Files(), ElementsAre(Pair("pack", "0123456789")));
}

TEST_F(HttpNetworkTest, AStoppedDownloadOfUnknownLengthIsNotTakenForAWholeOne) {
    // Without a length only the end of the stream would finish it, and the server never ends it.
    const Server server({Server::Reply(200, {kModified, kTag}, "0123")}, Server::Ending::KeepOpen);
    sys::SetLockstep(false);  // the transfer cannot come to rest by itself
    http.Download(server.Url(), target, {}, Record());
    while (sys::FileSize(target + ".partial").value_or(0) < 4) std::this_thread::yield();
    http.Destroy();
    sys::SetLockstep(true);
    Frame();

    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(Files(), ElementsAre(Pair("pack.partial", "0123"), Pair("pack.resume", _)));
}

TEST_F(HttpNetworkTest, AWholeFileOfUnknownLengthReplacesWhatWasThere) {
    sys::WriteFile(target, sys::AsBytes("previous"));
    // The server answers with 200 and not 206, so the body is the whole file: the stale bytes must
    // be dropped and not added to.
    LeaveUnfinishedDownload("stale");
    Download(Server({Server::Reply(200, {}, "fresh")}));
    EXPECT_THAT(outcomes, ElementsAre("ok:"));
    EXPECT_THAT(Files(), ElementsAre(Pair("pack", "fresh")));
}

TEST_F(HttpNetworkTest, ARangeThatCannotContinueTheFileStartsItOver) {
    // The second reply starts at byte 2, though the four bytes on disk call for byte 4. In both
    // cases the leftovers are deleted, so that the next attempt begins at zero.
    for (const auto& reply : {Server::Reply(416, {}), Server::Reply(206, {"Content-Range: bytes 2-5/6"}, "2345")}) {
        LeaveUnfinishedDownload("0123");
        Download(Server({reply}));
        EXPECT_THAT(outcomes.back(), StartsWith("failed:"));
        EXPECT_THAT(Files(), IsEmpty());
    }
}

TEST_F(HttpNetworkTest, OnlyAWholeRecordWithBothValuesAllowsResuming) {
    LeaveUnfinishedDownload("0123");
    // In turn: a whole record, one whose closing mark differs from the opening one, one without a
    // closing mark, and one with an empty first value. Only the first lets the four bytes on disk
    // count.
    const std::pair<std::string, u32> records[] = {
        {"\x04R\x04m\x04t\x04R", 4},
        {"\x04R\x04m\x04t\x04S", 0},
        {"\x04R\x04m\x04t", 0},
        {{"\x04R\0\x04t\x04R", 7}, 0},
    };
    for (const auto& [record, size] : records) {
        sys::WriteFile(target + ".resume", sys::AsBytes(record));
        EXPECT_EQ(http.GetCacheSize(target), size) << record;
    }
}

}  // namespace
}  // namespace ombrix
