#pragma once

#include <vector>

#include "host/scene/ref.h"

namespace ombrix {

/// The components of one type that are running, oldest first. They enter it in `OnEnable` and leave it in `OnDisable`.
template <class T>
class Roster {
public:
    static const std::vector<Ref<T>>& all() { return list(); }

    static void Enter(T& component) { list().emplace_back(component); }
    static void Leave(const T& component) {
        std::erase_if(list(), [id = component.id()](const Ref<T>& entry) { return entry.id() == id; });
    }

private:
    static std::vector<Ref<T>>& list() {
        // Never freed: components may be destroyed after the statics of other files.
        static auto* const entries = new std::vector<Ref<T>>;
        return *entries;
    }
};

}  // namespace ombrix
