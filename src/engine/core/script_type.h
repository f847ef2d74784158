#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

/// An operation, without arguments or result, that can be looked up by name.
struct ScriptMethod {
    std::string name;
    bool isStatic = false;
    std::function<void(void* object)> call;
};

/// A class that the engine can create and call without linking to it. This is how the engine root reaches the game.
/// The class lists itself once, in its source file:
///
///     const bool kListed = ScriptType::Register<GameEntry>(ScriptType::kGameModule, "Ombrix.Root.Entry.GameEntry", {
///         {"OnCreate", &GameEntry::OnCreate},
///         {"OnFrame", &GameEntry::OnFrame},
///     });
struct ScriptType {
    static constexpr std::string_view kGameModule = "GameRuntime";
    static constexpr std::string_view kDefaultModule = "";

    /// One line of a class's list of operations.
    template <class T>
    struct Operation : ScriptMethod {
        Operation(std::string name, void (T::*method)())
            : ScriptMethod{std::move(name), false, [method](void* object) { (static_cast<T*>(object)->*method)(); }} {}
        Operation(std::string name, void (*function)())
            : ScriptMethod{std::move(name), true, [function](void*) { function(); }} {}
    };

    std::string module;
    std::string fullName;
    std::function<std::shared_ptr<void>()> create;
    std::vector<ScriptMethod> methods;

    /// Always true, so that it can initialise a constant.
    template <class T>
    static bool Register(std::string_view module, std::string_view fullName,
                         std::initializer_list<Operation<T>> operations) {
        Add({std::string(module),
             std::string(fullName),
             [] { return std::make_shared<T>(); },
             {operations.begin(), operations.end()}});
        return true;
    }

    /// Null when the module has no such type.
    static const ScriptType* Find(std::string_view module, std::string_view fullName);
    /// The first type of that name that any module listed.
    static const ScriptType* FindAnywhere(std::string_view fullName);

private:
    static void Add(ScriptType type);
};

}  // namespace ombrix
