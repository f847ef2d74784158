#include "engine/core/common_helper.h"

#include "engine/core/script_type.h"
#include "host/system/files.h"

namespace ombrix::CommonHelper {

u32 GetHash(std::span<const u8> bytes) {
    constexpr u32 kPrime = 16'777'619;
    u32 hash = 0;
    for (const u8 byte : bytes) {
        hash = (hash * kPrime) ^ byte;
    }
    return hash;
}

u32 GetHash(std::span<const u8> bytes, i32 offset, i32 length) {
    if (length < 1 || offset < 0 || i64{offset} + length > std::ssize(bytes)) {
        return 0;
    }
    return GetHash(bytes.subspan(offset, length));
}

void CreateDirectory(const std::string& path) {
    const sys::Path folder = sys::Path(path).parent_path();
    if (!folder.empty()) {
        sys::CreateFolder(folder);
    }
}

const ScriptMethod* GetMethod(const ScriptType& type, std::string_view name, bool staticMethod) {
    for (const ScriptMethod& method : type.methods) {
        if (method.name == name && (staticMethod || !method.isStatic)) return &method;
    }
    return nullptr;
}

}  // namespace ombrix::CommonHelper
