/*
 * Cuts script lines into words and reads those words as numbers, wildcard patterns or hexadecimal
 * bytes. Malformed input ends in a `Failure` rather than a default value. Byte texts and byte
 * patterns go through the same formatter, so that the two can be compared as plain strings.
 */
#include "drive/script.h"

#include <charconv>
#include <istream>

namespace ombrix::drive {

std::vector<std::string> ReadLines(std::istream& script) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(script, line);) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (const char character : line) {
        if (!quoted && std::isspace(static_cast<unsigned char>(character))) {
            inWord = false;
            continue;
        }
        // Only a '#' that would begin a word starts a comment; `List/#2` stays whole, and so does
        // a word with a quote before the '#'.
        if (!inWord && character == '#') break;
        if (!inWord) words.emplace_back();
        inWord = true;
        if (character == '"') {
            quoted = !quoted;
        } else {
            words.back() += character;
        }
    }
    if (quoted) throw Failure("a quote is not closed");
    return words;
}

i64 ParseNumber(std::string_view word) {
    i64 number = 0;
    // Checking `end` as well refuses `12a`, of which from_chars would read just the 12.
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end()) throw Failure("'{}' is not a number", word);
    return number;
}

bool IsLike(std::string_view text, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;

    // Tries each length for the '*', from nothing up to the whole rest: `a*c` on `abbc` compares
    // `bbc`, `bc` and then `c` with `c`.
    for (size_t rest = star; rest <= text.size(); ++rest) {
        if (IsLike(text.substr(rest), pattern.substr(star + 1))) return true;
    }
    return false;
}

std::vector<u8> ParseHex(Words words) {
    std::string digits = fmt::format("{}", fmt::join(words, ""));
    std::erase(digits, ' ');

    std::vector<u8> bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
        const std::string_view pair = std::string_view(digits).substr(i, 2);
        const char* end = std::from_chars(pair.begin(), pair.end(), bytes.emplace_back(), 16).ptr;
        if (end - pair.begin() != 2) throw Failure("'{}' is not a hexadecimal pair", pair);
    }
    return bytes;
}

std::string ToHex(std::span<const u8> bytes) {
    return fmt::format("{:02X} ", fmt::join(bytes, " "));
}

std::string HexPattern(Words words) {
    std::string pattern;
    // Each pair keeps a blank behind it, as in `ToHex`, so `01 * 02` becomes `01 *02 ` and matches
    // `01 05 02 `.
    for (const std::string& word : words) pattern += word == "*" ? word : ToHex(ParseHex({&word, 1}));
    return pattern;
}

}  // namespace ombrix::drive
