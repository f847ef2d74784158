/*
 * Parses XML, maps offsets in it back to lines for error messages, and holds the text helpers for
 * variables and repeated elements. Repetitions substitutes the outer variables into its attribute
 * before splitting it, so a variable can supply a whole list of entries.
 */
#include "pack/xml_file.h"

#include "host/scene/property.h"

namespace ombrix::pack {

XmlFile::XmlFile(std::string name, const std::string& text) : _name(std::move(name)) {
    // The line starts are collected before parsing, so that a parse error can already be given its
    // line.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
        _lineStarts.push_back(static_cast<std::ptrdiff_t>(end + 1));
    }
    const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size());
    if (!result) OriginAt(result.offset).Fail(fmt::format("malformed XML: {}", result.description()));
}

Origin XmlFile::OriginAt(std::ptrdiff_t offset) const {
    return {_name, static_cast<int>(std::ranges::upper_bound(_lineStarts, offset) - _lineStarts.begin())};
}

std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const auto variable = variables.find(text.substr(open + 1, close - open - 1));
        const bool known = variable != variables.end();
        // An unknown name consumes just its opening brace, so a variable further inside is still
        // found: with i = 2, "{a{i}}" becomes "{a2}". Inserted values are not scanned again.
        result.append(text.substr(0, open)).append(known ? variable->second : "{");
        text.remove_prefix((known ? close : open) + 1);
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // The bound includes the size, so "a|" gives "a" and an empty part, and an empty text gives
    // one empty part.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        std::string_view part = text.substr(start, end - start);
        part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
        parts.emplace_back(part.substr(0, part.find_last_not_of(' ') + 1));
        start = end + 1;
    }
    return parts;
}

std::vector<Variables> Repetitions(pugi::xml_node node, const Variables& outer, const Origin& origin) {
    constexpr std::size_t kMostCopies = 1000;
    const pugi::xml_attribute repeat = node.attribute("repeat");
    const pugi::xml_attribute each = node.attribute("each");
    if (!repeat && !each) return {outer};
    if (repeat && each) origin.Fail("give either repeat or each");

    const std::vector<std::string> entries = Split(Substitute(each.value(), outer), '|');
    std::size_t count = entries.size();
    // ParseProperty overwrites the count taken from the entries, which without an each attribute
    // is the 1 of an empty text.
    if (repeat && (!ParseProperty(Substitute(repeat.value(), outer), count) || count > kMostCopies)) {
        origin.Fail(fmt::format("repeat cannot be \"{}\"", repeat.value()));
    }

    std::vector<Variables> copies(count, outer);
    for (std::size_t i = 0; i < count; ++i) {
        // These replace the i and n of an enclosing repetition, which came in with the outer
        // variables.
        copies[i]["i"] = std::to_string(i);
        copies[i]["n"] = std::to_string(i + 1);
        if (!each) continue;
        int number = 0;
        for (std::string& field : Split(entries[i], ':')) {
            copies[i][++number == 1 ? "it" : fmt::format("it{}", number)] = std::move(field);
        }
    }
    return copies;
}

}  // namespace ombrix::pack
