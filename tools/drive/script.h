#pragma once

#include <fmt/format.h>

#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/types.h"

// The words of a script.
namespace ombrix::drive {

using Words = std::span<const std::string>;

/// Ends a script: a command could not be carried out, or what it checks is not so.
class Failure : public std::runtime_error {
public:
    template <class... Arguments>
    explicit Failure(fmt::format_string<Arguments...> text, Arguments&&... arguments)
        : std::runtime_error(fmt::format(text, std::forward<Arguments>(arguments)...)) {}
};

/// Every line of a script, read before any plays.
std::vector<std::string> ReadLines(std::istream& script);

/// Cuts a line at blanks. Double quotes keep blanks in a word, and a word that starts with '#' starts a comment.
std::vector<std::string> SplitWords(std::string_view line);

i64 ParseNumber(std::string_view word);

/// Whether a whole text is like a pattern in which '*' stands for any run of characters.
bool IsLike(std::string_view text, std::string_view pattern);

/// Hexadecimal pairs, however they are spread over the words.
std::vector<u8> ParseHex(Words words);
std::string ToHex(std::span<const u8> bytes);
/// A pattern for `ToHex` texts: hexadecimal pairs with '*' between them.
std::string HexPattern(Words words);

}  // namespace ombrix::drive
