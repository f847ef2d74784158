#pragma once

#include <map>
#include <memory>
#include <queue>
#include <ranges>
#include <stack>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/fields.h"
#include "engine/core/singleton.h"

namespace ombrix {

/// 32 bit flags, stored as one signed integer whatever size the record claims for them.
struct FlagWord {
    i32 bits = 0;
};

class NotSupportedError : public std::logic_error {
public:
    NotSupportedError(const std::type_info& type, std::string_view reason);
};

namespace serial {

template <class T>
concept Refused = std::same_as<T, char> || std::same_as<T, char16_t>;

template <class T>
concept Number = std::is_arithmetic_v<T> && !Refused<T>;

/// Stored back to back in an array, behind one size for them all.
template <class T>
concept Packed = (Number<T> && !std::same_as<T, bool>) || std::same_as<T, FlagWord>;

template <class T>
concept Span = requires(T span) {
    span.value + span.maxValue;
};

template <class T>
concept Record = HasFields<T> && !Span<T>;

template <class T>
concept Collection = std::ranges::sized_range<T>;

template <class T>
concept Keyed = Collection<T> && requires {
    typename T::value_type::second_type;
};

}  // namespace serial

/// Writes an object graph as one length-prefixed record of counted member lists, and reads it back into existing
/// objects. Reading tolerates members added at the end of a class and numbers whose width changed.
///
/// A class describes itself by a field list of its own members. It names its parent with `using BaseType = ...`, and
/// a plain value type says `static constexpr bool kIsStructure = true`. What may be absent is a `shared_ptr`.
class OmbrixSerializer : public OmbrixSingleton<OmbrixSerializer> {
public:
    template <class T>
    ByteArray& Serialize(const T& object, ByteArray& bytes) const {
        const i32 start = bytes.position();
        bytes.WriteUInt32(0);
        Write(bytes, object);
        FinishRecord(bytes, start);
        return bytes;
    }

    template <class T>
    ByteArray Serialize(const T& object) const {
        ByteArray bytes;
        return std::move(Serialize(object, bytes));
    }

    /// True when the record was read without error and exactly to its end, where the cursor is left either way.
    template <class T>
    bool Deserialize(T& object, ByteArray& bytes) const {
        const i64 start = bytes.position();
        const i64 end = start + bytes.ReadInt32();
        // Only objects are filled in place; a root text or number is read and dropped.
        if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
            T copy = object;
            Read(bytes, copy);
        } else {
            Read(bytes, object);
        }
        return LeaveRecord(bytes, end);
    }

    /// True when the size written is not 0; one too large for the compact form is written as 0.
    static bool WriteSize(ByteArray& bytes, u64 size);
    /// 0, and no error, when no byte is left.
    static u32 ReadSize(ByteArray& bytes);

    template <class T>
    static T CreateObject() {
        if constexpr (requires { typename T::weak_type; }) {
            return std::make_shared<typename T::element_type>();
        } else {
            return T{};
        }
    }

    static void Write(ByteArray& bytes, FlagWord flags) { Write(bytes, flags.bits); }
    static void Write(ByteArray& bytes, const std::string& text);
    static void Write(ByteArray& bytes, const ByteArray& buffer);
    static void Write(ByteArray& bytes, const std::vector<bool>& bits);

    template <class T>
    static void Write(ByteArray& bytes, const T& value) {
        if constexpr (serial::Number<T> || std::is_enum_v<T>) {
            WriteSize(bytes, sizeof(T));
            WriteFields(bytes, value);
        } else if constexpr (serial::Span<T>) {
            WriteSize(bytes, 2 * sizeof(value.value));
            FieldWriter{bytes}(value.value, value.maxValue);
        } else if constexpr (serial::Record<T>) {
            ForEachLevel(const_cast<T&>(value), [&](const std::type_info&, auto&... members) {
                WriteSize(bytes, sizeof...(members));
                (Write(bytes, members), ...);
            });
        } else if constexpr (serial::Collection<T>) {
            WriteItems(bytes, value);
        } else {
            RefuseType(typeid(T));
        }
    }

