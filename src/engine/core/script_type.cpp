/*
 * Keeps the registered types in one list and scans it in order of registration, so the earliest of
 * several matches wins.
 */
#include "engine/core/script_type.h"

#include <deque>

namespace ombrix {
namespace {

// Being local, the list exists before the first `Add`, even during static initialisation. A
// deque's `push_back` leaves pointers from `Find` valid.
std::deque<ScriptType>& ListedTypes() {
    static std::deque<ScriptType> types;
    return types;
}

}  // namespace

const ScriptType* ScriptType::Find(std::string_view module, std::string_view fullName) {
    for (const ScriptType& type : ListedTypes()) {
        if (type.module == module && type.fullName == fullName) return &type;
    }
    return nullptr;
}

const ScriptType* ScriptType::FindAnywhere(std::string_view fullName) {
    for (const ScriptType& type : ListedTypes()) {
        if (type.fullName == fullName) return &type;
    }
    return nullptr;
}

void ScriptType::Add(ScriptType type) {
    ListedTypes().push_back(std::move(type));
}

}  // namespace ombrix
