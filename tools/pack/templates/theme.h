#pragma once

#include <map>
#include <string>

#include "pack/xml_file.h"

namespace ombrix::pack {

/// An element of a source file.
struct Source {
    const XmlFile* file = nullptr;
    pugi::xml_node node;

    Origin origin() const { return file->OriginOf(node); }
};

/// The `<Style>` and `<Const>` elements of some files.
class Theme {
public:
    /// Takes the definitions among the children of `holder` and returns its other elements.
    std::vector<Source> Add(const XmlFile& file, pugi::xml_node holder);

    const Source* FindStyle(std::string_view name) const;
    const Variables& constants() const { return _constants; }

private:
    std::map<std::string, Source, std::less<>> _styles;
    Variables _constants;
};

}  // namespace ombrix::pack
