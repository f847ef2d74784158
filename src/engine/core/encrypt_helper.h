#pragma once

#include <span>
#include <string_view>

#include "host/base/types.h"

namespace ombrix {

class ByteArray;

/// The XOR scrambler over the first bytes of the data files; doing it twice undoes it. It only keeps casual eyes out.
namespace EncryptHelper {

/// The 22-character key of version lists, packages, maps and frame tables: the build's `OMBRIX_RESOURCE_KEY`.
std::string_view defaultKey();
/// The 12-character key of table blocks: the build's `OMBRIX_TABLE_KEY`.
std::string_view dataConfigKey();

/// Scrambles as many bytes as the key is long, from `index` or, when that is 0, from the buffer's position, which
/// stays where it is. An empty key is the default key.
void Decode(ByteArray& bytes, i32 index = 0, std::string_view key = {});

/// Scrambles as many bytes as the key is long, from `index`, and never past the end.
void EncryptBytes(std::string_view key, std::span<u8> bytes, i32 index = 0);

}  // namespace EncryptHelper
}  // namespace ombrix
