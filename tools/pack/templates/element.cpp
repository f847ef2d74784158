/*
 * Finds, tests and replaces what is written on an element. Names are looked up as written; only
 * `Override` knows which names speak about the same axis.
 */
#include "pack/templates/element.h"

namespace ombrix::pack {
namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// One-way on purpose of order: "inset" drops an older "x", but a newer "x" leaves "inset" standing
// and refines one edge of it.
bool Supersedes(std::string_view newer, std::string_view older) {
    if (newer == older) return true;
    if (IsOneOf(newer, {"x", "right", "dx"})) return IsOneOf(older, {"x", "right", "dx"});
    if (IsOneOf(newer, {"y", "bottom", "dy"})) return IsOneOf(older, {"y", "bottom", "dy"});
    if (newer == "inset") return IsOneOf(older, {"x", "right", "dx", "y", "bottom", "dy"});
    return newer == "size" && IsOneOf(older, {"w", "h"});
}

}  // namespace

void Attribute::Refuse() const {
    origin.Fail(fmt::format("{} cannot be \"{}\"", name, value));
}

const Attribute* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) return &attribute;
    }
    return nullptr;
}

// All erasing comes before the insert, so attributes within `newer` never drop each other: "inset"
// and "x" given together both stay.
void Element::Override(std::vector<Attribute> newer) {
    for (const Attribute& attribute : newer) {
        std::erase_if(attributes, [&](const Attribute& older) { return Supersedes(attribute.name, older.name); });
    }
    attributes.insert(attributes.end(), std::make_move_iterator(newer.begin()), std::make_move_iterator(newer.end()));
}

bool Element::Has(std::string_view component) const {
    return std::ranges::any_of(parts, [component](const Part& part) { return part.type->name() == component; });
}

}  // namespace ombrix::pack
