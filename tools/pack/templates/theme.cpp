/*
 * Sorts the children of a theme element into styles and constants by tag, and finds styles by
 * name. A style stays a reference into the parsed XML, so its XmlFile must outlive the Theme,
 * while a constant's value is copied.
 */
#include "pack/templates/theme.h"

namespace ombrix::pack {

std::vector<Source> Theme::Add(const XmlFile& file, pugi::xml_node holder) {
    std::vector<Source> others;
    for (const pugi::xml_node node : holder.children()) {
        const Source source{&file, node};
        const std::string_view tag = node.name();
        if (tag != "Style" && tag != "Const") {
            others.push_back(source);
            continue;
        }

        const std::string name = node.attribute("name").value();
        if (name.empty()) source.origin().Fail(fmt::format("a {} needs a name", tag));
        // Emplace keeps the first definition and reports a repeat. Styles and constants have
        // separate maps, so a Style and a Const may share a name.
        const bool added = tag == "Style" ? _styles.emplace(name, source).second
                                          : _constants.emplace(name, node.attribute("value").value()).second;
        if (!added) source.origin().Fail(fmt::format("{} is defined twice", name));
    }
    return others;
}

const Source* Theme::FindStyle(std::string_view name) const {
    const auto style = _styles.find(name);
    return style == _styles.end() ? nullptr : &style->second;
}

}  // namespace ombrix::pack
