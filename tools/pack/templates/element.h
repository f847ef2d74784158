#pragma once

#include <string>
#include <vector>

#include "host/scene/component_class.h"
#include "pack/xml_file.h"

namespace ombrix::pack {

struct Attribute {
    std::string name;
    std::string value;
    Origin origin;

    /// Fails the pack when the value is no `T`.
    template <class T>
    T As() const {
        T parsed{};
        if (!ParseProperty(value, parsed)) Refuse();
        return parsed;
    }
    [[noreturn]] void Refuse() const;
};

/// A component of an element. Its own attributes are those that were addressed to it alone.
struct Part {
    const ComponentClass* type = nullptr;
    std::vector<Attribute> attributes;

    /// Whether layout gives it its size.
    bool isBoxed() const { return type->FindProperty("size") && type->FindProperty("pivot"); }
};

/// Where layout put an element. Boxes are in reference pixels with y downwards, all in one space.
struct Placement {
    Rect box;
    /// The point of the box at the node's position, from (0, 0) top left to (1, 1) bottom right.
    Vec2 pivot{0.5f};
    /// What its widgets are told; 0 leaves an axis to the widget.
    Vec2 size{0};

    Vec2 anchor() const { return box.min() + box.size() * pivot; }
};

/// An XML element with its styles, includes and repeats applied.
struct Element {
    std::string tag;
    Origin origin;
    std::vector<Part> parts;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Placement placement;

    const Attribute* Find(std::string_view name) const;
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const Attribute* attribute = Find(name);
        return attribute != nullptr ? attribute->As<T>() : fallback;
    }

    /// Lays attributes over the present ones. Saying anything about an axis drops what was said about it before.
    void Override(std::vector<Attribute> newer);

    bool Has(std::string_view component) const;
    /// An element with neither a name nor a component only places its children and leaves no node.
    bool leavesNode() const { return !parts.empty() || Find("name") != nullptr; }
    std::string nodeName() const { return Get("name", tag); }
};

}  // namespace ombrix::pack
