/*
 * Drives a GameServer through sockets on the loopback address. Every step goes through Settle,
 * which waits for the traffic to arrive and then runs one Update, so the server's record and its
 * connected state are read only after it has had the chance to act.
 */
#include "sandbox/game_server.h"

#include <gmock/gmock.h>

#include "engine/network/net_packet.h"
#include "sandbox/game.h"
#include "support/engine/hex.h"

namespace ombrix::sandbox {
namespace {

class SandboxGamePort : public testing::Test {
protected:
    void Settle() {
        ASSERT_TRUE(sys::WaitUntilSettled());
        server.Update();
    }

    void Connect(sys::Socket& client) {
        ASSERT_TRUE(client.Connect({sys::kLoopbackAddress, server.port()}).ok());
        Settle();
    }

    static std::string ReadToEnd(sys::Socket& client) {
        sys::Bytes all;
        std::array<u8, 256> chunk;
        while (const size_t count = client.Receive(chunk).bytes) {
            all.insert(all.end(), chunk.begin(), chunk.begin() + count);
        }
        return Hex(all);
    }

    GameServer server{{}, Answers()};
    sys::Socket client;
};

TEST_F(SandboxGamePort, RecordsAndAnswersAFrameThatArrivesByteByByte) {
    Connect(client);
    const Frame login = BuildFrame(C2SPlayerLoginMsg{.account = "mei"});
    for (const u8& byte : login) {
        // Checked before each byte, the last one included, so a partial frame must not count as
        // received.
        EXPECT_TRUE(server.TakeReceived().empty());
        client.Send({&byte, 1});
        Settle();
    }
    EXPECT_THAT(server.TakeReceived(), testing::ElementsAre(login));

    EXPECT_TRUE(server.Push(FromHex("00 02")));
    server.Drop();
    EXPECT_THAT(ReadToEnd(client), testing::EndsWith("13 00 02")) << "result 19, then the pushed bytes";
    EXPECT_FALSE(server.Push(FromHex("00 02")));
}

TEST_F(SandboxGamePort, SecondClientKicksTheFirst) {
    Connect(client);
    sys::Socket second;
    Connect(second);
    EXPECT_EQ(ReadToEnd(client), "00 04 01 02");
    EXPECT_TRUE(server.connected());
}

TEST_F(SandboxGamePort, StreamThatCannotBeCutEndsTheConnection) {
    Connect(client);
    // The first frame is whole: its length of 4 counts the two length bytes and the two after
    // them. The next length is 0, less than its own two bytes, so no later cut is possible.
    client.Send(FromHex("00 04 04 05   00 00"));
    Settle();
    EXPECT_EQ(server.TakeReceived().size(), 1u);
    EXPECT_FALSE(server.connected());
}

}  // namespace
}  // namespace ombrix::sandbox
