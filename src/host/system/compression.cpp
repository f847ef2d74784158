/*
 * Packs and unpacks whole buffers with zlib. `Deflate` reserves the worst-case size and trims it
 * afterwards, while `Inflate` grows its result chunk by chunk under a limit.
 */
#include "host/system/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <new>

namespace ombrix::sys {

Bytes Deflate(ByteView plain, int level) {
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    // zlib's default level, -1, is clamped to 0 and so stores without compressing.
    level = std::clamp(level, Z_NO_COMPRESSION, Z_BEST_COMPRESSION);
    if (compress2(packed.data(), &size, plain.data(), plain.size(), level) != Z_OK) {
        throw std::bad_alloc();  // the only way it can fail with room enough and a valid level
    }
    packed.resize(size);
    return packed;
}

std::optional<Bytes> Inflate(ByteView packed, size_t maxSize) {
    z_stream stream{};
    if (packed.size() > std::numeric_limits<uInt>::max() || inflateInit(&stream) != Z_OK) {
        return std::nullopt;
    }
    // Frees zlib's state on every return below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());

    Bytes plain;
    std::array<u8, 32 * 1024> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early gives `Z_BUF_ERROR` and is refused here. The limit is tested
        // before the chunk is appended: with 40,000 allowed, a second full chunk makes 65,536 and
        // fails.
        if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > maxSize) {
            return std::nullopt;
        }
        plain.insert(plain.end(), chunk.data(), stream.next_out);
    }
    return plain;
}

}  // namespace ombrix::sys
