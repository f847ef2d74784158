#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/base/types.h"

namespace ombrix {
struct ScriptMethod;
struct ScriptType;
}  // namespace ombrix

namespace ombrix::CommonHelper {

/// The hash that keys resources and animation events: FNV-1 steps, but from 0. Stored files depend on it.
u32 GetHash(std::span<const u8> bytes);
/// The hash of a part of `bytes`; 0 when that part is empty or does not lie inside them.
u32 GetHash(std::span<const u8> bytes, i32 offset, i32 length);

/// Creates the folder that is to hold the file `path`, with every missing parent.
void CreateDirectory(const std::string& path);

/// The type's operation of that name, or null. Static ones count only with `staticMethod`.
const ScriptMethod* GetMethod(const ScriptType& type, std::string_view name, bool staticMethod);

constexpr u16 ChangeEndian16(u32 value) {
    return __builtin_bswap16(static_cast<u16>(value));
}

constexpr u32 ChangeEndian32(u32 value) {
    return __builtin_bswap32(value);
}

constexpr u64 ChangeEndian64(u64 value) {
    return __builtin_bswap64(value);
}

}  // namespace ombrix::CommonHelper
