/*
 * Sends a million small numbered frames over a loopback connection and checks that they arrive
 * complete and in order. A worker thread plays the server and sends the prepared stream in one go,
 * while the benchmark's thread polls the client until the connection ends. The message handler
 * reports through the shared tally, which starts afresh in each iteration.
 */
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/network/tcp_network.h"

namespace ombrix {
namespace {

constexpr u32 kFrameCount = 1'000'000;

struct Numbered {
    static constexpr u16 kKey = 0xF001;
    u32 number = 0;

    void Fields(auto& io) { io(number); }
};

struct Tally {
    u32 received = 0;
    u32 outOfOrder = 0;
    i32 mostQueued = 0;
} tally;

sys::Bytes NumberedFrames() {
    sys::Bytes stream;
    for (u32 number = 0; number < kFrameCount; ++number) {
        const sys::Bytes frame = BuildFrame(Numbered{number});
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

/// Runs the client until the server has sent the whole stream and hung up.
void ReceiveAll(const sys::Bytes& stream) {
    sys::Listener listener;
    const sys::Worker server([&] { listener.Accept()->Send(stream); });
    OmbrixTcpNetwork client;
    bool ended = false;
    client.Connect(sys::kLoopbackAddress, listener.port(), {}, [&] { ended = true; });
    while (!ended) {
        tally.mostQueued = std::max(tally.mostQueued, client.recvQueueMsgCount());
        client.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// The aim is 500,000 frames a second or more. "most_queued" stays within kMaxQueuedMessages.
void AMillionSmallFrames(benchmark::State& state) {
    OmbrixNetPacketPool::RegisterNetPacket<Numbered>(0xF0, 1, [](const Numbered& message) {
        // The count received so far is also the number expected next. If frame 1 were lost, frame
        // 2 would meet a count of 1, and it and all later frames would be tallied as out of order.
        if (message.number != tally.received++) ++tally.outOfOrder;
    });
    const sys::Bytes stream = NumberedFrames();
    for (auto _ : state) {
        tally = {};
        ReceiveAll(stream);
        if (tally.received != kFrameCount || tally.outOfOrder != 0) {
            return state.SkipWithError("frames were lost or came out of order");
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrameCount);
    state.counters["most_queued"] = tally.mostQueued;
}

// Real time is needed because the receiving loop sleeps between polls, and CPU time would leave
// those waits out of the frame rate.
BENCHMARK(AMillionSmallFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ombrix
