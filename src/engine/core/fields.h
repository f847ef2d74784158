#pragma once

// Field lists. A record names its fields once, in stored order, and that list drives reading, writing and whatever
// else walks a record:
//
//     struct StAssistSkillsData {
//         u16 monsterID = 0;
//         std::vector<u16> skillList;
//
//         void Fields(auto& io) { io(monsterID, Counted<u8>(skillList)); }
//     };
//
// A field is a number, bool, enumeration (stored as its underlying type), `std::string`, `Vec2`, `Vec3`, `ByteArray`
// (a blob), `std::array`, another record, or one of the wrappers below. `io` may be called several times, so a
// conditional field is a plain `if` on an earlier one. Nothing is instantiated until a record is read or written.

#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/byte_array.h"

/// A field list that also knows its fields' names, for `FieldNames` and `ForEachField`.
#define OMBRIX_FIELDS(...)                                       \
    static constexpr std::string_view kFieldList = #__VA_ARGS__; \
    void Fields(auto& io) {                                      \
        io(__VA_ARGS__);                                         \
    }

namespace ombrix {

class FieldReader;

template <class T>
concept HasFields = requires(T& record, FieldReader& io) {
    record.Fields(io);
};

template <class Count, class T>
struct CountedList {
    std::vector<T>& list;
};

template <class T>
struct SizedList {
    std::vector<T>& list;
    size_t count;
};

template <class T>
struct OpenList {
    std::vector<T>& list;
};

template <class Stored, class T>
struct StoredAs {
    T& value;
};

/// A text cut or padded to `width` bytes, with no length before it.
struct FixedText {
    std::string& text;
    i32 width;
};

/// A blob whose length 0 stands for everything that is left.
struct BlobOrRest {
    ByteArray& blob;
};

/// A list behind its count. A longer list is cut to the low bits of its size, so the bytes stay well formed.
template <std::unsigned_integral Count, class T>
CountedList<Count, T> Counted(std::vector<T>& list) {
    return {list};
}

/// An enumeration or number that is stored as another integer type than its own.
template <std::integral Stored, class T>
StoredAs<Stored, T> As(T& value) {
    return {value};
}

/// A list whose count was stored earlier. When writing, `count` is at most the list's size.
template <class T>
SizedList<T> Sized(std::vector<T>& list, size_t count) {
    return {list, count};
}

/// Entries back to back to the end of the bytes. An entry that is cut short is left out.
template <class T>
OpenList<T> ToEnd(std::vector<T>& list) {
    return {list};
}

/// Fills fields from a buffer. Short bytes do not stop it: they leave zeros and the buffer's error flag.
class FieldReader {
public:
    explicit FieldReader(ByteArray& bytes) : _bytes(bytes) {}

    void operator()(auto&&... fields) { (Read(fields), ...); }

private:
    void Read(bool& value) { value = _bytes.ReadBool(); }
    void Read(i8& value) { value = _bytes.ReadInt8(); }
    void Read(u8& value) { value = _bytes.ReadUInt8(); }
    void Read(i16& value) { value = _bytes.ReadInt16(); }
    void Read(u16& value) { value = _bytes.ReadUInt16(); }
    void Read(i32& value) { value = _bytes.ReadInt32(); }
    void Read(u32& value) { value = _bytes.ReadUInt32(); }
    void Read(i64& value) { value = _bytes.ReadInt64(); }
    void Read(u64& value) { value = _bytes.ReadUInt64(); }
    void Read(float& value) { value = _bytes.ReadFloat(); }
    void Read(double& value) { value = _bytes.ReadDouble(); }
    void Read(Vec2& value) { value = _bytes.ReadVector2(); }
    void Read(Vec3& value) { value = _bytes.ReadVector3(); }
    void Read(std::string& value);
    void Read(ByteArray& blob);
    void Read(FixedText field);
    void Read(BlobOrRest field);

    template <HasFields T>
    void Read(T& record) {
        record.Fields(*this);
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(Enum& value) { Read(As<std::underlying_type_t<Enum>>(value)); }

    template <class Stored, class T>
    void Read(StoredAs<Stored, T> field) {
        Stored number;
        Read(number);
        field.value = static_cast<T>(number);
    }

    template <class T, size_t N>
    void Read(std::array<T, N>& entries) {
        for (T& entry : entries) {
            Read(entry);
        }
    }

    template <class Count, class T>
    void Read(CountedList<Count, T> field) {
        Count count;
        Read(count);
        Read(Sized(field.list, count));
    }

    template <class T>
    void Read(SizedList<T> field) {
        field.list = std::vector<T>(field.count);
        for (T& entry : field.list) {
            Read(entry);
        }
    }

    template <class T>
    void Read(OpenList<T> field) {
        field.list.clear();
        while (_bytes.bytesAvailable() > 0) {
            Read(field.list.emplace_back());
            if (_bytes.hasError()) {
                field.list.pop_back();
                return;
            }
        }
    }

    ByteArray& _bytes;
};

/// Appends fields to a buffer.
class FieldWriter {
public:
    explicit FieldWriter(ByteArray& bytes) : _bytes(bytes) {}

