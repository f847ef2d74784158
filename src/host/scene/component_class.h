#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "host/scene/component.h"
#include "host/scene/property.h"

namespace ombrix {

/// A value that a template may set on a component.
struct PropertyInfo {
    std::string name;
    std::function<bool(Component&, std::string_view text)> set;
};

/// A property as one template sets it.
struct PropertySetting {
    const PropertyInfo* property = nullptr;
    std::string text;
};

/// A handle, or a list of handles, that a template fills with nodes of its own and that follows them into clones.
struct LinkInfo {
    std::string name;
    bool isList = false;
    std::function<std::vector<Ref<Node>>(const Component&)> get;
    /// False when a target lacks the component that the handle is for.
    std::function<bool(Component&, const std::vector<Ref<Node>>& targets)> set;
};

/// An operation that a template's `click` attribute may name.
struct HandlerInfo {
    std::string name;
    std::function<bool(std::string_view argument)> accepts;
    std::function<void(Component&, Node& clicked, std::string_view argument)> call;
};

/// What templates and cloning know about one component type.
class ComponentClass {
public:
    /// The class registered under a name by `OMBRIX_COMPONENT`, or null.
    static const ComponentClass* Named(std::string_view name);

    template <class T>
    static const ComponentClass& Of();

    /// Makes a type known to templates. Qualifiers are dropped from the name: "ui::Label" registers "Label".
    template <class T>
    static bool Register(std::string_view name) {
        return Register(name, &Describe<T>);
    }

    /// The type's name without its namespaces.
    const std::string& name() const { return _name; }
    const std::vector<PropertyInfo>& properties() const { return _properties; }
    const std::vector<LinkInfo>& links() const { return _links; }
    const std::vector<HandlerInfo>& handlers() const { return _handlers; }

    const PropertyInfo* FindProperty(std::string_view name) const;
    const LinkInfo* FindLink(std::string_view name) const;
    const HandlerInfo* FindHandler(std::string_view name) const;

    /// Sets a property now and on every later clone of the component. False for an unknown name or a bad value.
    static bool Configure(Component& component, std::string_view property, std::string_view text);

private:
    friend class Node;
    friend class NodeCloner;
    template <class>
    friend class ClassBuilder;

    explicit ComponentClass(const std::type_info& type);

    static bool Register(std::string_view name, ComponentClass& (*describe)());
    template <class T>
    static ComponentClass& Describe();

    std::string _name;
    Component* (*_create)() = nullptr;
    Component* (*_copy)(const Component&) = nullptr;
    std::vector<PropertyInfo> _properties;
    std::vector<LinkInfo> _links;
    std::vector<HandlerInfo> _handlers;
};

template <class T>
Ref<T> NodeAs(const Ref<Node>& node);

/// Lists what templates may say about a component. A class opts in with a public static function:
///
///     void BagPanel::Describe(ClassBuilder<BagPanel> type) {
///         type.Property("columns", &BagPanel::_columns).Handler("OnClose", &BagPanel::OnClose);
///     }
///     OMBRIX_COMPONENT(BagPanel);
///
/// A subclass without a `Describe` inherits its base's; one that has its own calls `Base::Describe(type)` first. A
/// later entry replaces an earlier one of the same name.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ComponentClass& described) : _class(described) {}

    template <std::derived_from<T> Derived>
    ClassBuilder(ClassBuilder<Derived> derived) : _class(derived._class) {}

    /// A field. The packer checks the values of properties named "sprite" or "...Sprite" against the atlases.
    template <class V, class C>
    requires(!std::is_function_v<V>) ClassBuilder& Property(std::string_view name, V C::*field) {
        return Property<V>(name, [field](T& self, V value) { self.*field = std::move(value); });
    }

    /// A setter. It runs before `OnCreate`, with every component of the node attached.
    template <class R, class V, class C>
    ClassBuilder& Property(std::string_view name, R (C::*setter)(V)) {
        using Plain = std::remove_cvref_t<V>;
        using Stored = std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>;
        return Property<Stored>(name, [setter](T& self, Stored value) { (self.*setter)(std::move(value)); });
    }

    /// Anything else: `Property<float>("alpha", [](Sprite& self, float alpha) { ... })`.
    template <class V, std::invocable<T&, V> Setter>
    ClassBuilder& Property(std::string_view name, Setter setter) {
        auto set = [setter](Component& self, std::string_view text) {
            V value{};
            if (!ParseProperty(text, value)) {
                return false;
            }
            setter(static_cast<T&>(self), std::move(value));
            return true;
        };
        _class._properties.push_back({std::string(name), set});
        return *this;
    }