    template <class T>
    static void Write(ByteArray& bytes, const std::shared_ptr<T>& object) {
        Write(bytes, Present(object));
    }

    template <class T, size_t N>
    static void Write(ByteArray& bytes, const std::array<T, N>& elements) {
        if (N == 0) RefuseArray(typeid(elements));
        WriteSize(bytes, N);
        if constexpr (serial::Packed<T>) WriteSize(bytes, N * sizeof(T));
        for (const T& element : elements) {
            if constexpr (serial::Packed<T>) {
                bytes.WriteBytes(std::span(reinterpret_cast<const u8*>(&element), sizeof(T)));
            } else {
                Write(bytes, element);
            }
        }
    }

    template <class T>
    static void Write(ByteArray& bytes, std::queue<T> queue) {
        std::vector<T> items;
        for (; !queue.empty(); queue.pop()) items.push_back(queue.front());
        WriteItems(bytes, items);
    }

    /// Top first.
    template <class T>
    static void Write(ByteArray& bytes, std::stack<T> stack) {
        std::vector<T> items;
        for (; !stack.empty(); stack.pop()) items.push_back(stack.top());
        WriteItems(bytes, items);
    }

    static void Read(ByteArray& bytes, FlagWord& flags) { ReadPacked(bytes, flags, ReadSize(bytes)); }
    static void Read(ByteArray& bytes, std::string& text);
    static void Read(ByteArray& bytes, ByteArray& buffer);
    static void Read(ByteArray& bytes, std::vector<bool>& bits);

    template <class T>
    static void Read(ByteArray& bytes, T& value) {
        if constexpr (serial::Number<T>) {
            ReadPacked(bytes, value, ReadSize(bytes));
        } else if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::underlying_type_t<T>>(value);
            Read(bytes, number);
            value = static_cast<T>(number);
        } else if constexpr (serial::Span<T>) {
            ReadSize(bytes);
            FieldReader{bytes}(value.value, value.maxValue);
        } else if constexpr (serial::Record<T>) {
            ForEachLevel(value, [&](const std::type_info& level, auto&... members) {
                [[maybe_unused]] i64 left = ReadMemberCount(bytes, level, sizeof...(members));
                ((left-- > 0 ? Read(bytes, members) : void()), ...);
            });
        } else if constexpr (serial::Keyed<T>) {
            using Entry = typename T::value_type;
            for (u32 left = ReadCount(bytes); left > 0; --left) {
                const auto key = ReadNew<std::remove_const_t<typename Entry::first_type>>(bytes);
                value[key] = ReadNew<typename Entry::second_type>(bytes);
            }
        } else if constexpr (serial::Collection<T>) {
            for (u32 left = ReadCount(bytes); left > 0; --left) {
                value.insert(value.end(), ReadNew<typename T::value_type>(bytes));
            }
        } else {
            RefuseType(typeid(T));
        }
    }

    template <class T>
    static void Read(ByteArray& bytes, std::shared_ptr<T>& object) {
        Read(bytes, Present(object));
    }

    /// Stored elements beyond the array's end are dropped; elements beyond the stored ones keep their values.
    template <class T, size_t N>
    static void Read(ByteArray& bytes, std::array<T, N>& elements) {
        if (N == 0 || !IsPresent(elements[0])) RefuseArray(typeid(elements));
        const u32 count = ReadCount(bytes);
        const u32 width = serial::Packed<T> ? ReadSize(bytes) / std::max(count, 1u) : 0;
        T surplus = CreateObject<T>();
        for (u32 i = 0; i < count; ++i) {
            if constexpr (serial::Packed<T>) {
                ReadPacked(bytes, i < N ? elements[i] : surplus, width);
            } else {
                Read(bytes, i < N ? elements[i] : surplus);
            }
        }
    }

    template <class T>
    static void Read(ByteArray& bytes, std::queue<T>& queue) {
        for (T& item : ReadNew<std::vector<T>>(bytes)) queue.push(std::move(item));
    }

    /// The stored top ends on top again.
    template <class T>
    static void Read(ByteArray& bytes, std::stack<T>& stack) {
        for (auto items = ReadNew<std::vector<T>>(bytes); !items.empty(); items.pop_back()) stack.push(items.back());
    }

