#include "engine/core/serializer.h"

#include <gmock/gmock.h>

#include "support/engine/hex.h"

namespace ombrix {
namespace {

using OmbrixExtension::Deserialize;
using OmbrixExtension::Serialize;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood : i32 { Calm, Angry = 3 };

struct Pair {
    i32 a = 7;
    std::string b = "xy";
    OMBRIX_FIELDS(a, b)
};

struct Small {
    static constexpr bool kIsStructure = true;
    u8 value = 5;
    OMBRIX_FIELDS(value)
};

struct Graph : Pair {
    using BaseType = Pair;
    std::map<std::string, std::shared_ptr<Pair>> named;
    std::set<Mood> moods;
    std::stack<u8> stack;
    std::queue<double> queue;
    std::vector<bool> bits;
    std::array<std::string, 2> words;
    FlagWord flags;
    ByteArray blob;
    OMBRIX_FIELDS(named, moods, stack, queue, bits, words, flags, blob)
};

template <class T>
bool ReadInto(T& target, ByteArray bytes) {
    bytes.SetPosition(0);
    return Deserialize(target, bytes);
}

TEST(Serializer, WritesEachKindInItsFixedForm) {
    const std::pair<ByteArray, const char*> cases[] = {
        {Serialize(Pair{}), "0E000000 08 10 07000000 08 08 7879"},
        {Serialize(Small{}), "08000000 00 04 04 05"},
        {Serialize(Mood::Angry), "09000000 10 03000000"},
        {Serialize(std::string()), "05000000 00"},
        {Serialize(std::array<i16, 3>{1, 2, 3}), "0C000000 0C 18 0100 0200 0300"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(Hex(written.bytes()), Hex(FromHex(expected)));
}

TEST(Serializer, ReadsBackCollectionsAndBaseMembers) {
    Graph written;
    written.a = -2;
    written.named = {{"absent", nullptr}, {"one", std::make_shared<Pair>(Pair{1, "玉"})}};
    written.moods = {Mood::Angry};
    written.stack = std::stack<u8>({1, 2});
    written.queue.push(0.5);
    written.bits = {true, false};
    written.words = {"a", "b"};
    written.flags.bits = 6;
    written.blob.WriteUInt16(9);

    Graph read;
    ASSERT_TRUE(ReadInto(read, Serialize(written)));
    EXPECT_EQ(read.named.at("one")->b, "玉");
    EXPECT_EQ(read.stack.top(), 2);
    EXPECT_EQ(Hex(Serialize(read).bytes()), Hex(Serialize(written).bytes()));
}

struct Narrower {
    i16 a = 0;
    std::string b;
    i32 added = 42;
    OMBRIX_FIELDS(a, b, added)
};

struct Shorter {
    i32 a = 0;
    OMBRIX_FIELDS(a)
};

struct Single {
    float rate = 1.5f;
    OMBRIX_FIELDS(rate)
};

struct Double {
    double rate = 0;
    OMBRIX_FIELDS(rate)
};

TEST(Serializer, ToleratesAddedMembersAndOtherWidths) {
    Narrower read;
    EXPECT_TRUE(ReadInto(read, Serialize(Pair{-3, "z"})));
    EXPECT_EQ(std::tie(read.a, read.b, read.added), std::tuple(-3, "z", 42));

    std::array<i64, 2> fewer{};
    EXPECT_TRUE(ReadInto(fewer, Serialize(std::array<i16, 3>{-1, 2, 3})));
    EXPECT_THAT(fewer, ElementsAre(-1, 2));

    // A float that has become a double keeps its value, not the bits of a float read as an integer.
    Double wider;
    EXPECT_TRUE(ReadInto(wider, Serialize(Single{})));
    EXPECT_EQ(wider.rate, 1.5);
}

TEST(Serializer, RefusesWhatItCannotHandle) {
    Shorter shorter;
    EXPECT_THAT([&] { ReadInto(shorter, Serialize(Pair{})); },
                ThrowsMessage<NotSupportedError>(HasSubstr("Shorter]: can not remove serialize object member")));
    EXPECT_THROW(Serialize('c'), NotSupportedError);
    EXPECT_THROW(Serialize(std::array<u8, 0>{}), NotSupportedError);

    std::vector<i32> list;
    EXPECT_FALSE(ReadInto(list, ByteArray(FromHex("08000000 FFFFFFFF"))));
    EXPECT_FALSE(ReadInto(shorter, ByteArray(FromHex("0B000000 04 10 07000000 00"))));
}

}  // namespace
}  // namespace ombrix
