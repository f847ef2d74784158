/*
 * Holds the release writers to exact bytes, so that a change of field order or width shows up
 * here.
 */
#include "pack/release.h"

#include <gmock/gmock.h>

#include "engine/core/encrypt_helper.h"
#include "engine/storage/storage.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

TEST(Release, TheWritersProduceTheWireLayout) {
    // The first two bytes are the length of what follows, low byte first: 0x30 = 48, made of four
    // 8-byte and four 4-byte numbers.
    EXPECT_EQ(pack::EncodeVersionFile({1, 2, 3, 4, {102, 5, 6}, 7}),
              FromHex("30 00  01 00 00 00 00 00 00 00 02 00 00 00  03 00 00 00 00 00 00 00 04 00 00 00"
                      "66 00 00 00 00 00 00 00 05 00 00 00 06 00 00 00  07 00 00 00 00 00 00 00"));

    // After both passes the entry must read plain. The first pass covers all of it, the second
    // starts at byte 6, where aa bb begins behind its length of 2.
    sys::Bytes entry = pack::EncodeEntry({"7", FromHex("aa bb")});
    EncryptHelper::EncryptBytes(OmbrixStorage::EncryptKey(), entry);
    EncryptHelper::EncryptBytes(OmbrixStorage::EncryptKey(), entry, 6);
    EXPECT_EQ(entry, FromHex("04 37 02 00 00 00 aa bb"));
    EXPECT_THROW(pack::EncodeResourcePackage({{"1", {}}, {"2", {}}}), std::runtime_error);
}

}  // namespace
}  // namespace ombrix
