#include "engine/network/tcp_network.h"
#include "game/net/game_net_manager.h"
#include "support/server_frames.h"

namespace ombrix::fuzz {

/// The input is what a game server sends before it hangs up. It is cut into frames and decoded, either directly or,
/// much more slowly, from a real socket where it arrives in two pieces. No handler runs: `messages_fuzz` is for those.
class FramesTarget : public Target {
public:
    FramesTarget() {
        GameNetManager::Inst();  // registers the messages
        sys::SetLockstep(true);
    }

private:
    enum Road : u8 { kDirect, kSocket = 0xa5 };

    Corpus Seeds() override {
        const sys::Bytes emptyLongAndShort{0x00, 0x02, 0x80, 0, 0, 0x07, 4, 5, 0, 0x00, 0x04, 4, 5};
        Corpus seeds{Prefixed(kSocket, emptyLongAndShort)};
        for (const sys::Bytes& frame : FramesOfEveryMessage()) seeds.push_back(Prefixed(kDirect, frame));
        return seeds;
    }

    void Run(sys::ByteView input) override {
        if (TakeByte(input) == kSocket) return Receive(input);
        ForEachMessage(input, [](const OmbrixNetPacket&) {});
    }

    void Receive(sys::ByteView input) {
        OmbrixTcpNetwork client;
        client.Connect(sys::kLoopbackAddress, _listener.port(), {}, {});
        const std::unique_ptr<sys::Socket> server = _listener.Accept();
        client.Update();
        Require(client.connected(), "the client connects");

        for (const sys::ByteView piece : {input.first(input.size() / 2), input.subspan(input.size() / 2)}) {
            server->Send(piece);
            Require(sys::WaitUntilSettled(), "the client reads what has arrived");
        }
    }

    sys::Listener _listener;
};

OMBRIX_FUZZ_TARGET(FramesTarget)

}  // namespace ombrix::fuzz
