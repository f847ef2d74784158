#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "host/base/types.h"

namespace ombrix {

class Node;
class Tracked;

/// Says whether the object that a callback belongs to still exists. `Owner{}` names nobody and is always alive, which
/// is how work outlives the panel that started it.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked* object);  // null names nobody
    Owner(const Tracked& object) : Owner(&object) {}

    bool alive() const { return _cell == nullptr || *_cell == _id; }
    bool named() const { return _cell != nullptr; }
    /// The owner's object id, also after its death; 0 for nobody.
    u32 id() const { return _id; }
    /// Asks for what `alive` reads ahead of the question, without waiting for it.
    void Prefetch() const { __builtin_prefetch(_cell); }

    bool operator==(const Owner&) const = default;

private:
    friend class Tracked;

    // Cells are reused but never freed, and ids are not reused, so a stale token is always safe to ask. A node or
    // component in the scene's pooled memory has its cell in itself, as that memory is never freed either.
    const u32* _cell = nullptr;
    u32 _id = 0;
};

/// Base of whatever a `Ref` can point at or a callback can name as its owner: nodes, components, assets, and any plain
/// class that derives from it. A copy is a new object with an identity of its own.
class Tracked {
public:
    /// Unique in the process and never 0.
    u32 id() const { return _token._id; }
    bool alive() const { return _token.alive(); }

protected:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked();

    /// Empties every `Ref` to this object and silences its callbacks, ahead of the release of its storage.
    void Expire();

private:
    friend class Owner;

    [[no_unique_address]] Owner _token;
    // The cell of an object that lives in the scene's memory, at the same place in each of its pieces: in the first
    // cache line, which whoever asks whether the object lives goes on to read anyway. Others get theirs from a pool.
    u32 _ownCell = 0;
};

inline Owner::Owner(const Tracked* object) {
    if (object != nullptr) {
        *this = object->_token;
    }
}

/// Common base of nodes, components and assets.
class Object : public Tracked {
public:
    virtual ~Object() = default;
};

/// Thrown when an empty `Ref` is dereferenced. It ends the current host call only.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType, bool wasSet);

/// A weak handle: tests false once its target is destroyed, and throws when dereferenced empty. Cheap to copy; `T` may
/// be incomplete wherever the handle is only stored, passed on or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _owner(object) {}
    Ref(T& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _object(other.get()), _owner(other._owner) {}

    /// The target, or null. Use it on the spot; never store it.
    T* get() const { return _owner.alive() ? _object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_object == nullptr || !_owner.alive()) {
            ThrowEmptyRef(typeid(T*), _owner.named());
        }
        return *_object;
    }

    /// Asks for the first `bytes` of the target and for its liveness ahead of their use, without waiting for them. It
    /// reads nothing, so it is harmless once the target is gone.
    void Prefetch(std::size_t bytes = kCacheLine) const {
        _owner.Prefetch();
        const auto* start = reinterpret_cast<const char*>(_object);
        for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(start + offset);
    }

    /// The target's object id, also after its death; 0 for a handle that was never set.
    u32 id() const { return _owner.id(); }

    /// The same target as another type; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    /// For a handle to a component: the node that carries it, or an empty handle.
    template <class N = Node>
    Ref<N> node() const {
        return *this ? Ref<N>(_object->node()) : Ref<N>();
    }

    /// The target as the owner of a callback. A handle that was never set names nobody.
    operator Owner() const { return _owner; }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    template <class>
    friend class Ref;

    static constexpr std::size_t kCacheLine = 64;

    T* _object = nullptr;
    // Leaves the end of the handle free, so that a class that stores one with `[[no_unique_address]]` may put a small
    // field there.
    [[no_unique_address]] Owner _owner;
};

}  // namespace ombrix
