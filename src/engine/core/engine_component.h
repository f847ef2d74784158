#pragma once

#include <string_view>

#include "engine/core/late_call.h"
#include "engine/event/event_manager.h"
#include "engine/time/timer_manager.h"
#include "host/scene/node.h"

namespace ombrix {

/// Base of the engine's and the game's scene components.
///
/// What a component starts through `Listen`, `After`, `Every` and `NextFrame` ends with it. Each takes a lambda or one
/// of the component's own methods:
///
///     Listen<EventTypes::UpdateMoney>(&MallPanel::ShowMoney);
///     _countdown = Every(1000, &MallPanel::Tick);          // CancelTimer(_countdown) ends it sooner
///     After(100, &MallPanel::Buy, goodsID);
///     NextFrame([this] { _list->ResetPosition(); });
class OmbrixEngineComponent : public Component {
public:
    // Lookups of children that may be absent; `Find` reports a miss.
    Ref<Node> FindObject(std::string_view path) const { return TryFind(path); }
    template <class T>
    Ref<T> FindComponent(std::string_view path) const {
        return TryFind<T>(path);
    }

    template <auto Event, class F>
    ListenerID Listen(F handler) {
        return AddListener<Event>(Receiver(handler), std::move(handler));
    }

    template <auto Event, class Method>
    void StopListening(Method method) {
        RemoveListener<Event>(Receiver(method), method);
    }

    template <class F, class... Arguments>
    TimerHandle After(u32 milliseconds, F function, Arguments... arguments) {
        return Repeat(milliseconds, 1, std::move(function), std::move(arguments)...);
    }

    template <class F, class... Arguments>
    TimerHandle Every(u32 milliseconds, F function, Arguments... arguments) {
        return Repeat(milliseconds, kForever, std::move(function), std::move(arguments)...);
    }

    template <class F, class... Arguments>
    TimerHandle Repeat(u32 milliseconds, u32 times, F function, Arguments... arguments) {
        return TimerManager::Inst().AddListener(
            Callback(Receiver(function), std::move(function), std::move(arguments)...), milliseconds, times);
    }

    template <class F, class... Arguments>
    void NextFrame(F function, Arguments... arguments) {
        OmbrixLateCall::Call(Receiver(function), std::move(function), std::move(arguments)...);
    }

private:
    // This component as the object of one of its methods, or as the owner of a lambda.
    template <class Signature, class Self>
    Self* Receiver(Signature Self::*) {
        return static_cast<Self*>(this);
    }
    template <class F>
    Owner Receiver(const F&) {
        return this;
    }
};

}  // namespace ombrix
