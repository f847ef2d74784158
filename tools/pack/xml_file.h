#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "pack/pack.h"

namespace ombrix::pack {

/// A place in a source file.
struct Origin {
    std::string file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view message) const { throw PackError(file, line, message); }
};

/// A parsed XML source that knows the line of each element. It may hold several top-level elements.
class XmlFile {
public:
    XmlFile(std::string name, const std::string& text);

    pugi::xml_node top() const { return _document.root(); }
    Origin OriginOf(pugi::xml_node node) const { return OriginAt(node.offset_debug()); }

private:
    Origin OriginAt(std::ptrdiff_t offset) const;

    std::string _name;
    std::vector<std::ptrdiff_t> _lineStarts{0};
    pugi::xml_document _document;
};

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each "{name}" that is a variable; any other braces stay, so "{0}" is safe.
std::string Substitute(std::string_view text, const Variables& variables);

/// The variables of each copy that `repeat="3"` or `each="Bag:Items|Pet:Pets"` asks for: {i} counts from 0, {n} from 1,
/// and {it}, {it2}... are the fields of an entry. Without either attribute there is one copy and no new variable.
std::vector<Variables> Repetitions(pugi::xml_node node, const Variables& outer, const Origin& origin);

std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace ombrix::pack
