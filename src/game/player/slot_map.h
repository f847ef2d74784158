#pragma once

#include <deque>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ombrix {

/// A hash map whose entries sit in slots and are walked in slot order, like the cells of a bag: a new entry takes the
/// slot that was freed last, or else a new one at the end. Entries never move.
template <class Key, class T>
class SlotMap {
public:
    using value_type = std::pair<Key, T>;

private:
    using Slots = std::deque<std::optional<value_type>>;

public:
    /// Stays usable while entries come and go.
    class Iterator {
    public:
        using value_type = SlotMap::value_type;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const Slots& slots) : _slots(&slots) { SkipFreeSlots(); }

        const value_type& operator*() const { return *(*_slots)[_slot]; }
        const value_type* operator->() const { return &**this; }
        Iterator& operator++() {
            ++_slot;
            SkipFreeSlots();
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator&) const = default;
        bool operator==(std::default_sentinel_t) const { return _slot >= _slots->size(); }

    private:
        void SkipFreeSlots() {
            while (_slot < _slots->size() && !(*_slots)[_slot]) ++_slot;
        }

        const Slots* _slots = nullptr;
        size_t _slot = 0;
    };

    Iterator begin() const { return Iterator(_slots); }
    std::default_sentinel_t end() const { return {}; }
    size_t size() const { return _index.size(); }
    bool empty() const { return _index.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    /// The value under a key, or null.
    const T* Find(const Key& key) const {
        const auto found = _index.find(key);
        return found != _index.end() ? &_slots[found->second]->second : nullptr;
    }

    /// A copy of the value under a key, or an empty value.
    T Get(const Key& key) const {
        const T* value = Find(key);
        return value ? *value : T{};
    }

    std::vector<T> Values() const {
        std::vector<T> values;
        values.reserve(size());
        for (const auto& entry : *this) values.push_back(entry.second);
        return values;
    }

    /// A key that is present keeps its slot.
    T& operator[](const Key& key) {
        const auto [found, isNew] = _index.try_emplace(key);
        if (isNew) {
            found->second = TakeSlot();
            _slots[found->second].emplace(key, T{});
        }
        return _slots[found->second]->second;
    }

    bool erase(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        const size_t slot = found->second;
        _index.erase(found);
        _slots[slot].reset();
        _freeSlots.push_back(slot);
        return true;
    }

    void clear() { *this = {}; }

    /// Closes the gaps and keeps the order, so that the next entry goes to the end. This alone moves entries.
    void Compact() {
        SlotMap compact;
        for (const auto& [key, value] : *this) compact[key] = value;
        *this = std::move(compact);
    }

private:
    size_t TakeSlot() {
        if (_freeSlots.empty()) {
            _slots.emplace_back();
            return _slots.size() - 1;
        }
        const size_t slot = _freeSlots.back();
        _freeSlots.pop_back();
        return slot;
    }

    Slots _slots;
    std::vector<size_t> _freeSlots;
    std::unordered_map<Key, size_t> _index;
};

}  // namespace ombrix
