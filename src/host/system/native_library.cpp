/*
 * Keeps entry points in one table for the process, by library name and then entry point.
 */
#include "host/system/native_library.h"

#include <unistd.h>

#include <map>

namespace ombrix::sys {

// An unknown name gets an empty slot, which Find's cast rejects. References stay valid as the maps
// grow.
std::any& NativeLibrary::Slot(const std::string& entryPoint) const {
    static std::map<std::string, std::map<std::string, std::any>> libraries;
    return libraries[_name][entryPoint];
}

u32 CurrentProcessId() {
    return static_cast<u32>(::getpid());
}

}  // namespace ombrix::sys
