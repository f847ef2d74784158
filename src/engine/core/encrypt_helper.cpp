#include "engine/core/encrypt_helper.h"

#include "engine/core/byte_array.h"

namespace ombrix::EncryptHelper {

std::string_view defaultKey() {
    constexpr std::string_view kKey = OMBRIX_RESOURCE_KEY;
    static_assert(kKey.size() == 22, "the file formats scramble 22 bytes");
    return kKey;
}

std::string_view dataConfigKey() {
    constexpr std::string_view kKey = OMBRIX_TABLE_KEY;
    static_assert(kKey.size() == 12, "the table format scrambles 12 bytes");
    return kKey;
}

void Decode(ByteArray& bytes, i32 index, std::string_view key) {
    const std::span<u8> content(bytes.buffer(), bytes.length());
    EncryptBytes(key.empty() ? defaultKey() : key, content, index == 0 ? bytes.position() : index);
}

void EncryptBytes(std::string_view key, std::span<u8> bytes, i32 index) {
    if (index < 0) return;
    for (size_t k = 0; k < key.size() && index + k < bytes.size(); ++k) {
        bytes[index + k] ^= static_cast<u8>(key[k]);
    }
}

}  // namespace ombrix::EncryptHelper
