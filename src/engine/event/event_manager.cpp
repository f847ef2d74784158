/*
 * Keeps one chain of listeners per event key and runs it on a dispatch. A stored chain is never
 * altered: adding and removing copy its listeners, change the copy and let Store put a new chain
 * in place. Raise can therefore go on with its own chain while handlers subscribe or unsubscribe.
 * Listeners whose owner is gone are skipped there and dropped when LiveListeners makes the next
 * copy.
 */
#include "engine/event/event_manager.h"

#include <algorithm>
#include <typeinfo>

namespace ombrix {

void EventManager::RemoveListener(ListenerID id) {
    for (const auto& [key, chain] : _eventDic) {
        const auto hasID = [id](const auto& listener) { return listener->id == id; };
        if (std::ranges::none_of(chain->listeners, hasID)) continue;
        Listeners listeners = chain->listeners;
        std::erase_if(listeners, hasID);
        Store(key, chain->signature, std::move(listeners));
        // Ids are unique, so one match is enough. The return also ends the loop before it touches
        // the chain that Store has just replaced.
        return;
    }
}

int EventManager::listenerCount() const {
    int count = 0;
    for (const auto& [key, chain] : _eventDic) {
        count += static_cast<int>(LiveListeners(key, chain->signature).size());
    }
    return count;
}

ListenerID EventManager::Add(u32 key, Signature signature, Listener listener) {
    // Throws on a clash of signatures before anything has changed. If only dead listeners are
    // left, the key takes the new signature.
    Listeners listeners = LiveListeners(key, signature);
    const ListenerID id = listener.id = ListenerID{++_lastID};
    listeners.push_back(std::make_shared<const Listener>(std::move(listener)));
    Store(key, signature, std::move(listeners));
    return id;
}

void EventManager::Remove(u32 key, Signature signature, const Identity& identity) {
    Listeners listeners = LiveListeners(key, signature);
    const auto latest = std::find_if(listeners.rbegin(), listeners.rend(),
                                     [&](const auto& listener) { return listener->identity == identity; });
    if (latest == listeners.rend()) return;
    // The base of a reverse iterator lies one past its element, so stepping on once first makes it
    // point at the element itself.
    listeners.erase(std::next(latest).base());
    Store(key, signature, std::move(listeners));
}

void EventManager::Raise(u32 key, Signature signature, Values values) {
    const auto entry = _eventDic.find(key);
    if (entry == _eventDic.end()) return;
    // This copy keeps the chain alive if a handler causes it to be replaced.
    const std::shared_ptr<const Chain> chain = entry->second;
    if (chain->signature != signature) {
        // Withholding a payload that the listeners expect is a mistake; offering another is merely not for them.
        if (signature == SignatureOf(Payload<>{}) && !LiveListeners(key, chain->signature).empty()) {
            throw std::bad_cast();
        }
        return;
    }
    for (const auto& listener : chain->listeners) {
        // Asked right before each call, because an earlier handler may have ended this owner.
        if (listener->owner.alive()) listener->handler(values);
    }
}

// The listeners to carry into the next chain. Signatures can only clash when two enumerations share a number.
EventManager::Listeners EventManager::LiveListeners(u32 key, Signature signature) const {
    const auto entry = _eventDic.find(key);
    if (entry == _eventDic.end()) return {};
    Listeners listeners = entry->second->listeners;
    // Dead listeners go first, so that they cannot cause a clash.
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner.alive(); });
    if (!listeners.empty() && entry->second->signature != signature) throw std::bad_cast();
    return listeners;
}

void EventManager::Store(u32 key, Signature signature, Listeners listeners) {
    _eventDic[key] = std::make_shared<const Chain>(Chain{signature, std::move(listeners)});
}

}  // namespace ombrix
