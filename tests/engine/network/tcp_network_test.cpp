#include "engine/network/tcp_network.h"

#include <gmock/gmock.h>

#include "host/base/log.h"
#include "support/engine/hex.h"
#include "support/host/lockstep.h"

namespace ombrix {
namespace {

using namespace testing;

/// A message whose body is one text: "00 06 F0 01 04 61" says "a".
struct Word {
    static constexpr u16 kKey = 0xF001;
    std::string text;

    void Fields(auto& io) { io(text); }
};

/// What the client has reported, in order: "up", "failed", "lost" and the words received.
std::vector<std::string> heard;

class TcpNetworkTest : public Test {
protected:
    TcpNetworkTest() {
        heard.clear();
        OmbrixNetPacketPool::RegisterNetPacket<Word>(0xF0, 1, [](const Word& word) {
            if (word.text == "!") throw std::runtime_error("a handler's mistake");
            heard.push_back(word.text);
        });
    }

    void StartConnecting(const std::string& host, u16 port) {
        const auto report = [](bool up, const std::string& error) { heard.push_back(up ? "up" : "failed: " + error); };
        client.Connect(host, port, report, [] { heard.push_back("lost"); });
    }

    void FinishConnecting() {
        peer = listener.Accept();
        client.Update();
    }

    void Connect() {
        StartConnecting(sys::kLoopbackAddress, listener.port());
        FinishConnecting();
    }

    /// Sends bytes that the client gets in a read of their own, and runs a frame.
    void Push(sys::ByteView bytes) {
        peer->Send(bytes);
        client.Update();
    }

    void Push(std::string_view hex) { Push(FromHex(hex)); }

    sys::Bytes Receive(size_t count) {
        sys::Bytes bytes(count);
        for (std::span rest(bytes); !rest.empty();) {
            const size_t read = peer->Receive(rest).bytes;
            if (read == 0) return {};
            rest = rest.subspan(read);
        }
        return bytes;
    }

    bool Send(std::string text) { return client.Send(NetMessage(Word{std::move(text)})); }

