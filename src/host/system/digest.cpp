/*
 * Wraps OpenSSL's digests, random source and Base64 codec in functions that return containers of
 * the exact size. Failures of the library's digest or random source throw, while malformed Base64
 * text gives an empty optional.
 */
#include "host/system/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace ombrix::sys {
namespace {

constexpr size_t kBytesPerGroup = 3;
constexpr size_t kDigitsPerGroup = 4;
// A last group holds at least one byte, which takes two digits, so at most two places are padding.
constexpr size_t kMaxPadding = 2;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

Bytes Digest(const EVP_MD* algorithm, ByteView bytes) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr) != 1) {
        throw std::runtime_error("the digest algorithm is not available");
    }
    // The buffer fits the longest digest; MD5 leaves 16 bytes of it and SHA-1 20.
    digest.resize(size);
    return digest;
}

}  // namespace

std::string Md5Hex(ByteView bytes) {
    return ToHex(Digest(EVP_md5(), bytes));
}

Bytes Sha1(ByteView bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string ToHex(ByteView bytes) {
    // The width of two keeps leading zeros: byte 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system has no secure random source");
    }
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    // Rounds up to whole groups: 4 bytes make 2 groups and 8 characters.
    const size_t groups = (bytes.size() + kBytesPerGroup - 1) / kBytesPerGroup;
    std::string text(groups * kDigitsPerGroup, '\0');
    // The call also writes a closing NUL, which falls on the string's own terminator.
    EVP_EncodeBlock(reinterpret_cast<u8*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes padding anywhere and decodes it to zeros, so the form is checked here.
    const size_t end = std::min(digits.find_first_not_of(kBase64Digits), digits.size());
    const size_t padding = digits.size() - end;
    if (digits.size() % kDigitsPerGroup != 0 || padding > kMaxPadding ||
        digits.find_first_not_of('=', end) != std::string::npos) {
        return std::nullopt;
    }
    Bytes bytes(digits.size() / kDigitsPerGroup * kBytesPerGroup);
    if (EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) < 0) {
        return std::nullopt;
    }
    // The decoder counts padding as zero bytes: "TQ==" fills 3 bytes, of which 1 remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace ombrix::sys
