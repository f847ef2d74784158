#pragma once

#include <optional>

#include "host/system/bytes.h"

namespace ombrix::sys {

constexpr int kBestCompression = 9;

/// Compresses into a zlib stream (RFC 1950).
Bytes Deflate(ByteView plain, int level = kBestCompression);

/// Expands a zlib stream; bytes after its end are ignored. Nothing when the stream is damaged, cut short or would
/// grow beyond `maxSize`.
std::optional<Bytes> Inflate(ByteView packed, size_t maxSize);

}  // namespace ombrix::sys
