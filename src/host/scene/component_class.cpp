/*
 * Keeps one table from unqualified component names to the functions that describe them, and looks
 * up what a description lists. Registering stores only the function; `Named` runs it on demand and
 * gets the same description back on each later call. `Configure` parses a text value into a live
 * component and records it there for later clones.
 */
#include "host/scene/component_class.h"

#include <map>

#include "host/base/log.h"
#include "host/scene/type_name.h"

namespace ombrix {
namespace {

// Classes are described on first use, not while statics are being initialised.
using Registry = std::map<std::string, ComponentClass& (*)(), std::less<>>;

// A function-local static is built on the first call, so registrations running during static
// initialisation find a constructed map whatever the order of the source files.
Registry& Registered() {
    static Registry registry;
    return registry;
}

template <class Info>
const Info* FindLatest(const std::vector<Info>& entries, std::string_view name) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->name == name) return &*entry;
    }
    return nullptr;
}

// In "ui::Label" the last ':' is at 3, so the result starts at 4: "Label".
std::string Unqualified(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

}  // namespace

ComponentClass::ComponentClass(const std::type_info& type) : _name(Unqualified(TypeName(type))) {}

bool ComponentClass::Register(std::string_view name, ComponentClass& (*describe)()) {
    const auto [entry, added] = Registered().emplace(Unqualified(name), describe);
    // On a clash the first registration stays; repeating the same function is silent but still
    // returns false.
    if (!added && entry->second != describe) console::Fault(fmt::format("Two components are named {}", entry->first));
    return added;
}

const ComponentClass* ComponentClass::Named(std::string_view name) {
    const auto entry = Registered().find(name);
    if (entry == Registered().end()) return nullptr;
    ComponentClass& type = entry->second();
    type._name = entry->first;  // an alias of a class template is not the name that the compiler knows
    return &type;
}

const PropertyInfo* ComponentClass::FindProperty(std::string_view name) const {
    return FindLatest(_properties, name);
}

const LinkInfo* ComponentClass::FindLink(std::string_view name) const {
    return FindLatest(_links, name);
}

const HandlerInfo* ComponentClass::FindHandler(std::string_view name) const {
    return FindLatest(_handlers, name);
}

bool ComponentClass::Configure(Component& component, std::string_view property, std::string_view text) {
    const ComponentClass& type = component.componentClass();
    const PropertyInfo* info = type.FindProperty(property);
    if (info == nullptr || !info->set(component, text)) return false;
    // Types with a copy function are duplicated by copy constructor, so no text is recorded.
    if (type._copy != nullptr) return true;

    // Earlier clones share the old list.
    auto settings = std::make_shared<std::vector<PropertySetting>>();
    if (component._settings) *settings = *component._settings;
    settings->push_back({info, std::string(text)});
    component._settings = std::move(settings);
    return true;
}

}  // namespace ombrix
