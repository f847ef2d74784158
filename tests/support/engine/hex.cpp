/*
 * Turns hexadecimal text into bytes and back, so that tests can write frames as readable strings.
 */
#include "support/engine/hex.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace ombrix {

std::vector<u8> FromHex(std::string_view hex) {
    std::string digits(hex);
    std::erase(digits, ' ');
    std::vector<u8> bytes(digits.size() / 2);
    bool valid = digits.size() % 2 == 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = &digits[2 * i];
        // Both characters must be used up: "0G" stops after the 0 and makes the whole text
        // invalid.
        valid &= std::from_chars(pair, pair + 2, bytes[i], 16).ptr == pair + 2;
    }
    if (!valid) throw std::invalid_argument(fmt::format("not hexadecimal bytes: {}", hex));
    return bytes;
}

std::string Hex(std::span<const u8> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

}  // namespace ombrix
