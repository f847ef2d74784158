#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/singleton.h"
#include "engine/event/event_payload.h"
#include "host/base/types.h"

namespace ombrix {

/// Names one subscription, for removing a listener that is a lambda.
enum class ListenerID : u64 { None };

/// The event bus. Main thread only. The free functions below it are the short way in:
///
///     Dispatch<EventTypes::UpdateMoney>(type);
///     AddListener<EventTypes::UpdateMoney>(this, &MallPanel::UpdateMoney);
///
/// A handler takes the event's payload, or nothing. Handlers run in the order they were added. A dispatch runs those
/// that were there when it began, even one removed meanwhile, but never one whose owner is gone.
class EventManager : public OmbrixSingleton<EventManager> {
public:
    /// Listens with a method. If `object` is `Tracked`, as components are, the listener ends with it.
    template <auto Event, class T, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerID AddListener(T* object, Method method) {
        auto handler = Adapt(PayloadOf<Event>{}, std::bind_front(method, object));
        return Add(KeyOf(Event), SignatureOf(PayloadOf<Event>{}),
                   {OwnerOf(object), Identify(object, method), std::move(handler)});
    }

    /// Listens with a lambda or function until `owner` is gone.
    template <auto Event, class F>
    requires(!std::is_member_function_pointer_v<F>) ListenerID AddListener(Owner owner, F function) {
        auto handler = Adapt(PayloadOf<Event>{}, std::move(function));
        return Add(KeyOf(Event), SignatureOf(PayloadOf<Event>{}), {owner, {}, std::move(handler)});
    }

    /// Listens until removed.
    template <auto Event, class F>
    ListenerID AddListener(F function) {
        return AddListener<Event>(Owner{}, std::move(function));
    }

    /// Removes the latest subscription of this method of this object, if there is one.
    template <auto Event, class T, class Method>
    void RemoveListener(T* object, Method method) {
        Remove(KeyOf(Event), SignatureOf(PayloadOf<Event>{}), Identify(object, method));
    }

    void RemoveListener(ListenerID id);

    /// An exception from a handler ends the dispatch and reaches the caller.
    template <auto Event, class... Arguments>
    void Dispatch(Arguments&&... arguments) {
        Sender<PayloadOf<Event>>::Send(*this, KeyOf(Event), std::forward<Arguments>(arguments)...);
    }

    /// Listeners of all events whose owners still live.
    int listenerCount() const;

private:
    template <auto Event>
    using PayloadOf = typename EventPayload<Event>::Types;

    // Payloads travel as an array of pointers, so that everything but the two conversions is compiled once.
    using Values = const void* const*;
    using Handler = std::function<void(Values)>;
    using Signature = const void*;

    struct Identity {
        const void* object = nullptr;
        std::array<std::byte, 2 * sizeof(void*)> method{};

        bool operator==(const Identity&) const = default;
    };

    struct Listener {
        Owner owner;
        Identity identity;
        Handler handler;
        ListenerID id = ListenerID::None;
    };

    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    /// Replaced, never changed, so that a running dispatch keeps the one it began with.
    struct Chain {
        Signature signature = nullptr;
        Listeners listeners;
    };

    template <class Types>
    struct Sender;

    template <class... Types>
    struct Sender<Payload<Types...>> {
        // By value: a handler may well drop the record or list that the caller passed.
        static void Send(EventManager& bus, u32 key, Types... values) {
            const void* const pointers[] = {&values..., nullptr};
            bus.Raise(key, SignatureOf(Payload<Types...>{}), pointers);
        }
    };

    template <class E>
    static constexpr u32 KeyOf(E event) {
        return static_cast<u32>(event);
    }

    template <class... Types>
    static Signature SignatureOf(Payload<Types...>) {
        static char tag;
        return &tag;
    }

    template <class Method>
    static Identity Identify(const void* object, Method method) {
        Identity identity{object};
        static_assert(sizeof method <= sizeof identity.method);
        std::memcpy(identity.method.data(), &method, sizeof method);
        return identity;
    }

    template <class... Types, class F>
    static Handler Adapt(Payload<Types...>, F function) {
        return [function = std::move(function)]([[maybe_unused]] Values values) mutable {
            if constexpr (std::is_invocable_v<F&, const Types&...>) {
                [&]<size_t... Index>(std::index_sequence<Index...>) {
                    function(*static_cast<const Types*>(values[Index])...);
                }
                (std::index_sequence_for<Types...>{});
            } else {
                static_assert(std::is_invocable_v<F&>, "a handler takes the event's payload, or nothing");
                function();
            }
        };
    }

    ListenerID Add(u32 key, Signature signature, Listener listener);
    void Remove(u32 key, Signature signature, const Identity& identity);
    void Raise(u32 key, Signature signature, Values values);
    Listeners LiveListeners(u32 key, Signature signature) const;
    void Store(u32 key, Signature signature, Listeners listeners);

    std::unordered_map<u32, std::shared_ptr<const Chain>> _eventDic;
    u64 _lastID = 0;
};

template <auto Event, class... Arguments>
void Dispatch(Arguments&&... arguments) {
    EventManager::Inst().Dispatch<Event>(std::forward<Arguments>(arguments)...);
}

template <auto Event, class... Parts>
ListenerID AddListener(Parts... parts) {
    return EventManager::Inst().AddListener<Event>(std::move(parts)...);
}

template <auto Event, class T, class Method>
void RemoveListener(T* object, Method method) {
    EventManager::Inst().RemoveListener<Event>(object, method);
}

}  // namespace ombrix
