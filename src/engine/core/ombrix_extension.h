#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <span>
#include <string>

#include "host/base/types.h"

/// Short forms on containers and raw bytes. A "default item" is `T{}` or, for a `shared_ptr`, a new object.
namespace ombrix::OmbrixExtension {

/// The order of types with a three-way `CompareTo`, and else that of `<`.
struct NaturalOrder {
    template <class A, class B>
    constexpr bool operator()(const A& left, const B& right) const {
        if constexpr (requires { left.CompareTo(right); }) {
            return left.CompareTo(right) < 0;
        } else {
            return left < right;
        }
    }
};

/// Indexes from `first` up to, not including, `last`.
struct IndexRange {
    i32 first = 0;
    i32 last = 0;

    bool operator==(const IndexRange&) const = default;
};

template <class List, class T, class Compare = NaturalOrder>
i32 LowerBound(const List& list, const T& value, Compare compare = {}) {
    return static_cast<i32>(std::lower_bound(std::begin(list), std::end(list), value, compare) - std::begin(list));
}

template <class List, class T, class Compare = NaturalOrder>
i32 UpperBound(const List& list, const T& value, Compare compare = {}) {
    return static_cast<i32>(std::upper_bound(std::begin(list), std::end(list), value, compare) - std::begin(list));
}

/// Halves the list until it meets an equal element, then searches only the two sides of it. The element is always
/// the first argument of `compare` when it is tested against the value, and the second when the value is tested
/// against it, so an ordering that is not strict gives the same range as a hand-written search would.
template <class List, class T, class Compare = NaturalOrder>
IndexRange EqualRange(const List& list, const T& value, Compare compare = {}) {
    const auto begin = std::begin(list);
    auto first = begin;
    auto count = std::distance(begin, std::end(list));
    while (count > 0) {
        const auto half = count / 2;
        const auto mid = first + half;
        if (compare(*mid, value)) {
            first = mid + 1;
            count -= half + 1;
        } else if (compare(value, *mid)) {
            count = half;
        } else {
            const auto low = std::lower_bound(first, mid, value, compare);
            const auto high = std::upper_bound(mid + 1, first + count, value, compare);
            return {static_cast<i32>(low - begin), static_cast<i32>(high - begin)};
        }
    }
    return {static_cast<i32>(first - begin), static_cast<i32>(first - begin)};
}

template <class T>
concept SharedPointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
T MakeDefault() {
    if constexpr (SharedPointer<T>) {
        return std::make_shared<typename T::element_type>();
    } else {
        return T{};
    }
}

/// The value under the key; a default item is stored first when the key is missing or holds a null pointer.
template <class Map>
typename Map::mapped_type& GetOrAdd(Map& map, const typename Map::key_type& key) {
    auto& value = map[key];
    if constexpr (SharedPointer<typename Map::mapped_type>) {
        if (!value) value = MakeDefault<typename Map::mapped_type>();
    }
    return value;
}

/// Fills an empty slot with a default item and returns it; null when the slot was filled already.
/// Throws `std::out_of_range` for an index outside the array.
template <std::ranges::contiguous_range Array>
requires SharedPointer<typename Array::value_type>
typename Array::value_type GetOrAdd(Array& array, size_t index) {
    auto& slot = array.at(index);
    return slot ? nullptr : slot = MakeDefault<typename Array::value_type>();
}

/// Unless the set holds `item`, adds a default item (not `item`) and returns it; otherwise the empty value.
template <class Set>
requires std::same_as<typename Set::key_type, typename Set::value_type>
typename Set::key_type GetOrAdd(Set& set, const typename Set::key_type& item) {
    if (set.contains(item)) return {};
    return *set.insert(MakeDefault<typename Set::key_type>()).first;
}

/// The first item, or the empty value.
template <std::ranges::input_range Sequence>
std::ranges::range_value_t<Sequence> Begin(Sequence&& sequence) {
    const auto first = std::ranges::begin(sequence);
    if (first == std::ranges::end(sequence)) return {};
    return *first;
}

/// Gives every slot a default item of its own.
template <class Array>
Array& Fill(Array& array) {
    std::ranges::generate(array, MakeDefault<std::ranges::range_value_t<Array>>);
    return array;
}

/// The bytes as UTF-8; what is malformed becomes U+FFFD.
std::string GetString(std::span<const u8> bytes);
std::string ToMD5(std::span<const u8> bytes);
std::string ToBase64(std::span<const u8> bytes);

}  // namespace ombrix::OmbrixExtension
