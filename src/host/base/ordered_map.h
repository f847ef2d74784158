#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ombrix {

/// A hash map that is walked in insertion order. Entries never move, and erasing one disturbs no other.
template <class Key, class T>
class OrderedMap {
public:
    using value_type = std::pair<const Key, T>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { InsertAll(entries); }
    OrderedMap(const OrderedMap& other) { InsertAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    iterator find(const Key& key) {
        const auto found = _index.find(key);
        return found != _index.end() ? found->second : end();
    }
    const_iterator find(const Key& key) const {
        const auto found = _index.find(key);
        return found != _index.end() ? const_iterator(found->second) : end();
    }

    /// The value under a key, or null.
    T* Find(const Key& key) { return ValueOf(find(key), end()); }
    const T* Find(const Key& key) const { return ValueOf(find(key), end()); }

    /// A copy of the value under a key, or the fallback.
    T Get(const Key& key, T fallback = T{}) const {
        const T* value = Find(key);
        return value ? *value : fallback;
    }

    /// A copy of the values, safe to walk while the map changes.
    std::vector<T> Values() const {
        std::vector<T> values;
        values.reserve(size());
        for (const auto& entry : _entries) values.push_back(entry.second);
        return values;
    }

    /// Adds an entry at the end unless the key is present.
    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
        if (const auto found = find(key); found != end()) return {found, false};
        const auto entry = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        _index.emplace(key, entry);
        return {entry, true};
    }

    /// A key that is present keeps its place.
    T& operator[](const Key& key) { return try_emplace(key).first->second; }
    T& at(const Key& key) { return _index.at(key)->second; }
    const T& at(const Key& key) const { return _index.at(key)->second; }

    iterator erase(const_iterator entry) {
        _index.erase(entry->first);
        return _entries.erase(entry);
    }
    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return false;
        erase(found);
        return true;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

private:
    static auto* ValueOf(auto entry, auto last) { return entry != last ? &entry->second : nullptr; }

    void InsertAll(const auto& entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }

    std::list<value_type> _entries;
    std::unordered_map<Key, iterator> _index;
};

}  // namespace ombrix
