/*
 * Turns raw bytes into text, as repaired UTF-8, an MD5 digest in hex or Base64, by handing them to
 * host helpers.
 */
#include "engine/core/ombrix_extension.h"

#include "host/base/utf8.h"
#include "host/system/digest.h"

namespace ombrix::OmbrixExtension {

std::string GetString(std::span<const u8> bytes) {
    return RepairUtf8(sys::AsText(bytes));
}

std::string ToMD5(std::span<const u8> bytes) {
    return sys::Md5Hex(bytes);
}

std::string ToBase64(std::span<const u8> bytes) {
    return sys::ToBase64(bytes);
}

}  // namespace ombrix::OmbrixExtension
