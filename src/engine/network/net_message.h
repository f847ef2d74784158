#pragma once

#include <concepts>
#include <utility>

#include "engine/core/fields.h"

namespace ombrix {

/// A message of the game protocol as the transport sees it: a key and a body.
class OmbrixNetMessage {
public:
    virtual ~OmbrixNetMessage() = default;

    /// Main protocol << 8 | sub protocol.
    virtual u16 key() const = 0;
    virtual void Read(ByteArray&) {}
    virtual void Write(ByteArray&) const {}
};

/// What the message catalogue declares: a plain record with a key, and a field list unless its body is empty.
template <class T>
concept MessageRecord = !std::derived_from<T, OmbrixNetMessage> && requires {
    { T::kKey } -> std::convertible_to<u16>;
};

/// A catalogue record as an `OmbrixNetMessage`. The records stay aggregates, so they can be written with designated
/// initialisers, and only the code that puts one on the wire or takes it off pays for compiling its codec.
template <MessageRecord T>
class NetMessage final : public OmbrixNetMessage, public T {
public:
    NetMessage() = default;
    explicit NetMessage(T record) : T(std::move(record)) {}

    u16 key() const override { return T::kKey; }

    void Read(ByteArray& bytes) override {
        if constexpr (!std::is_empty_v<T>) {
            ReadFields(bytes, static_cast<T&>(*this));
        }
    }

    void Write(ByteArray& bytes) const override {
        if constexpr (!std::is_empty_v<T>) {
            WriteFields(bytes, static_cast<const T&>(*this));
        }
    }
};

/// Decodes the body at the cursor.
template <MessageRecord T>
T ReadMessage(ByteArray& body) {
    NetMessage<T> message;
    message.Read(body);
    return message;
}

}  // namespace ombrix