    /// Leaves frames in the send queue: far more than the system buffers for a peer that does not read.
    void CloseWithUnsentFrames() {
        for (int i = 0; i < 1000; ++i) Send(std::string(60'000, 'x'));
        sys::SetLockstep(false);
        client.Close();
        sys::SetLockstep(true);
        client.Update();
        ASSERT_GT(client.sendQueueMsgCount(), 0);
    }

    Lockstep lockstep;
    std::vector<std::string> log;
    console::Capture capture{[this](console::Level, std::string_view line) { log.emplace_back(line); }};
    sys::Listener listener;
    std::unique_ptr<sys::Socket> peer;
    OmbrixTcpNetwork client;
};

TEST_F(TcpNetworkTest, FramesArriveOnceAndInOrderWhereverTheStreamIsSplit) {
    // A short frame, an empty one, an unknown one, one in the long form and another short one.
    const sys::Bytes stream =
        FromHex("00 06 F0 01 04 61  00 02  00 05 F0 02 00  80 00 00 08 F0 01 04 62  00 06 F0 01 04 63");
    Connect();
    for (size_t split = 0; split < stream.size(); ++split) {
        heard.clear();
        Push(std::span(stream).first(split));
        EXPECT_EQ(heard.size(), (split >= 6) + (split >= 21)) << split;
        Push(std::span(stream).subspan(split));
        EXPECT_THAT(heard, ElementsAre("a", "b", "c")) << split;
    }
    heard.clear();
    for (const u8 byte : stream) Push({&byte, 1});
    EXPECT_THAT(heard, ElementsAre("a", "b", "c"));
    EXPECT_THAT(log, AllOf(SizeIs(stream.size() + 1), Each(HasSubstr("type[240,2] can not found"))));
}

TEST_F(TcpNetworkTest, AFrameWithoutAUsableSizeDropsOnlyWhatIsBuffered) {
    Connect();
    Push("00 06 F0 01 04 61  00 00  00 06 F0 01 04 62");
    Push("00 06 F0 01 04 63  00 03 F0 06 01 04 64");
    Push("00 06 F0 01 04 65");
    EXPECT_THAT(heard, ElementsAre("up", "a", "c", "e"));
    EXPECT_THAT(log, ElementsAre(HasSubstr("package size is zero"), HasSubstr("package size[3] is shorter than")));
}

TEST_F(TcpNetworkTest, AFailingHandlerCostsOnlyItsOwnMessage) {
    Connect();
    Push("00 06 F0 01 04 21  00 06 F0 01 04 61");
    EXPECT_THAT(heard, ElementsAre("up", "a"));
}

TEST_F(TcpNetworkTest, AFrameMayFillTheReceiveBufferButNotExceedIt) {
    constexpr size_t kHeaderAndTextLength = 9;
    const std::string longest(OmbrixTcpNetwork::kRecvBufferSize - kHeaderAndTextLength, 'x');
    Connect();
    Push(BuildFrame(Word{longest}));
    Push("80 20 00 01 F0 01");
    ASSERT_THAT(heard, SizeIs(3));
    EXPECT_TRUE(heard[1] == longest);
    EXPECT_EQ(heard[2], "lost");
    EXPECT_THAT(log, ElementsAre(HasSubstr("Recv Error")));
}

TEST_F(TcpNetworkTest, ReadingPausesWhileTooManyMessagesWait) {
    constexpr size_t kCount = OmbrixTcpNetwork::kMaxQueuedMessages + 10;
    const sys::Bytes frame = BuildFrame(Word{"a"});
    sys::Bytes stream;
    for (size_t i = 0; i < kCount; ++i) stream.insert(stream.end(), frame.begin(), frame.end());
    Connect();
    heard.clear();
    Push(stream);
    EXPECT_EQ(heard.size(), OmbrixTcpNetwork::kMaxQueuedMessages);
    client.Update();
    EXPECT_EQ(heard.size(), kCount);
}

TEST_F(TcpNetworkTest, SendsOnlyWhileConnectedAndOnlyWhatFits) {
    EXPECT_FALSE(Send("early"));
    StartConnecting(sys::kLoopbackAddress, listener.port());
    ASSERT_TRUE(sys::WaitUntilSettled());
    EXPECT_FALSE(Send("early"));
    FinishConnecting();

    EXPECT_FALSE(Send(std::string(OmbrixTcpNetwork::kSendBufferSize, 'x')));
    EXPECT_TRUE(Send("a"));
    EXPECT_TRUE(client.Send(sys::AsBytes("raw")));
    EXPECT_TRUE(client.Send(sys::Bytes(OmbrixTcpNetwork::kSendBufferSize - 2)));
    EXPECT_EQ(Hex(Receive(13)), "00 06 F0 01 04 61 05 00 72 61 77 FF FF");
    EXPECT_THAT(log, ElementsAre(HasSubstr("Send Error")));
}

TEST_F(TcpNetworkTest, APeerThatClosesMidFrameLeavesNothingForTheNextConnection) {
    Connect();
    peer->Send(FromHex("00 06 F0 01 04 61  00 06 F0"));
    peer.reset();
    client.Update();
    client.Update();
    EXPECT_FALSE(Send("late"));

    client.Reconnect();
    FinishConnecting();
    Push("00 06 F0 01 04 62");
    EXPECT_THAT(heard, ElementsAre("up", "lost", "a", "up", "b"));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(TcpNetworkTest, ClosingIsReportedOnceButReplacingAConnectionIsNot) {
    Connect();
    Connect();
    client.Close();
    client.Close();
    client.Update();
    client.Update();
    EXPECT_THAT(heard, ElementsAre("up", "up", "lost"));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(TcpNetworkTest, UnsentFramesSurviveAReconnectButNotANewConnect) {
    Connect();
    CloseWithUnsentFrames();
    const i32 unsent = client.sendQueueMsgCount();
    client.Reconnect();
    EXPECT_EQ(client.sendQueueMsgCount(), unsent);

    client.Close();
    listener.Accept();
    Connect();
    Send("a");
    EXPECT_EQ(Hex(Receive(6)), "00 06 F0 01 04 61");
}

TEST_F(TcpNetworkTest, OnlyTheLatestAttemptIsReported) {
    const u16 deadPort = sys::Listener().port();
    StartConnecting(sys::kLoopbackAddress, listener.port());
    StartConnecting(sys::kLoopbackAddress, deadPort);
    client.Connect(sys::kLoopbackAddress, deadPort, {}, {});  // the same endpoint: ignored
    client.Update();
    client.Update();
    StartConnecting("", listener.port());
    client.Update();
    EXPECT_THAT(heard, ElementsAre("failed: Connection refused", "failed: No such host is known"));
}

TEST_F(TcpNetworkTest, ACallbackMayReconnect) {
    int attempts = 0;
    const auto again = [&](bool up, const std::string&) {
        if (!up && ++attempts < 3) client.Reconnect();
    };
    client.Connect("", 1, again, {});
    for (int frame = 0; frame < 5; ++frame) client.Update();
    EXPECT_EQ(attempts, 3);
}

}  // namespace
}  // namespace ombrix
