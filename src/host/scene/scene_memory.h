#pragma once

#include <cstddef>

#include "host/base/sanitizers.h"

namespace ombrix {

/// Where nodes and components live. Memory comes in large blocks that the system is asked to back with huge pages,
/// and is handed out in the order objects are made: the nodes and components of one unit lie side by side, and a
/// frame over thousands of units needs few page-table entries. A freed piece waits for the next object of its size.
/// Any thread. Under a sanitizer each object gets memory of its own, so that a use after free is still caught.
class SceneMemory {
public:
#if defined(OMBRIX_ADDRESS_SANITIZER) || defined(OMBRIX_THREAD_SANITIZER)
    static constexpr bool kPooled = false;
#else
    static constexpr bool kPooled = true;
#endif

    /// For the operators `new` of nodes and components only: every object in a piece must have its identity base at
    /// the same place (see `ClaimBase`).
    static void* Allocate(std::size_t bytes);
    /// `bytes` as given to `Allocate`.
    static void Release(void* piece, std::size_t bytes) noexcept;

    /// For the identity base of an object that is being made: true when it lies right after the table pointer in the
    /// piece that this thread was handed last, as the base of every node and component does; once a piece. Such a
    /// piece is reused only by the next object of its size, whose base lies at the same place, so what a base keeps
    /// there outlives its object. Throws for a base elsewhere in the piece: its class names its scene base second.
    static bool ClaimBase(const void* base);

    /// The pieces the pool has handed out so far, and the bytes that living objects hold in it now. Objects that the
    /// general heap serves (the largest, and all under a sanitizer) count there instead.
    static std::size_t piecesHandedOut();
    static std::size_t bytesInUse();
};

}  // namespace ombrix
