#pragma once

#include <cstddef>

// g++ names the sanitizers by macros, clang++ by features.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define OMBRIX_SCENE_MEMORY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define OMBRIX_SCENE_MEMORY_SANITIZED 1
#endif
#endif

namespace ombrix {

/// Where nodes and components live. Memory comes in large blocks that the system is asked to back with huge pages,
/// and is handed out in the order objects are made: the nodes and components of one unit lie side by side, and a
/// frame over thousands of units needs few page-table entries. A freed piece waits for the next object of its size.
/// Any thread. Under a sanitizer each object gets memory of its own, so that a use after free is still caught.
class SceneMemory {
public:
#ifdef OMBRIX_SCENE_MEMORY_SANITIZED
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif

    static void* Allocate(std::size_t bytes);
    /// `bytes` as given to `Allocate`.
    static void Release(void* piece, std::size_t bytes) noexcept;

    /// The pieces the pool has handed out so far, and the bytes that living objects hold in it now. Objects that the
    /// general heap serves (the largest, and all under a sanitizer) count there instead.
    static std::size_t piecesHandedOut();
    static std::size_t bytesInUse();
};

}  // namespace ombrix
