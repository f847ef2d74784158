#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/system/bytes.h"

namespace ombrix::sys {

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(ByteView bytes);
/// The 20 bytes of the SHA-1 digest.
Bytes Sha1(ByteView bytes);

/// Two lower-case digits per byte, no separators.
std::string ToHex(ByteView bytes);
/// Bytes from the system's secure random source, for keys; never seeded.
Bytes SecureRandomBytes(size_t count);

/// Standard Base64 with padding and without line breaks.
std::string ToBase64(ByteView bytes);
/// Nothing when the text is not valid Base64. White space is skipped.
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace ombrix::sys
