#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "host/scene/ref.h"

namespace ombrix {

/// The owner that a method of `object` runs under: the object itself when it is `Tracked` (every component is), else
/// none, and then whoever registers the method must withdraw it before the object dies.
template <class T>
Owner OwnerOf(T* object) {
    if constexpr (std::derived_from<T, Tracked>) {
        return Owner(object);
    } else {
        return {};
    }
}

/// Work for later, skipped once its owner is gone. Arguments are copied now.
///
///     [] { ... }                            // no owner: always runs
///     {this, [this] { ... }}                // owned by this component
///     {this, &MallPanel::ShowTab, tab}      // a method, owned by its object
class Callback {
public:
    Callback() = default;

    template <std::invocable F>
    Callback(F function) : _function(std::move(function)) {}

    template <std::invocable F>
    Callback(Owner owner, F function) : _owner(owner), _function(std::move(function)) {}

    template <class T, class Method, class... Arguments>
    requires std::is_member_function_pointer_v<Method> Callback(T* object, Method method, Arguments... arguments)
        : _owner(OwnerOf(object)), _function([=] { (object->*method)(arguments...); }) {}

    bool empty() const { return !_function; }
    /// Whether `Run` would do anything. Main thread only.
    bool alive() const { return _function && _owner.alive(); }

    void Run() const {
        if (alive()) _function();
    }

private:
    Owner _owner;
    std::function<void()> _function;
};

}  // namespace ombrix
