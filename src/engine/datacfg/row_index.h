#pragma once

#include <bit>
#include <concepts>
#include <stdexcept>
#include <string>

#include "engine/core/byte_array.h"
#include "engine/core/fields.h"

namespace ombrix {

/// One entry of the index at the head of a table: a kind byte that tells the key's type, the key, and the row's offset.
template <class K>
struct RowIndex {
    K keyValue{};
    u32 offset = 0;  // from the start of the row area

    /// Throws when the entry's key is not a K.
    void Read(ByteArray& bytes) {
        if (!IsKindOfKey(bytes.ReadUInt8())) {
            throw std::runtime_error("row index key is of the wrong type.");
        }
        ReadFields(bytes, *this);
    }

    void Write(ByteArray& bytes) const {
        bytes.WriteUInt8(kTextKey ? kFirstTextKind : sizeof(K));
        WriteFields(bytes, *this);
    }

    void Fields(auto& io) { io(keyValue, offset); }

private:
    static constexpr bool kTextKey = std::same_as<K, std::string>;
    static constexpr u8 kFirstTextKind = 9;

    /// A number's kind is its width in bytes, which a reader rounds up to a type; kind 0 is 16 bits wide.
    static constexpr bool IsKindOfKey(u8 kind) {
        if constexpr (kTextKey) {
            return kind >= kFirstTextKind;
        } else {
            return kind < kFirstTextKind && std::bit_ceil(kind == 0 ? 2u : kind) == sizeof(K);
        }
    }
};

}  // namespace ombrix