    /// A handle to a node or component. Templates give a path from the component's node; ".." is the parent and a
    /// leading '/' the template's root.
    template <class Target, class C>
    ClassBuilder& Link(std::string_view name, Ref<Target> C::*field) {
        auto get = [field](const Component& self) { return std::vector{NodeOf(static_cast<const T&>(self).*field)}; };
        auto set = [field](Component& self, const std::vector<Ref<Node>>& targets) {
            return static_cast<bool>(static_cast<T&>(self).*field = NodeAs<Target>(targets.at(0)));
        };
        _class._links.push_back({std::string(name), false, get, set});
        return *this;
    }

    /// A list of handles; templates separate the paths with ';'.
    template <class Target, class C>
    ClassBuilder& Link(std::string_view name, std::vector<Ref<Target>> C::*field) {
        auto get = [field](const Component& self) {
            std::vector<Ref<Node>> nodes;
            for (const Ref<Target>& target : static_cast<const T&>(self).*field) {
                nodes.push_back(NodeOf(target));
            }
            return nodes;
        };
        auto set = [field](Component& self, const std::vector<Ref<Node>>& targets) {
            auto& list = static_cast<T&>(self).*field;
            list.clear();
            bool complete = true;
            for (const Ref<Node>& target : targets) {
                complete &= static_cast<bool>(list.emplace_back(NodeAs<Target>(target)));
            }
            return complete;
        };
        _class._links.push_back({std::string(name), true, get, set});
        return *this;
    }

    /// An operation for `click="OnClose"`.
    template <class R, class C>
    ClassBuilder& Handler(std::string_view name, R (C::*method)()) {
        auto call = [method](Component& self, Node&, std::string_view) { (static_cast<T&>(self).*method)(); };
        _class._handlers.push_back({std::string(name), &IsEmpty, call});
        return *this;
    }

    /// An operation that takes the clicked node, or a value given in the template: `click="OnTab(Pets)"`.
    template <class R, class A, class C>
    ClassBuilder& Handler(std::string_view name, R (C::*method)(A)) {
        if constexpr (std::convertible_to<Node&, A>) {
            auto call = [method](Component& self, Node& clicked, std::string_view) {
                (static_cast<T&>(self).*method)(clicked);
            };
            _class._handlers.push_back({std::string(name), &IsEmpty, call});
        } else {
            auto accepts = [](std::string_view text) {
                std::remove_cvref_t<A> value{};
                return ParseProperty(text, value);
            };
            auto call = [method](Component& self, Node&, std::string_view text) {
                std::remove_cvref_t<A> value{};
                ParseProperty(text, value);
                (static_cast<T&>(self).*method)(value);
            };
            _class._handlers.push_back({std::string(name), accepts, call});
        }
        return *this;
    }

private:
    template <class>
    friend class ClassBuilder;

    static bool IsEmpty(std::string_view argument) { return argument.empty(); }

    template <class Target>
    static Ref<Node> NodeOf(const Ref<Target>& target) {
        if constexpr (std::same_as<Target, Node>) {
            return target;
        } else {
            return target.node();
        }
    }

    ComponentClass& _class;
};

template <class T>
ComponentClass& ComponentClass::Describe() {
    // Never freed: components may be destroyed after the statics of other files.
    static ComponentClass* const described = [] {
        auto* result = new ComponentClass(typeid(T));
        if constexpr (std::is_default_constructible_v<T>) {
            result->_create = []() -> Component* { return new T(); };
        }
        if constexpr (T::kCopyOnClone) {
            result->_copy = [](const Component& source) -> Component* { return new T(static_cast<const T&>(source)); };
        }
        if constexpr (requires { &T::Describe; }) {
            T::Describe(ClassBuilder<T>(*result));
        }
        return result;
    }();
    return *described;
}

template <class T>
const ComponentClass& ComponentClass::Of() {
    return Describe<T>();
}

}  // namespace ombrix

#define OMBRIX_COMPONENT_JOIN(prefix, number) prefix##number
#define OMBRIX_COMPONENT_FLAG(number) OMBRIX_COMPONENT_JOIN(kComponentRegistered, number)

/// Lets templates name a component type. Write it once, in the type's source file.
#define OMBRIX_COMPONENT(Type)                                              \
    [[maybe_unused]] static const bool OMBRIX_COMPONENT_FLAG(__COUNTER__) = \
        ::ombrix::ComponentClass::Register<Type>(#Type)
