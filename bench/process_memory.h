#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

#include "host/scene/scene_memory.h"

namespace ombrix {

/// A memory figure of this process's status: "VmRSS:" for what is resident now, "VmHWM:" for its peak.
inline double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

inline double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

inline double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

/// What has been allocated and not freed. It shows a slow leak long before the resident size does.
inline double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd + SceneMemory::bytesInUse()) / (1 << 20);
}

}  // namespace ombrix
