#include "engine/core/byte_array.h"

#include <gtest/gtest.h>

#include "host/system/compression.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

TEST(ByteArray, NumbersAreLittleEndian) {
    ByteArray bytes;
    bytes.WriteInt16(-2);
    bytes.WriteUInt32(0x01020304);
    bytes.WriteInt64(-(i64{1} << 40));
    bytes.WriteVector2({1, -2});
    bytes.WriteDouble(0.5);
    EXPECT_EQ(Hex(bytes), "FE FF 04 03 02 01 00 00 00 00 00 FF FF FF 00 00 80 3F 00 00 00 C0 00 00 00 00 00 00 E0 3F");

    bytes.SetPosition(0);
    EXPECT_EQ(bytes.ReadInt16(), -2);
    EXPECT_EQ(bytes.ReadUInt32(), 0x01020304u);
    EXPECT_EQ(bytes.ReadInt64(), -(i64{1} << 40));
    EXPECT_EQ(bytes.ReadVector2(), Vec2(1, -2));
    EXPECT_EQ(bytes.ReadDouble(), 0.5);
    EXPECT_FALSE(bytes.hasError());
}

TEST(ByteArray, CompactLengthTakesTheSmallestWidth) {
    const std::pair<u32, const char*> cases[] = {
        {0, "00"},
        {63, "FC"},
        {64, "01 01"},
        {300, "B1 04"},
        {16383, "FD FF"},
        {16384, "02 00 01"},
        {4194303, "FE FF FF"},
        {4194304, "03 00 00 01"},
        {1073741823, "FF FF FF FF"},
    };
    for (const auto& [size, hex] : cases) {
        ByteArray written;
        written.WriteSize(size);
        EXPECT_EQ(Hex(written), hex);
        EXPECT_EQ(ByteArray(FromHex(hex)).ReadSize(), size);
    }
    EXPECT_EQ(ByteArray(FromHex("07 00 00 00")).ReadSize(), 1u);
    EXPECT_THROW(ByteArray().WriteSize(1u << 30), std::length_error);
}

TEST(ByteArray, ShortReadYieldsZeroAndLeavesTheCursor) {
    ByteArray bytes(FromHex("01 02 FC"));
    EXPECT_EQ(bytes.ReadUInt32(), 0u);
    EXPECT_EQ(bytes.ReadUInt16(), 0x0201);
    EXPECT_TRUE(bytes.hasError());

    bytes.SetHasError(false);
    EXPECT_EQ(bytes.ReadString(), "");
    EXPECT_TRUE(bytes.hasError());
    EXPECT_EQ(bytes.position(), 3) << "the length was consumed";
    EXPECT_FALSE(bytes.CanRead(1, INT32_MAX));
}

TEST(ByteArray, TextsAndBlobs) {
    ByteArray bytes;
    bytes.WriteString("");
    bytes.WriteString("ab", 3);
    bytes.WriteString("aé", 2);
    bytes.WriteStream(ByteArray());
    bytes.WriteStream(ByteArray(FromHex("07 08")));
    EXPECT_EQ(Hex(bytes), "00 61 62 00 61 C3 00 08 07 08");

    bytes.SetPosition(0);
    EXPECT_EQ(bytes.ReadString(), "");
    EXPECT_EQ(bytes.ReadString(3), "ab");
    EXPECT_EQ(bytes.ReadString(2), "a\uFFFD");
    ByteArray blob;
    bytes.ReadStream(blob);
    EXPECT_EQ(blob.length(), 0);
    bytes.ReadStream(blob);
    EXPECT_EQ(Hex(blob.unreadBytes()), "07 08");
    EXPECT_FALSE(bytes.hasError());
}

TEST(ByteArray, EveryTrailingNulIsDroppedButNoneWithin) {
    // clang-format off
    const std::pair<const char*, std::string> cases[] = {
        {"61 62", "ab"},
        {"61 62 00", "ab"},
        {"61 62 00 00", "ab"},
        {"61 62 00 00 00 00 00", "ab"},
        {"00 00 00", ""},
        {"61 00 62 00 00", std::string("a\0b", 3)},
    };
    // clang-format on
    for (const auto& [hex, text] : cases) {
        const std::vector<u8> stored = FromHex(hex);

        ByteArray fixed(stored);
        EXPECT_EQ(fixed.ReadString(static_cast<i32>(stored.size())), text) << hex;
        EXPECT_EQ(fixed.bytesAvailable(), 0) << hex;

        ByteArray counted;
        counted.WriteSize(static_cast<u32>(stored.size()));
        counted.WriteBytes(stored);
        counted.SetPosition(0);
        EXPECT_EQ(counted.ReadString(), text) << hex;
    }

    // A short text fills the whole width with zeros, and reads back as itself.
    ByteArray padded;
    padded.WriteString("ab", 6);
    padded.WriteUInt8(0x7F);
    EXPECT_EQ(Hex(padded), "61 62 00 00 00 00 7F");
    padded.SetPosition(0);
    EXPECT_EQ(padded.ReadString(6), "ab");
    EXPECT_EQ(padded.ReadUInt8(), 0x7F);
}

TEST(ByteArray, GrowsByDoubling) {
    ByteArray single;
    for (int i = 0; i < 33; ++i) single.WriteUInt8(1);
    EXPECT_EQ(single.capacity(), 64);

    ByteArray block;
    block.WriteBytes(std::vector<u8>(100));
    EXPECT_EQ(block.capacity(), 164);
    block.WriteBytes(block);
    block.Trim();
    EXPECT_EQ(block.ToString(),
              "ByteArray{ position = 0, length = 200, bytesAvailable = 200, size = 200, hasError = False }");
}

TEST(ByteArray, MovesAndClampsWithinTheValidBytes) {
    ByteArray bytes(FromHex("00 01 02 03 04 05"));
    EXPECT_EQ(bytes.Dump(2, 3), "0x02 0x03 0x04 ");
    bytes.MoveBytes(0, 2, 5);
    bytes.MoveBytes(0, 2, 4);
    EXPECT_EQ(Hex(bytes), "02 03 04 05 04 05");
    EXPECT_EQ(bytes.position(), 4);

    bytes.SetPosition(99);
    EXPECT_EQ(bytes.position(), 6);
    bytes.SetLength(-5);
    EXPECT_EQ(bytes.position(), 0);
    EXPECT_EQ(bytes.length(), 0);
}

TEST(ByteArray, CompressesAndRefusesDamagedStreams) {
    ByteArray bytes(FromHex("FF 61 62 63"));
    EXPECT_FALSE(bytes.UnCompress());
    EXPECT_EQ(Hex(bytes.UnCompressBytes(1, 3)), "FF 61 62 63");

    ASSERT_TRUE(bytes.Compress(1));
    EXPECT_EQ(Hex(bytes), "78 DA 4B 4C 4A 06 00 02 4D 01 27");
    const ByteArray inflated = bytes.UnCompressBytes(0, bytes.length());
    EXPECT_EQ(inflated.ToMD5(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(inflated.ToBase64(), "YWJj");
    ASSERT_TRUE(bytes.UnCompress());
    EXPECT_EQ(Hex(bytes), "61 62 63");
}

TEST(ByteArray, InflatingIsBounded) {
    ByteArray bomb(sys::Deflate(sys::Bytes(ByteArray::kMaxInflatedSize + 1), 1));
    EXPECT_FALSE(bomb.UnCompress());
}

}  // namespace
}  // namespace ombrix
