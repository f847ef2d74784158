#pragma once

#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/base/types.h"

namespace ombrix {

/// Thrown by a decoder whose payload ends early or makes no sense.
class DamagedAsset : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Stored as the bytes it is made of.
template <class T>
concept PlainValue = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T> && !std::is_pointer_v<T>;

// The two archives below write and read asset payloads from one field list. They take numbers, enumerations, vectors,
// colours and other padding-free plain values (in the machine's little-endian form), strings and lists (behind a u32
// count), and records with `void Fields(auto& io) { io(a, b); }`.

class PayloadWriter {
public:
    template <class... Values>
    void operator()(const Values&... values) {
        (Write(values), ...);
    }

    std::vector<u8> Take() { return std::move(_bytes); }

private:
    void Append(const void* data, std::size_t size) {
        const auto* first = static_cast<const u8*>(data);
        _bytes.insert(_bytes.end(), first, first + size);
    }

    void Write(const std::string& text) {
        Write(static_cast<u32>(text.size()));
        Append(text.data(), text.size());
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        Write(static_cast<u32>(list.size()));
        if constexpr (std::is_arithmetic_v<T>) {
            Append(list.data(), list.size() * sizeof(T));
        } else {
            for (const T& item : list) {
                Write(item);
            }
        }
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (requires(T record) { record.Fields(*this); }) {
            const_cast<T&>(value).Fields(*this);  // the list is shared with reading; writing changes nothing
        } else {
            static_assert(PlainValue<T>);
            Append(&value, sizeof value);
        }
    }

    std::vector<u8> _bytes;
};

class PayloadReader {
public:
    explicit PayloadReader(std::span<const u8> payload) : _rest(payload) {}

    template <class... Values>
    void operator()(Values&... values) {
        (Read(values), ...);
    }

    bool atEnd() const { return _rest.empty(); }

private:
    std::span<const u8> Take(std::size_t size) {
        if (size > _rest.size()) {
            throw DamagedAsset("the data ends early");
        }
        const auto taken = _rest.first(size);
        _rest = _rest.subspan(size);
        return taken;
    }

    u32 ReadCount() {
        u32 count = 0;
        Read(count);
        return count;
    }

    void Read(bool& value) { value = Take(1)[0] != 0; }

    void Read(std::string& text) {
        const auto bytes = Take(ReadCount());
        text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    template <class T>
    void Read(std::vector<T>& list) {
        const u32 count = ReadCount();
        list.clear();
        if constexpr (std::is_same_v<T, u8>) {
            const auto bytes = Take(count);
            list.assign(bytes.begin(), bytes.end());
        } else {
            // Grown item by item: a damaged count must not reserve memory.
            for (u32 i = 0; i < count; ++i) {
                Read(list.emplace_back());
            }
        }
    }

    template <class T>
    void Read(T& value) {
        if constexpr (requires { value.Fields(*this); }) {
            value.Fields(*this);
        } else {
            static_assert(PlainValue<T>);
            std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
        }
    }

    std::span<const u8> _rest;
};

template <class T>
std::vector<u8> ToPayload(const T& record) {
    PayloadWriter writer;
    writer(record);
    return writer.Take();
}

template <class T>
T FromPayload(std::span<const u8> payload) {
    T record{};
    PayloadReader reader(payload);
    reader(record);
    if (!reader.atEnd()) {
        throw DamagedAsset("there is data after the end");
    }
    return record;
}

}  // namespace ombrix
