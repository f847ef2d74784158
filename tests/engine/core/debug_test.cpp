#include "engine/core/debug.h"

#include <thread>

#include "engine/storage/storage.h"
#include "host/system/debug_tools.h"
#include "host/system/socket.h"
#include "host/system/worker.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DebugTest : public EngineTest {
protected:
    static std::string LogFile() {
        return std::string(sys::AsText(OmbrixStorage::LoadCache("ombrix_log.txt").value_or(ByteArray()).bytes()));
    }
};

TEST_F(DebugTest, ALineGoesToTheConsoleAndTheFileAsTheMaskAllows) {
    Step(8'045);
    OmbrixDebug::Log("OmbrixStorage: {0}", "{1}");
    EXPECT_THAT(TakeLog(console::Level::Info), ElementsAre("[2019-06-10 09:00:08:045]OmbrixStorage: {1}"));

    OmbrixDebug::EnableLog(LogType::LocalLog, false);
    OmbrixDebug::Error("console only");
    OmbrixDebug::EnableLog(LogType::AllLog, false);
    OmbrixDebug::Error("nowhere");
    EXPECT_EQ(TakeErrors().size(), 1u);

    OmbrixDebug::EnableLog(LogType::AllLog, true);
    OmbrixDebug::Warning("仙{{}}");
    EXPECT_EQ(LogFile(), "[2019-06-10 09:00:08:045]OmbrixStorage: {1}\n[2019-06-10 09:00:08:045]仙{{}}\n");
}

TEST_F(DebugTest, LinesFromSeveralThreadsStayWhole) {
    const auto write = [] {
        for (int line = 0; line < 100; ++line) OmbrixDebug::Log("text");
    };
    { const std::jthread writers[] = {std::jthread(write), std::jthread(write)}; }
    std::string expected;
    for (int line = 0; line < 200; ++line) expected += "[2019-06-10 09:00:00:000]text\n";
    EXPECT_EQ(LogFile(), expected);
}

TEST_F(DebugTest, AnUnwritableFileDoesNotFailTheCaller) {
    sys::CreateFolder(OmbrixStorage::localCachePath() + "ombrix_log.txt");
    OmbrixDebug::Error("still shown");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(DebugTest, RemoteTextsWaitForTheConnectionAndArriveFramed) {
    sys::Listener collector;
    sys::Bytes received;
    sys::Worker reader([&] {
        const auto link = collector.Accept();
        std::array<u8, 16> buffer{};
        while (const size_t size = link ? link->Receive(buffer).bytes : 0) {
            received.insert(received.end(), buffer.begin(), buffer.begin() + size);
        }
    });
    OmbrixDebug::SendToRemote("no address yet");
    OmbrixDebug::SetRemoteLogAddr(sys::kLoopbackAddress, collector.port());
    OmbrixDebug::SendToRemote("ab");
    StepFor(200);
    OmbrixDebug::SendToRemote("c");
    StepFor(200);

    OmbrixDebug::Destroy();
    collector.Shutdown();
    reader.Join();
    EXPECT_EQ(Hex(received), "04 00 61 62 03 00 63");
}

TEST_F(DebugTest, ARectangleLiesOnTheGroundForOneFrame) {
    OmbrixDebug::DrawRect({1, 2, 3, 4});
    std::vector<std::pair<Vec3, Vec3>> edges;
    for (const sys::DebugLine& line : sys::DebugTools::lines()) edges.emplace_back(line.start, line.end);
    const Vec3 a(1, 0, 2), b(4, 0, 2), c(1, 0, 6), d(4, 0, 6);
    EXPECT_THAT(edges, ElementsAre(std::pair(a, b), std::pair(a, c), std::pair(c, d), std::pair(b, d)));
    Step();
    EXPECT_THAT(sys::DebugTools::lines(), IsEmpty());
}

}  // namespace
}  // namespace ombrix
