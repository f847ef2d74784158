/*
 * Builds small table packages in memory, hands them to the shared DataConfigTablePool and checks
 * which rows come back. A test adds blocks to the fixture, calls Split to load and split the
 * package, binds a row type to a block with Load, and then asks for rows by key or all at once.
 * The pool is a single instance, so a Split replaces what earlier steps left in it.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/core/encrypt_helper.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "host/base/log.h"
#include "host/system/compression.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

using testing::HasSubstr;

// The fields are listed in the order in which the hex tables hold them, key first and name second.
template <class K>
struct KeyedRow : DataConfig<K, KeyedRow<K>> {
    K id{};
    std::string name;

    OMBRIX_FIELDS(id, name)
    K GetKey() const { return id; }
};

using Fruit = KeyedRow<u16>;

/// Index entries of kinds 2 and 0, then the rows (7, "a") and (3, "bc").
constexpr const char* kFruits = "02 0700 00000000  00 0300 04000000  0700 04 61  0300 08 6263";

class TablePool : public testing::Test {
protected:
    // The count travels outside the compressed stream, so a test can state more entries than the
    // table holds.
    void AddBlock(std::string_view name, u32 indexCount, std::string_view tableHex) {
        AddStream(name, indexCount, sys::Deflate(ByteArray(FromHex(tableHex)).bytes()));
    }

    void AddStream(std::string_view name, u32 indexCount, const sys::Bytes& stream) {
        _plain.WriteString(name);
        // The size covers the two numbers that follow it as well as the stream: a stream of 20
        // bytes is stated as 28.
        _plain.WriteUInt32(8 + static_cast<u32>(stream.size()));
        _plain.WriteUInt32(0);
        _plain.WriteUInt32(indexCount);
        _streamStarts.push_back(_plain.position());
        _plain.WriteBytes(stream);
    }

    // Works on a copy, so the same blocks can be packed again, whole or with bytesLost bytes cut
    // off the end.
    ByteArray Package(i32 bytesLost = 0) const {
        ByteArray package = _plain;
        for (const i32 start : _streamStarts) EncryptHelper::Decode(package, start, DataConfigTablePool::SecryptKey());
        package.SetLength(package.length() - bytesLost);
        package.SetPosition(0);
        return package;
    }

    bool Split(i32 bytesLost = 0) {
        pool.Load(Package(bytesLost));
        return pool.Init();
    }

    DataConfigTablePool& pool = DataConfigTablePool::Inst();
    // Declared before the capture that appends to it, so it is still there when the capture ends.
    std::string log;

private:
    console::Capture _capture{[this](console::Level, std::string_view line) { log += line; }};
    ByteArray _plain;
    std::vector<i32> _streamStarts;
};

TEST_F(TablePool, RowsAreDecodedOnceAndOutliveAFullRead) {
    AddBlock("t_fruit", 2, kFruits);
    ASSERT_TRUE(Split());
    EXPECT_EQ(pool.GetData<Fruit>(3), nullptr);
    EXPECT_TRUE(pool.GetAllData<Fruit>().empty());
    ASSERT_TRUE(pool.Load<Fruit>("t_fruit"));

    const Fruit* early = pool.GetData<Fruit>(3);
    EXPECT_EQ(pool.GetData<Fruit>(3), early);
    // Rows come in table order, 7 then 3, and the row for 3 that was already decoded is used
    // again, so the early pointer stays good.
    const Rows<Fruit> all = pool.GetAllData<Fruit>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "a");
    EXPECT_EQ(pool.GetData<Fruit>(3), all[1]);
    EXPECT_EQ(early->name, "bc");
    EXPECT_EQ(pool.GetData<Fruit>(4), nullptr);
}

TEST_F(TablePool, AFullReadFindsRowsThatTheIndexLeftOut) {
    // One index entry, then rows keyed 1 to 40 with one-letter names: the index grows well past its first size.
    std::string table = "02 0100 00000000";
    // Id 1 adds 0100 04 42: the key with its low byte first, the length byte for one letter, and
    // B.
    for (int id = 1; id <= 40; ++id) table += fmt::format(" {:02X}00 04 {:02X}", id, 'A' + id % 26);
    AddBlock("t_fruit", 1, table);
    ASSERT_TRUE(Split());
    ASSERT_TRUE(pool.Load<Fruit>("t_fruit"));
    // Only key 1 is in the index, so key 2 stays unknown until the full read adds it.
    EXPECT_EQ(pool.GetData<Fruit>(2), nullptr);
    ASSERT_EQ(pool.GetAllData<Fruit>().size(), 40u);
    for (u16 id = 1; id <= 40; ++id) {
        ASSERT_NE(pool.GetData<Fruit>(id), nullptr) << id;
        EXPECT_EQ(pool.GetData<Fruit>(id)->name, std::string(1, static_cast<char>('A' + id % 26))) << id;
    }
    EXPECT_EQ(pool.GetData<Fruit>(41), nullptr);
}

TEST_F(TablePool, AReloadAnswersWithTheNewRows) {
    AddBlock("t_fruit", 2, kFruits);
    AddBlock("t_other", 1, "02 0700 00000000  0700 04 78");
    ASSERT_TRUE(Split());
    ASSERT_TRUE(pool.Load<Fruit>("t_fruit"));
    EXPECT_EQ(pool.GetData<Fruit>(7)->name, "a");

    // Splitting again takes the rows away from the type, even though the package is the same.
    ASSERT_TRUE(Split());
    EXPECT_EQ(pool.GetData<Fruit>(7), nullptr);
    EXPECT_TRUE(pool.GetAllData<Fruit>().empty());
    ASSERT_TRUE(pool.Load<Fruit>("t_other"));
    EXPECT_EQ(pool.GetData<Fruit>(7)->name, "x");
    EXPECT_EQ(pool.GetData<Fruit>(3), nullptr);
    EXPECT_EQ(pool.GetAllData<Fruit>().size(), 1u);

    ASSERT_TRUE(Split());
    EXPECT_FALSE(pool.Load<Fruit>("t_none"));
    EXPECT_EQ(pool.GetData<Fruit>(7), nullptr);
    EXPECT_TRUE(pool.GetAllData<Fruit>().empty());
}

TEST_F(TablePool, ReadsWideAndTextKeysBehindABlockShorterThanTheKey) {
    AddBlock("t_empty", 0, "");  // eight bytes, so its scrambling runs into the next block's name
    AddBlock("t_wide", 1, "05 01000000 02000000 00000000  01000000 02000000 04 77");
    AddBlock("t_text", 1, "C8 04 6B 00000000  04 6B 04 74");
    ASSERT_TRUE(Split());
    ASSERT_TRUE(pool.Load<Fruit>("t_empty"));
    ASSERT_TRUE(pool.Load<KeyedRow<u64>>("t_wide"));
    ASSERT_TRUE(pool.Load<KeyedRow<std::string>>("t_text"));
    EXPECT_TRUE(pool.GetAllData<Fruit>().empty());
    // The low half of the key is stored first, so 01000000 02000000 has 1 in the low half and 2 in
    // the high half.
    EXPECT_EQ(pool.GetData<KeyedRow<u64>>(0x2'00000001)->name, "w");
    EXPECT_EQ(pool.GetData<KeyedRow<std::string>>("k")->name, "t");
}

TEST_F(TablePool, AFullReadEndsAtARowThatIsCutShort) {
    // A length byte is four times the length, so 20 asks for eight letters where three are left.
    // The row still counts, with an empty name.
    AddBlock("t_fruit", 2, "02 0700 00000000  02 0300 04000000  0700 04 61  0300 20 626364");
    ASSERT_TRUE(Split());
    ASSERT_TRUE(pool.Load<Fruit>("t_fruit"));
    EXPECT_EQ(pool.GetAllData<Fruit>().size(), 2u);
    EXPECT_EQ(pool.GetData<Fruit>(3)->name, "");
}

TEST_F(TablePool, AnUnsoundIndexThrows) {
    // In turn: a one-byte key where Fruit needs two, the same key twice, and a count far beyond
    // the one entry present. Splitting accepts them; the load is what throws.
    AddBlock("t_narrow", 1, "01 07 00000000");
    AddBlock("t_twice", 2, "02 0700 00000000  02 0700 00000000");
    AddBlock("t_short", 0xFFFFFFFF, "02 0700 00000000");
    ASSERT_TRUE(Split());
    for (const char* name : {"t_narrow", "t_twice", "t_short"}) {
        EXPECT_THROW(pool.Load<Fruit>(name), std::runtime_error) << name;
    }
}

TEST_F(TablePool, AMissingOrUnreadableBlockLeavesTheOthersAlone) {
    AddStream("t_junk", 0, sys::Bytes(20, 0xAB));
    AddBlock("t_fruit", 2, kFruits);
    ASSERT_TRUE(Split());

    EXPECT_FALSE(pool.Load<Fruit>("t_none"));
    EXPECT_THAT(log, HasSubstr("data config[ t_none ] bytes not exist."));
    // A name that the package does not hold is no damage; a stream that cannot be unpacked is.
    EXPECT_FALSE(pool.damaged());

    EXPECT_FALSE(pool.Load<Fruit>("t_junk"));
    EXPECT_THAT(log, HasSubstr("data config[ t_junk ] bytes not enough."));
    EXPECT_TRUE(pool.damaged());
    EXPECT_TRUE(pool.Load<Fruit>("t_fruit"));
}

TEST_F(TablePool, ACutPackageFailsVerificationAndLoadsNothing) {
    AddBlock("t_fruit", 2, kFruits);
    AddBlock("t_more", 2, kFruits);
    ByteArray whole = Package();
    ByteArray cut = Package(1);
    EXPECT_TRUE(DataConfigTablePool::Verify(whole));
    EXPECT_FALSE(DataConfigTablePool::Verify(cut));

    ASSERT_TRUE(Split());
    ASSERT_TRUE(pool.Load<Fruit>("t_fruit"));
    // The missing byte belongs to the last block, yet t_fruit before it is refused too, and its
    // rows loaded earlier are gone.
    EXPECT_FALSE(Split(1));
    EXPECT_THAT(log, HasSubstr("data config package data error."));
    EXPECT_FALSE(pool.Load<Fruit>("t_fruit"));
    EXPECT_EQ(pool.GetData<Fruit>(7), nullptr);
}

}  // namespace
}  // namespace ombrix
