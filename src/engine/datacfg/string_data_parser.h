#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

/// Cuts a text on up to three separators, level by level, and hands each array of pieces to a callback.
/// Empty pieces count and nothing is trimmed. `split` lists the separators, outermost first.
/// An empty text, a `split` of the wrong length or a NUL separator calls nothing.
class StringDataParser {
public:
    using Pieces = std::vector<std::string>;
    using Callback = std::function<void(const Pieces&)>;

    /// One to three levels; `func` sees the innermost pieces.
    static void Parse(std::string_view str, std::string_view split, const Callback& func);
    /// Exactly two levels, with a callback for each.
    static void Parse(std::string_view str, std::string_view split, const Callback& func1, const Callback& func2);
    /// Exactly three levels, with a callback for each.
    static void Parse(std::string_view str, std::string_view split, const Callback& func1, const Callback& func2,
                      const Callback& func3);

    /// Every piece between separators; an empty text is one empty piece.
    static Pieces Cut(std::string_view str, char separator);
};

}  // namespace ombrix
