/*
 * Gives the map readers the children, inner markup and point lists of an XML element, with errors
 * that name its line.
 */
#include "pack/maps/map_element.h"

#include <sstream>

namespace ombrix::pack {

std::vector<MapElement> MapElement::children() const {
    std::vector<MapElement> elements;
    for (const pugi::xml_node child : _node.children()) {
        // Text and comments between the elements are passed over; InnerMarkup keeps such nodes.
        if (child.type() == pugi::node_element) elements.emplace_back(*_file, child);
    }
    return elements;
}

std::string MapElement::InnerMarkup() const {
    std::ostringstream text;
    for (const pugi::xml_node child : _node.children()) child.print(text, "", pugi::format_raw);
    return text.str();
}

std::vector<Vec2> MapElement::Points(const char* name) const {
    const auto numbers = Need<std::vector<float>>(name);
    // Numbers pair up in order, 1 2 3 4 giving (1, 2) and (3, 4), so an odd one is a mistake.
    if (numbers.empty() || numbers.size() % 2 != 0) FailOn(name);
    std::vector<Vec2> points;
    for (size_t index = 0; index < numbers.size(); index += 2) points.emplace_back(numbers[index], numbers[index + 1]);
    return points;
}

void MapElement::FailOn(const char* name) const {
    // Tells a missing attribute from an unreadable one.
    if (!Has(name)) Fail(fmt::format("{} needs {}", tag(), name));
    Fail(fmt::format("{} cannot be \"{}\"", name, _node.attribute(name).value()));
}

}  // namespace ombrix::pack
