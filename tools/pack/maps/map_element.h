#pragma once

#include "host/scene/property.h"
#include "pack/xml_file.h"

namespace ombrix::pack {

/// An element of a map source, whose attributes are read as values and whose mistakes name its line.
class MapElement {
public:
    MapElement(const XmlFile& file, pugi::xml_node node) : _file(&file), _node(node) {}

    std::string_view tag() const { return _node.name(); }
    Origin origin() const { return _file->OriginOf(_node); }
    [[noreturn]] void Fail(std::string_view message) const { origin().Fail(message); }

    std::vector<MapElement> children() const;
    /// The children as text.
    std::string InnerMarkup() const;

    bool Has(const char* name) const { return !_node.attribute(name).empty(); }

    template <class T>
    T Get(const char* name, T value) const {
        if (Has(name) && !ParseProperty(_node.attribute(name).value(), value)) FailOn(name);
        return value;
    }

    template <class T>
    T Need(const char* name) const {
        if (!Has(name)) FailOn(name);
        return Get(name, T{});
    }

    /// "x y, x y, ...": at least one.
    std::vector<Vec2> Points(const char* name) const;
    [[noreturn]] void FailOn(const char* name) const;

private:
    const XmlFile* _file;
    pugi::xml_node _node;
};

}  // namespace ombrix::pack
