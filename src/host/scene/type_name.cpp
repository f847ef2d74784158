/*
 * Turns a runtime type into a readable name by demangling it and cutting the leading namespace.
 */
#include "host/scene/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace ombrix {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`. It gives null on failure, and the
    // mangled name then serves instead.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string_view name = spelled ? spelled.get() : type.name();
    constexpr std::string_view kNamespace = "ombrix::";
    if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
    return std::string(name);
}

}  // namespace ombrix
