#pragma once

#include <cstdlib>
#include <new>

#include "host/scene/scene_memory.h"

// Counts what the calling thread takes from the heap. It replaces the global operators, so only one source file of a
// program may include it.

inline thread_local std::size_t heapAllocationCount = 0;

/// What the calling thread took from the heap, and every thread from the pool of nodes and components.
inline std::size_t AllocationCount() {
    return heapAllocationCount + ombrix::SceneMemory::piecesHandedOut();
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++heapAllocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
