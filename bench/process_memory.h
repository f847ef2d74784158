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

/// What a process holds in memory, in megabytes. Private pages are its own; the rest of what is resident it shares,
/// mostly libraries and fonts mapped from their files.
struct ProcessMemory {
    double resident = 0;
    double privateToIt = 0;
    /// Private memory that no file backs: the heap, the stacks and the driver's buffers.
    double anonymous = 0;
};

/// Of this process, or of another by its id.
inline ProcessMemory MemoryOf(const std::string& process = "self") {
    std::ifstream rollup("/proc/" + process + "/smaps_rollup");
    ProcessMemory memory;
    std::string field;
    for (double kilobytes = 0; rollup >> field;) {
        if (!field.ends_with(':') || !(rollup >> kilobytes)) continue;
        const double megabytes = kilobytes / 1024;
        if (field == "Rss:") memory.resident = megabytes;
        if (field == "Private_Clean:" || field == "Private_Dirty:") memory.privateToIt += megabytes;
        if (field == "Anonymous:") memory.anonymous = megabytes;
    }
    return memory;
}

}  // namespace ombrix
