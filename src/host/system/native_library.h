#pragma once

#include <any>
#include <functional>
#include <stdexcept>
#include <string>

#include "host/base/types.h"

namespace ombrix::sys {

/// A native library does not offer an entry point, or not with the signature asked for.
class MissingEntryPoint : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A native library's entry points by name. Whoever embeds the client provides them; callers look one up at each
/// call, so a library that is absent matters only once it is used. Main thread only.
class NativeLibrary {
public:
    constexpr explicit NativeLibrary(const char* name) : _name(name) {}

    template <class Signature>
    void Provide(const std::string& entryPoint, std::function<Signature> function) const {
        Slot(entryPoint) = std::move(function);
    }

    /// Throws MissingEntryPoint.
    template <class Signature>
    const std::function<Signature>& Find(const std::string& entryPoint) const {
        if (const auto* function = std::any_cast<std::function<Signature>>(&Slot(entryPoint))) return *function;
        throw MissingEntryPoint(std::string(_name) + " has no entry point " + entryPoint);
    }

private:
    std::any& Slot(const std::string& entryPoint) const;

    const char* _name;
};

u32 CurrentProcessId();

}  // namespace ombrix::sys
