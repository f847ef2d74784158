#include <random>

#include "handler_fixture.h"
#include "support/game/test_map.h"

namespace ombrix {
namespace {

std::vector<u16> RegisteredKeys() {
    std::vector<u16> keys;
    for (u32 key = 0; key <= 0xffff; ++key) {
        const NetHandler* handler = nullptr;
        if (OmbrixNetPacketPool::BuildNetMessage(key >> 8, key & 0xff, handler)) keys.push_back(key);
    }
    return keys;
}

/// Any bytes at all as the body of a frame.
class RawMessage : public OmbrixNetMessage {
public:
    RawMessage(u16 key, std::span<const u8> body) : _key(key), _body(body) {}

    u16 key() const override { return _key; }
    void Write(ByteArray& bytes) const override {
        for (const u8 byte : _body) bytes.WriteUInt8(byte);
    }

private:
    u16 _key;
    std::span<const u8> _body;
};

class RegistryTest : public HandlerTest {
protected:
    /// Pushes every message empty, cut short, and with random bytes; a frame runs after each kind of message.
    void PushNonsense(std::span<const u16> keys) {
        constexpr size_t kLengths[] = {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 200, 200};
        // Mostly zeros and small numbers make lists that end and ids that exist, and so get further into a handler.
        constexpr u32 kByteRanges[] = {2, 4, 256};
        for (const u16 key : keys) {
            SCOPED_TRACE(Format("message {0}/{1}", key >> 8, key & 0xff));
            for (const u32 range : kByteRanges) {
                for (const size_t length : kLengths) {
                    std::vector<u8> body(length);
                    for (u8& byte : body) byte = static_cast<u8>(_random() % range);
                    EXPECT_NO_THROW(link.PushFrame(BuildFrame(RawMessage(key, body)))) << Hex(body);
                }
            }
            Step();
            ExpectNoFault();
        }
        StepFor(3000);
        ExpectNoFault();
    }

private:
    /// Nonsense names art and texts that the content lacks; any other fault is one of the code.
    void ExpectNoFault() {
        EXPECT_THAT(TakeLog(console::Level::Fault), Each(testing::ContainsRegex("^(missing|There is no sprite) ")));
    }

    std::mt19937 _random{static_cast<u32>(GTEST_FLAG_GET(random_seed))};  // try others with --gtest_random_seed
};

TEST_F(RegistryTest, HoldsEveryServerMessage) {
    std::map<u8, int> counts;
    const std::vector<u16> keys = RegisteredKeys();
    for (const u16 key : keys) ++counts[key >> 8];

    using testing::Pair;
    EXPECT_THAT(counts, ElementsAre(Pair(1, 3), Pair(2, 9), Pair(3, 15), Pair(4, 86), Pair(5, 12), Pair(6, 17),
                                    Pair(7, 19), Pair(8, 2), Pair(9, 5)));
    for (const auto unused : {S2CPlayerMsg::PlayerInfo, S2CPlayerMsg::UpdateEquipData}) {
        EXPECT_EQ(std::ranges::count(keys, KeyOf(unused)), 0);
    }
}

TEST_F(RegistryTest, SurvivesNonsenseBeforeLogin) {
    LoadSampleTables();
    UIManager::Inst().Init();
    PushNonsense(RegisteredKeys());
    EXPECT_FALSE(MainPlayer());
}

TEST_F(RegistryTest, SurvivesNonsenseInTheGame) {
    TestMap::Enter({.troopsID = 1});
    StepFor(200);
    // The clock and the login come last, since they put an end to much that the others would act on.
    std::vector<u16> keys = RegisteredKeys();
    std::ranges::reverse(keys);
    PushNonsense(keys);
    EXPECT_TRUE(MainPlayer());
}

}  // namespace
}  // namespace ombrix