    void operator()(const auto&... fields) { (Write(fields), ...); }

private:
    void Write(bool value) { _bytes.WriteBool(value); }
    void Write(i8 value) { _bytes.WriteInt8(value); }
    void Write(u8 value) { _bytes.WriteUInt8(value); }
    void Write(i16 value) { _bytes.WriteInt16(value); }
    void Write(u16 value) { _bytes.WriteUInt16(value); }
    void Write(i32 value) { _bytes.WriteInt32(value); }
    void Write(u32 value) { _bytes.WriteUInt32(value); }
    void Write(i64 value) { _bytes.WriteInt64(value); }
    void Write(u64 value) { _bytes.WriteUInt64(value); }
    void Write(float value) { _bytes.WriteFloat(value); }
    void Write(double value) { _bytes.WriteDouble(value); }
    void Write(Vec2 value) { _bytes.WriteVector2(value); }
    void Write(Vec3 value) { _bytes.WriteVector3(value); }
    void Write(const std::string& value) { _bytes.WriteString(value); }
    void Write(const ByteArray& blob) { _bytes.WriteStream(blob); }
    void Write(FixedText field) { _bytes.WriteString(field.text, field.width); }
    void Write(BlobOrRest field) { _bytes.WriteStream(field.blob); }

    template <HasFields T>
    void Write(const T& record) {
        // One list serves both directions, so it is not const; a writer changes nothing.
        const_cast<T&>(record).Fields(*this);
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Write(Enum value) { Write(static_cast<std::underlying_type_t<Enum>>(value)); }

    template <class Stored, class T>
    void Write(StoredAs<Stored, T> field) {
        Write(static_cast<Stored>(field.value));
    }

    template <class T, size_t N>
    void Write(const std::array<T, N>& entries) {
        for (const T& entry : entries) {
            Write(entry);
        }
    }

    template <class Count, class T>
    void Write(CountedList<Count, T> field) {
        const auto count = static_cast<Count>(field.list.size());
        Write(count);
        Write(Sized(field.list, count));
    }

    template <class T>
    void Write(SizedList<T> field) {
        for (size_t i = 0; i < field.count; ++i) {
            Write(field.list.at(i));
        }
    }

    template <class T>
    void Write(OpenList<T> field) {
        Write(Sized(field.list, field.list.size()));
    }

    ByteArray& _bytes;
};

/// Reads a record, or any other field, at the cursor. False when the buffer has its error flag set afterwards.
bool ReadFields(ByteArray& bytes, auto&& fields) {
    FieldReader{bytes}(fields);
    return !bytes.hasError();
}

void WriteFields(ByteArray& bytes, const auto& fields) {
    FieldWriter{bytes}(fields);
}

/// A compressed block: the zlib form of a record, or of any other field.
ByteArray CompressFields(const auto& fields) {
    ByteArray block;
    WriteFields(block, fields);
    block.Compress();
    return block;
}

/// False when the block does not inflate or its contents end early.
bool UnCompressFields(ByteArray block, auto&& fields) {
    return block.UnCompress() && ReadFields(block, fields);
}

/// The names in the text of a field list: "id, Counted<u8>(skills)" gives "id" and "skills".
std::vector<std::string_view> SplitFieldNames(std::string_view fieldList);

/// The names of a record's fields, in order; none unless its list is an `OMBRIX_FIELDS`.
template <class T>
const std::vector<std::string_view>& FieldNames() {
    static const auto names = [] {
        if constexpr (requires { T::kFieldList; }) {
            return SplitFieldNames(T::kFieldList);
        } else {
            return std::vector<std::string_view>();
        }
    }();
    return names;
}

/// Calls `visit(name, field)` for each of a record's own fields, in order; the name is empty where the list has none.
template <HasFields T>
void ForEachField(T& record, auto&& visit) {
    const auto& names = FieldNames<T>();
    size_t index = 0;
    const auto nextName = [&] { return index < names.size() ? names[index++] : std::string_view(); };
    auto io = [&](auto&&... fields) { (visit(nextName(), fields), ...); };
    record.Fields(io);
}

}  // namespace ombrix
