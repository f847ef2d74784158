#pragma once

#include <string>

#include "pack/templates/element.h"
#include "pack/templates/theme.h"

namespace ombrix::pack {

inline const std::string kTemplateFolder = "templates";
/// The kinds of facts that a template depends on.
inline const std::string kStyleFact = "style";
inline const std::string kComponentFact = "component";
inline const std::string kSpriteFact = "sprite";

/// Reads one template file into a tree of elements, applying styles, includes and repeats.
class Expander {
public:
    /// `path` is below the template folder and has no extension.
    Expander(Job& job, const Theme& shared, const std::string& path, int depth = 0);

    Element Expand();

private:
    /// Begins an element as a plain node, a component or a style. `arguments` are the attributes it is written with.
    Element Begin(const std::string& tag, const Origin& origin, const Variables& arguments);
    Element BeginStyle(const Source& style, const Variables& arguments);
    Element Include(const Origin& origin, const std::string& path) const;
    Element ExpandOne(const Source& source, const Variables& variables);

    /// Adds what `source` says to an element: mixed-in styles, components, attributes, children.
    void Apply(const Source& source, const Variables& variables, Element& element);
    void MixIn(const Origin& origin, const std::string& style, Element& element);
    void ApplyChild(const Source& child, const Variables& variables, Element& element);

    const Source* FindStyle(const std::string& name) const;
    const ComponentClass* FindComponent(const std::string& name) const;
    Part& AddPart(const std::string& name, const Origin& origin, Element& element) const;
    bool IsParameter(std::string_view tag, std::string_view attribute) const;

    Job& _job;
    const Theme& _shared;
    std::string _fileName;
    XmlFile _file;
    Theme _local;
    int _depth;
};

}  // namespace ombrix::pack
