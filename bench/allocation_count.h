#pragma once

#include <cstdlib>
#include <new>

// Counts what the calling thread takes from the heap. It replaces the global operators, so only one source file of a
// program may include it.

inline thread_local std::size_t allocationCount = 0;

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
