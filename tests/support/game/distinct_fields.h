#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/fields.h"

namespace ombrix {

/// Gives every field of a record, and of the records within it, a value that no other field has: numbers count up
/// from `first`, texts are "text" and their number, a list holds one entry, a flag is set. A field that is read into
/// the wrong place then shows where it went.
class DistinctFields {
public:
    explicit DistinctFields(u32 first = 11) : _next(first) {}

    void operator()(auto&&... fields) { (Fill(fields), ...); }

    template <HasFields T>
    T Make() {
        T record{};
        Fill(record);
        return record;
    }

private:
    void Fill(bool& value) { value = true; }
    void Fill(std::string& value) { value = "text" + std::to_string(_next++); }

    template <class T>
    requires std::is_arithmetic_v<T>
    void Fill(T& value) { value = static_cast<T>(_next++); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Fill(Enum& value) { value = static_cast<Enum>(_next++); }

    template <HasFields T>
    void Fill(T& record) { record.Fields(*this); }

    template <class Stored, class T>
    void Fill(StoredAs<Stored, T> field) { Fill(field.value); }

    template <class Count, class T>
    void Fill(CountedList<Count, T> field) { Fill(field.list.emplace_back()); }

    template <class T>
    void Fill(SizedList<T> field) {
        for (T& entry : field.list) Fill(entry);
    }

    template <class T>
    void Fill(OpenList<T> field) { Fill(field.list.emplace_back()); }

    template <class T, size_t N>
    void Fill(std::array<T, N>& entries) {
        for (T& entry : entries) Fill(entry);
    }

    void Fill(FixedText field) { Fill(field.text); }
    void Fill(Vec2& value) {
        value = Vec2(static_cast<float>(_next), static_cast<float>(_next + 1));
        _next += 2;
    }
    void Fill(Vec3& value) {
        value = Vec3(static_cast<float>(_next), static_cast<float>(_next + 1), static_cast<float>(_next + 2));
        _next += 3;
    }
    void Fill(ByteArray&) {}  // a blob is no field that a window shows
    void Fill(BlobOrRest) {}

    u32 _next;
};

}  // namespace ombrix
