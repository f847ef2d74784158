#include "host/scene/scene_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "host/base/sanitizers.h"

#ifdef OMBRIX_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace ombrix {
namespace {

struct Piece {
    std::byte* start;
    std::size_t bytes;
};

TEST(SceneMemory, PiecesOfEverySizeStayApartAndAFreedOneServesTheNextOfItsSize) {
    const std::size_t handedOutBefore = SceneMemory::piecesHandedOut();
    const std::size_t inUseBefore = SceneMemory::bytesInUse();
    std::vector<Piece> pieces;
    for (int round = 0; round < 200; ++round) {
        for (const std::size_t bytes : {1, 16, 24, 100, 256, 2048, 2049, 100'000}) {
            auto* start = static_cast<std::byte*>(SceneMemory::Allocate(bytes));
            std::memset(start, round, bytes);
            pieces.push_back({start, bytes});
        }
    }
    std::vector<Piece> byAddress = pieces;
    std::ranges::sort(byAddress, {}, &Piece::start);
    for (std::size_t i = 1; i < byAddress.size(); ++i) {
        ASSERT_LE(byAddress[i - 1].start + byAddress[i - 1].bytes, byAddress[i].start);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto round = static_cast<std::byte>(i / 8);
        ASSERT_TRUE(std::all_of(pieces[i].start, pieces[i].start + pieces[i].bytes,
                                [round](std::byte value) { return value == round; }));
    }

    if constexpr (SceneMemory::kPooled) {
        for (const Piece& piece : pieces) {
            if (piece.bytes >= 64 && piece.bytes <= 2048) {
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(piece.start) % 64, 0u) << piece.bytes;
            }
        }
        // Six of every eight sizes are the pool's: 1 and 16 bytes take 16 each, 24 takes 32, 100 takes 112.
        EXPECT_EQ(SceneMemory::piecesHandedOut() - handedOutBefore, 200u * 6);
        EXPECT_EQ(SceneMemory::bytesInUse() - inUseBefore, 200u * (16 + 16 + 32 + 112 + 256 + 2048));

        // A piece of 20 bytes takes the place of one of 24: both are the same size to the pool.
        const Piece freed = pieces[2];
        SceneMemory::Release(freed.start, freed.bytes);
        EXPECT_EQ(SceneMemory::Allocate(20), freed.start);
        pieces[2].bytes = 20;
    }
    for (const Piece& piece : pieces) SceneMemory::Release(piece.start, piece.bytes);
    EXPECT_EQ(SceneMemory::bytesInUse(), inUseBefore);
}

#ifdef OMBRIX_ADDRESS_SANITIZER
// Whichever compiler made the build, and whatever size the piece: nodes and components are among what a use after free
// would most likely touch.
TEST(SceneMemory, UnderTheAddressSanitizerAFreedPieceCannotBeTouched) {
    for (const std::size_t bytes : {24, 256, 100'000}) {
        void* piece = SceneMemory::Allocate(bytes);
        EXPECT_FALSE(__asan_address_is_poisoned(piece)) << bytes;
        SceneMemory::Release(piece, bytes);
        EXPECT_TRUE(__asan_address_is_poisoned(piece)) << bytes;
    }
}
#endif

}  // namespace
}  // namespace ombrix
