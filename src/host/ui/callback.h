#pragma once

#include <functional>

#include "host/scene/guarded.h"
#include "host/scene/ref.h"

namespace ombrix::ui {

/// A member that a clone starts afresh instead of copying: handlers, caches, the state of a gesture.
template <class T>
struct Uncloned : T {
    Uncloned() = default;
    Uncloned(const Uncloned&) : T() {}
    Uncloned& operator=(const Uncloned&) = delete;
    using T::operator=;
};

/// A handler that is skipped once its owner is gone. It may replace itself, or destroy its widget, while it runs.
template <class... Arguments>
class Callback {
public:
    using Function = std::function<void(Arguments...)>;

    void Set(Owner owner, Function function) {
        _owner = owner;
        _function = std::move(function);
    }

    const Owner& owner() const { return _owner; }
    explicit operator bool() const { return _function && _owner.alive(); }

    void operator()(Arguments... arguments) const {
        if (*this) {
            Guarded("a widget's handler", [&, running = _function] { running(arguments...); });
        }
    }

private:
    Owner _owner;
    Function _function;
};

}  // namespace ombrix::ui