private:
    static void FinishRecord(ByteArray& bytes, i32 start);
    static bool LeaveRecord(ByteArray& bytes, i64 end);
    /// An item count; 0, with the error flag set, when fewer bytes than items are left.
    static u32 ReadCount(ByteArray& bytes);
    static u32 ReadMemberCount(ByteArray& bytes, const std::type_info& level, size_t declared);
    static void SkipTo(ByteArray& bytes, i64 position);
    [[noreturn]] static void RefuseType(const std::type_info& type);
    [[noreturn]] static void RefuseArray(const std::type_info& type);

    /// Calls `visit(type, members...)` for each level of a record, from its most basic class down.
    template <class T>
    static void ForEachLevel(T& record, const auto& visit) {
        if constexpr (requires { typename T::BaseType; }) {
            ForEachLevel<typename T::BaseType>(record, visit);
        } else if constexpr (requires { T::kIsStructure; }) {
            visit(typeid(T));  // the root of all structures, which has no members
        }
        auto io = [&](auto&... members) { visit(typeid(T), members...); };
        record.Fields(io);
    }

    static bool IsPresent(const auto&) { return true; }
    template <class T>
    static bool IsPresent(const std::shared_ptr<T>& object) {
        return object != nullptr;
    }
    template <class Key, class T>
    static bool IsPresent(const std::pair<Key, T>& entry) {
        return IsPresent(entry.first) && IsPresent(entry.second);
    }

    template <class T>
    static T& Present(const std::shared_ptr<T>& object) {
        if (!object) RefuseType(typeid(T));
        return *object;
    }

    /// Absent items are neither stored nor counted, so that the record can be read back.
    template <class T>
    static void WriteItems(ByteArray& bytes, const T& items) {
        WriteSize(bytes, std::ranges::count_if(items, [](const auto& item) { return IsPresent(item); }));
        for (const auto& item : items) {
            if (!IsPresent(item)) continue;
            if constexpr (serial::Keyed<T>) {
                Write(bytes, item.first);
                Write(bytes, item.second);
            } else {
                Write(bytes, item);
            }
        }
    }

    template <class T>
    static T ReadNew(ByteArray& bytes) {
        T item = CreateObject<T>();
        Read(bytes, item);
        return item;
    }

    /// Reads a number that was stored `size` bytes wide, which need not be its width today.
    template <class T>
    static void ReadPacked(ByteArray& bytes, T& value, u32 size) {
        const i64 end = i64{bytes.position()} + size;
        if constexpr (std::same_as<T, FlagWord>) {
            value.bits = bytes.ReadInt32();
        } else if constexpr (std::same_as<T, bool>) {
            value = bytes.ReadBool();
        } else {
            constexpr bool kSigned = std::signed_integral<T>;
            const size_t width = std::min<size_t>(size, sizeof(T));
            if (width == sizeof(T)) {
                ReadFields(bytes, value);
            } else if (width == 1) {
                ReadFields(bytes, As<std::conditional_t<kSigned, i8, u8>>(value));
            } else if (width == 2) {
                ReadFields(bytes, As<std::conditional_t<kSigned, i16, u16>>(value));
            } else if (width == 4) {
                using Narrow = std::conditional_t<kSigned, i32, u32>;
                value = std::is_floating_point_v<T> ? T(bytes.ReadFloat()) : T(Narrow(bytes.ReadUInt32()));
            }
        }
        SkipTo(bytes, end);
    }
};

namespace OmbrixExtension {

ByteArray Serialize(const auto& object) {
    return OmbrixSerializer::Inst().Serialize(object);
}

ByteArray& Serialize(const auto& object, ByteArray& bytes) {
    return OmbrixSerializer::Inst().Serialize(object, bytes);
}

bool Deserialize(auto& object, ByteArray& bytes) {
    return OmbrixSerializer::Inst().Deserialize(object, bytes);
}

}  // namespace OmbrixExtension
}  // namespace ombrix
