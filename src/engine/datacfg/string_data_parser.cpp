/*
 * Cuts a text level by level and reports each level's pieces to its callback. The Parse overloads
 * only arrange their callbacks as an array, one slot per separator; OnParse checks the input and
 * Walk does the recursion.
 */
#include "engine/datacfg/string_data_parser.h"

#include <span>

namespace ombrix {
namespace {

constexpr size_t kMaxLevels = 3;

/// One callback per separator; null where nobody wants that level.
using Levels = std::span<const StringDataParser::Callback* const>;

// Needs `split` and `levels` to be equally long and not empty. An outer callback runs before its
// pieces are cut further: "a,b;c" with ";," reports "a,b" and "c", then "a" and "b", then "c".
void Walk(std::string_view str, std::string_view split, Levels levels) {
    const auto pieces = StringDataParser::Cut(str, split.front());
    if (levels.front()) {
        (*levels.front())(pieces);
    }
    if (levels.size() == 1) {
        return;
    }
    for (const std::string& piece : pieces) {
        Walk(piece, split.substr(1), levels.subspan(1));
    }
}

void OnParse(std::string_view str, std::string_view split, Levels levels) {
    if (!str.empty() && split.size() == levels.size() && split.find('\0') == std::string_view::npos) {
        Walk(str, split, levels);
    }
}

}  // namespace

void StringDataParser::Parse(std::string_view str, std::string_view split, const Callback& func) {
    // `last` below must not ask for more than kMaxLevels entries, and Walk needs at least one.
    if (split.empty() || split.size() > kMaxLevels) {
        return;
    }
    // The callback sits at the end so that `last` keeps it innermost: two separators leave one
    // null and `func`.
    const Callback* const levels[kMaxLevels] = {nullptr, nullptr, &func};
    OnParse(str, split, Levels(levels).last(split.size()));
}

void StringDataParser::Parse(std::string_view str, std::string_view split, const Callback& func1,
                             const Callback& func2) {
    const Callback* const levels[] = {&func1, &func2};
    OnParse(str, split, levels);
}

void StringDataParser::Parse(std::string_view str, std::string_view split, const Callback& func1, const Callback& func2,
                             const Callback& func3) {
    const Callback* const levels[] = {&func1, &func2, &func3};
    OnParse(str, split, levels);
}

StringDataParser::Pieces StringDataParser::Cut(std::string_view str, char separator) {
    Pieces pieces;
    for (size_t end = str.find(separator); end != std::string_view::npos; end = str.find(separator)) {
        pieces.emplace_back(str.substr(0, end));
        str.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, so "a," gives "a" and an empty one.
    pieces.emplace_back(str);
    return pieces;
}

}  // namespace ombrix
