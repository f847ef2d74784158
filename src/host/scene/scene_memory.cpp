#include "host/scene/scene_memory.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <stdexcept>

namespace ombrix {
namespace {

constexpr std::size_t kGrain = 16;
/// Larger objects are rare and go to the general heap.
constexpr std::size_t kLargest = 2048;
/// Pieces of a cache line or more start on one, so that an object's first fields, which its class keeps for what is
/// read most, are one line and not two.
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kBlockBytes = 4 * kHugePage;

struct FreePiece {
    FreePiece* next;
};

/// The piece that this thread was handed last, until the object made in it claims it.
thread_local std::byte* newestPiece = nullptr;
thread_local std::byte* newestPieceEnd = nullptr;

struct Pool {
    std::mutex mutex;
    std::array<FreePiece*, kLargest / kGrain + 1> freed{};
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    std::size_t handedOut = 0;
    std::size_t inUse = 0;
};

Pool& ThePool() {
    static Pool& pool = *new Pool;  // never freed: objects may go after the statics of other files
    return pool;
}

std::byte* AlignUp(std::byte* address, std::size_t alignment) {
    const auto value = reinterpret_cast<std::uintptr_t>(address);
    return reinterpret_cast<std::byte*>((value + alignment - 1) & ~(alignment - 1));
}

std::size_t SizeClass(std::size_t bytes) {
    return (bytes + kGrain - 1) / kGrain;
}

/// A block that starts on a huge page. What is left of the last one stays unused.
std::byte* NewBlock() {
    void* mapped = mmap(nullptr, kBlockBytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    munmap(reinterpret_cast<void*>(aligned + kBlockBytes), start + kHugePage - aligned);
    madvise(reinterpret_cast<void*>(aligned), kBlockBytes, MADV_HUGEPAGE);  // a hint: without huge pages it still works
    return reinterpret_cast<std::byte*>(aligned);
}

}  // namespace

void* SceneMemory::Allocate(std::size_t bytes) {
    if (!kPooled || bytes > kLargest) return ::operator new(bytes);

    const std::size_t size = SizeClass(bytes);
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    ++pool.handedOut;
    pool.inUse += size * kGrain;
    if (FreePiece* piece = pool.freed[size]) {
        pool.freed[size] = piece->next;
        newestPiece = reinterpret_cast<std::byte*>(piece);
        newestPieceEnd = newestPiece + size * kGrain;
        return piece;
    }
    const std::size_t bytesTaken = size * kGrain;
    const std::size_t alignment = bytesTaken >= kCacheLine ? kCacheLine : kGrain;
    std::byte* start = AlignUp(pool.next, alignment);
    if (pool.next == nullptr || start > pool.end || static_cast<std::size_t>(pool.end - start) < bytesTaken) {
        start = NewBlock();
        pool.end = start + kBlockBytes;
    }
    pool.next = start + bytesTaken;
    newestPiece = start;
    newestPieceEnd = start + bytesTaken;
    return start;
}

void SceneMemory::Release(void* piece, std::size_t bytes) noexcept {
    if (piece == nullptr) return;
    if (!kPooled || bytes > kLargest) return ::operator delete(piece);

    const std::size_t size = SizeClass(bytes);
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    pool.inUse -= size * kGrain;
    pool.freed[size] = new (piece) FreePiece{pool.freed[size]};
}

bool SceneMemory::ClaimBase(const void* base) {
    const auto address = reinterpret_cast<std::uintptr_t>(base);
    const auto start = reinterpret_cast<std::uintptr_t>(newestPiece);
    if (address < start || address >= reinterpret_cast<std::uintptr_t>(newestPieceEnd)) return false;
    if (address != start + sizeof(void*)) {
        throw std::logic_error("a node or component class must name its scene base class first");
    }
    newestPiece = newestPieceEnd = nullptr;
    return true;
}

std::size_t SceneMemory::piecesHandedOut() {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    return pool.handedOut;
}

std::size_t SceneMemory::bytesInUse() {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    return pool.inUse;
}

}  // namespace ombrix
