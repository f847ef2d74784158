// ByteArray: the zlib form and the digests.

#include "engine/core/byte_array.h"
#include "host/system/compression.h"
#include "host/system/digest.h"

namespace ombrix {

bool ByteArray::Compress(i32 offset) {
    if (offset < 0 || offset >= _length) return false;
    _buffer = sys::Deflate(bytes().subspan(offset), sys::kBestCompression);
    _position = 0;
    _length = capacity();
    return true;
}

bool ByteArray::UnCompress(i32 offset) {
    if (_length == 0) return true;
    if (offset < 0 || offset >= _length) return false;
    _position = 0;
    auto inflated = sys::Inflate(bytes().subspan(offset), kMaxInflatedSize);
    if (!inflated) return false;
    _length = static_cast<i32>(inflated->size());
    if (_length < capacity()) inflated->resize(capacity());
    _buffer = std::move(*inflated);
    return true;
}

bool ByteArray::TryUnCompressBytes(i32 offset, i32 size, ByteArray& inflated) const {
    if (offset < 0 || size < 0 || size > _length - offset) return false;
    auto plain = sys::Inflate(bytes().subspan(offset, size), kMaxInflatedSize);
    if (!plain) return false;
    inflated = ByteArray(std::move(*plain));
    return true;
}

ByteArray ByteArray::UnCompressBytes(i32 offset, i32 size) const {
    if (ByteArray inflated; TryUnCompressBytes(offset, size, inflated)) return inflated;
    return *this;
}

std::string ByteArray::ToMD5() const {
    return sys::Md5Hex(_buffer);
}

std::string ByteArray::ToBase64() const {
    return sys::ToBase64(_buffer);
}

}  // namespace ombrix
