#include "engine/network/net_packet.h"

#include <gmock/gmock.h>

#include "host/base/log.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Score {
    static constexpr u16 kKey = 0xF007;

    u16 points = 0;
    u8 stars = 0;

    void Fields(auto& io) { io(points, stars); }
};

struct Filler {
    static constexpr u16 kKey = 0x0701;

    std::vector<u8> bytes;

    void Fields(auto& io) { io(ToEnd(bytes)); }
};

class NetPacket : public testing::Test {
protected:
    NetPacket() {
        points.clear();
        OmbrixNetPacketPool::RegisterNetPacket<Score>(0xF0, 7, [](const Score& s) { points.push_back(s.points); });
    }

    static bool Deliver(ByteArray& stream) {
        OmbrixNetPacket packet;
        packet.ReadHeader(stream);
        if (!packet.ReadBody(stream)) return false;
        packet.Exec();
        return true;
    }

    static inline std::vector<int> points;
    std::vector<std::string> log;
    console::Capture capture{[this](console::Level, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(NetPacket, WritesTheShortFormWheneverTheFrameFits) {
    EXPECT_EQ(Hex(BuildFrame(Score{.points = 0x0102, .stars = 3})), "00 07 F0 07 02 01 03");

    const std::tuple<size_t, const char*, size_t> cases[] = {
        {16379, "3F FF 07 01 00 00", 16383},
        {16380, "80 00 40 02 07 01", 16386},
        {20000, "80 00 4E 26 07 01", 20006},
    };
    for (const auto& [bodySize, head, frameSize] : cases) {
        const auto frame = BuildFrame(Filler{std::vector<u8>(bodySize)});
        EXPECT_EQ(Hex(std::span(frame).first(6)), head);
        EXPECT_EQ(frame.size(), frameSize);
    }
}

TEST_F(NetPacket, ReadsBothFormsIgnoringTheSpareBitAndSurplusBytes) {
    ByteArray stream(FromHex("40 08 F0 07 01 00 00 EE   C0 00 00 09 F0 07 02 00 00"));
    EXPECT_TRUE(Deliver(stream));
    EXPECT_TRUE(Deliver(stream));
    EXPECT_THAT(points, ElementsAre(1, 2));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(NetPacket, CutHeaderLeavesTheErrorFlag) {
    for (const char* hex : {"", "00", "00 07", "00 07 F0", "80 00 00", "80 00 00 09 F0"}) {
        ByteArray stream(FromHex(hex));
        OmbrixNetPacket().ReadHeader(stream);
        EXPECT_TRUE(stream.hasError()) << hex;
    }
}

TEST_F(NetPacket, ShortBodyIsDeliveredWithoutReadingIntoTheNextFrame) {
    ByteArray stream(FromHex("00 05 F0 07 09   00 07 F0 07 02 00 00"));
    EXPECT_TRUE(Deliver(stream));
    EXPECT_TRUE(Deliver(stream));
    EXPECT_THAT(points, ElementsAre(0, 2));
    EXPECT_THAT(log, ElementsAre(HasSubstr("OmbrixNetwork: Recv Error, read package[240,7] body error.")));
}

TEST_F(NetPacket, SizeBelowItsOwnHeaderIsLoggedAsWhatItIs) {
    const std::pair<const char*, std::string> cases[] = {
        {"00 00", "package size is zero."},
        {"80 00 00 00", "package size is zero."},
        {"00 01 F0 07", "package size[1] is shorter than its header."},
        {"00 03 F0 07", "package size[3] is shorter than its header."},
        {"80 00 00 02", "package size[2] is shorter than its header."},
        {"80 00 00 05 F0 07", "package size[5] is shorter than its header."},
    };
    for (const auto& [hex, error] : cases) {
        ByteArray stream(FromHex(hex));
        EXPECT_FALSE(Deliver(stream)) << hex;
        EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr(error))) << hex;
    }
}

TEST_F(NetPacket, EmptyFrameIsSilentAndUnknownKeyIsLogged) {
    ByteArray stream(FromHex("00 02   00 04 F0 08"));
    EXPECT_FALSE(Deliver(stream));
    EXPECT_FALSE(Deliver(stream));
    EXPECT_THAT(log, ElementsAre(HasSubstr("OmbrixNetPacket: Net message type[240,8] can not found.")));
}

TEST_F(NetPacket, FirstRegistrationWins) {
    OmbrixNetPacketPool::RegisterNetPacket<Filler>(0xF0, 7, [](const Filler&) { FAIL(); });
    ByteArray stream(FromHex("00 07 F0 07 05 00 00"));
    Deliver(stream);
    EXPECT_THAT(points, ElementsAre(5));
}

}  // namespace
}  // namespace ombrix
