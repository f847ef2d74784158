#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/types.h"

namespace ombrix {

/// The one binary buffer: growable, little-endian, with a cursor and a sticky error flag. A read past the valid bytes
/// sets the flag and yields zero or empty, so a reader decodes a whole record and checks `hasError` once.
/// Not locked: buffers are handed between threads whole.
class ByteArray {
public:
    static constexpr i32 INIT_CAPACITY = 32;
    static constexpr i32 INC_CAPACITY_FACTOR = 2;
    /// A stream that inflates to more than this fails like a damaged one.
    static constexpr i32 kMaxInflatedSize = 256 << 20;
    static constexpr u32 kMaxCompactSize = (1u << 30) - 1;

    ByteArray();
    explicit ByteArray(i32 capacity);
    /// Takes `bytes` as the store. The first `len` are valid; all of them when `len` < 1.
    explicit ByteArray(std::vector<u8> bytes, i32 len = 0);
    /// Copies `len` bytes. Throws when `bytes` is null.
    ByteArray(const u8* bytes, i32 len);

    ByteArray(const ByteArray&) = default;
    ByteArray(ByteArray&& other) noexcept;
    ByteArray& operator=(const ByteArray&) = default;
    ByteArray& operator=(ByteArray&& other) noexcept;

    i32 position() const { return _position; }
    i32 length() const { return _length; }
    i32 capacity() const { return static_cast<i32>(_buffer.size()); }
    i32 bytesAvailable() const { return _length - _position; }
    bool hasError() const { return _error; }
    /// The whole store, `capacity` bytes; a write may move it.
    u8* buffer() { return _buffer.data(); }
    const u8* buffer() const { return _buffer.data(); }
    /// The valid bytes, and those of them from the cursor on.
    std::span<const u8> bytes() const { return {_buffer.data(), static_cast<size_t>(_length)}; }
    std::span<const u8> unreadBytes() const { return bytes().subspan(static_cast<size_t>(_position)); }

    /// Clamped into 0..length.
    void SetPosition(i32 position);
    /// Clamped into 0..capacity; the store keeps its contents, so a length can be lowered and restored.
    void SetLength(i32 length);
    void SetHasError(bool hasError) { _error = hasError; }

    /// Both set the error flag when they answer false.
    bool CanRead(i32 size);
    bool CanRead(i32 pos, i32 size);

    i8 ReadInt8();
    u8 ReadUInt8();
    bool ReadBool();
    i16 ReadInt16();
    u16 ReadUInt16();
    i32 ReadInt32();
    u32 ReadUInt32();
    i64 ReadInt64();
    u64 ReadUInt64();
    float ReadFloat();
    double ReadDouble();
    Vec2 ReadVector2();
    Vec3 ReadVector3();

    void WriteInt8(i8 value);
    void WriteUInt8(u8 value);
    void WriteBool(bool value);
    void WriteInt16(i16 value);
    void WriteUInt16(u16 value);
    void WriteInt32(i32 value);
    void WriteUInt32(u32 value);
    void WriteInt64(i64 value);
    void WriteUInt64(u64 value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteVector2(Vec2 value);
    void WriteVector3(Vec3 value);

    /// A compact length: the low two bits of its first byte give its width. Writing throws above `kMaxCompactSize`.
    u32 ReadSize();
    void WriteSize(u32 size);

    /// UTF-8 behind a compact length. Reading drops trailing NULs and turns malformed sequences into U+FFFD.
    std::string ReadString();
    void WriteString(std::string_view value);
    /// UTF-8 cut or padded with zeros to exactly `size` bytes.
    std::string ReadString(i32 size);
    void WriteString(std::string_view value, i32 size);

    /// A blob: opaque bytes behind a compact length.
    void ReadStream(ByteArray& bytes);
    void WriteStream(const ByteArray& bytes);

    /// Copy from the cursor to `offset` of the target; `size` < 1 takes all that is left.
    /// A `ByteArray` target grows and keeps its own cursor; any other must have room.
    void ReadBytes(std::span<u8> bytes, i32 offset = 0, i32 size = 0);
    void ReadBytes(ByteArray& bytes, i32 offset = 0, i32 size = 0);
    /// Copy from `offset` of the source to the cursor; `size` < 1 takes the rest of the source.
    void WriteBytes(std::span<const u8> bytes, i32 offset = 0, i32 size = 0);
    void WriteBytes(const ByteArray& bytes, i32 offset = 0, i32 size = 0);
    /// Copies within the valid bytes and leaves the cursor behind the copy.
    void MoveBytes(i32 dstOffset, i32 srcOffset, i32 size);

    /// Replace the contents by the zlib form, or the inflated form, of the bytes from `offset` on.
    bool Compress(i32 offset = 0);
    bool UnCompress(i32 offset = 0);
    /// The inflated form of `size` bytes at `offset`. When they do not inflate, `TryUnCompressBytes` answers false
    /// and `UnCompressBytes` answers these same contents.
    bool TryUnCompressBytes(i32 offset, i32 size, ByteArray& inflated) const;
    ByteArray UnCompressBytes(i32 offset, i32 size) const;

    /// Shrinks the store to the valid bytes and rewinds the cursor.
    void Trim();

    // A value that reads and writes itself, such as a span number, is handed the buffer.
    template <class T>
    requires requires(T& value, ByteArray& bytes) { value.Read(bytes); }
    void Read(T& value) { value.Read(*this); }
    template <class T>
    requires requires(const T& value, ByteArray& bytes) { value.Write(bytes); }
    void Write(const T& value) { value.Write(*this); }

    /// Both cover the whole store, not only the valid bytes.
    std::string ToMD5() const;
    std::string ToBase64() const;
    std::string Dump(i32 offset = 0, i32 size = 0) const;
    std::string ToString() const;

private:
    template <class T>
    T ReadFixed();
    /// Consumes `size` bytes, or flags the error and gives none.
    std::span<const u8> Take(i32 size);
    /// Makes room for `size` bytes at the cursor and moves past them.
    u8* Claim(size_t size);
    void Put(const void* source, size_t size);

    std::vector<u8> _buffer;
    i32 _position = 0;
    i32 _length = 0;
    bool _error = false;
};

}  // namespace ombrix
