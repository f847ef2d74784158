/*
 * Moves numbers, strings and blobs between a growable store and its callers through one cursor.
 * Cursor reads are bounded by CanRead, which flags a shortage instead of throwing, while writes go
 * through Claim, which grows the store. The code keeps position <= length <= capacity, and the
 * length marks where valid bytes end.
 */
#include "engine/core/byte_array.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/format.h"
#include "host/base/utf8.h"

namespace ombrix {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");
// Vectors are copied whole, so padding inside them would change the binary layout.
static_assert(sizeof(Vec2) == 8 && sizeof(Vec3) == 12);

// Positions and lengths are i32, so the store must not outgrow that type.
constexpr size_t kMaxCapacity = std::numeric_limits<i32>::max();
constexpr u32 kWidthMask = 3;
constexpr int kWidthBits = 2;

// The `size` bytes at `offset`, or all from there on when `size` < 1.
template <class Byte>
std::span<Byte> Slice(std::span<Byte> bytes, i32 offset, i32 size) {
    // A negative offset counts as 0 and one past the end gives an empty span. The inner max comes
    // first, because a negative value cast to size_t would become huge.
    bytes = bytes.subspan(std::min<size_t>(std::max(offset, 0), bytes.size()));
    if (size < 1) return bytes;
    if (static_cast<size_t>(size) > bytes.size()) throw std::out_of_range("ByteArray: Range is outside the array.");
    return bytes.first(size);
}

}  // namespace

ByteArray::ByteArray() : ByteArray(INIT_CAPACITY) {}

// The capacity is only zeroed room; the length stays 0 until something is written.
ByteArray::ByteArray(i32 capacity) : _buffer(std::max(capacity, 0)) {}

ByteArray::ByteArray(std::vector<u8> bytes, i32 len) : _buffer(std::move(bytes)) {
    SetLength(len < 1 ? capacity() : len);
}

ByteArray::ByteArray(const u8* bytes, i32 len) {
    if (!bytes) throw std::invalid_argument("ByteArray: Input byte[] is null.");
    _length = std::max(len, 0);
    _buffer.assign(bytes, bytes + _length);
}

ByteArray::ByteArray(ByteArray&& other) noexcept {
    *this = std::move(other);
}

ByteArray& ByteArray::operator=(ByteArray&& other) noexcept {
    // Resets the source's counters along with its store; a plain member-wise move would leave a
    // length that its emptied store no longer backs.
    _buffer = std::exchange(other._buffer, {});
    _position = std::exchange(other._position, 0);
    _length = std::exchange(other._length, 0);
    _error = std::exchange(other._error, false);
    return *this;
}

void ByteArray::SetPosition(i32 position) {
    _position = std::clamp(position, 0, _length);
}

void ByteArray::SetLength(i32 length) {
    _length = std::clamp(length, 0, capacity());
    _position = std::min(_position, _length);
}

bool ByteArray::CanRead(i32 size) {
    return CanRead(_position, size);
}

bool ByteArray::CanRead(i32 pos, i32 size) {
    // Subtracting avoids the overflow that pos + size could cause. With length 10 and pos 8, size
    // 2 passes and 3 fails; a pos beyond the length fails even for size 0.
    if (pos >= 0 && size >= 0 && size <= _length - pos) return true;
    _error = true;
    return false;
}

std::span<const u8> ByteArray::Take(i32 size) {
    if (!CanRead(size)) return {};
    // The span points into the store, so it must be used before a write that may move it.
    const auto taken = unreadBytes().first(size);
    _position += size;
    return taken;
}

u8* ByteArray::Claim(size_t size) {
    const size_t start = _position;
    const size_t need = start + size;
    if (need > kMaxCapacity) throw std::length_error("ByteArray: Too large.");
    // Room is measured from the end of the valid bytes, not from the cursor, so an overwrite in
    // the middle can also grow the store.
    if (_buffer.size() - _length < size) {
        const size_t doubled = _buffer.size() * INC_CAPACITY_FACTOR;
        // From capacity 32 with the cursor at 30, claiming 10 needs 40 and doubling to 64 is
        // enough. Claiming 100 needs 130, so the store becomes 64 + 130 = 194. An empty store gets
        // exactly what is needed.
        _buffer.resize(std::min(doubled >= need ? doubled : doubled + need, kMaxCapacity));
    }
    _position = static_cast<i32>(need);
    // Overwriting earlier bytes keeps the length; only a write past the end extends it.
    _length = std::max(_length, _position);
    return _buffer.data() + start;
}

void ByteArray::Put(const void* source, size_t size) {
    // An empty source may have a null pointer, which memcpy must not be given.
    if (size > 0) std::memcpy(Claim(size), source, size);
}

template <class T>
T ByteArray::ReadFixed() {
    T value(0);
    if (CanRead(sizeof(T))) {
        // The cursor can stand at any byte, so the value is copied rather than read through a
        // possibly misaligned pointer. A failed read leaves the cursor in place.
        std::memcpy(static_cast<void*>(&value), _buffer.data() + _position, sizeof(T));
        _position += sizeof(T);
    }
    return value;
}

// clang-format off
i8 ByteArray::ReadInt8() { return ReadFixed<i8>(); }
u8 ByteArray::ReadUInt8() { return ReadFixed<u8>(); }
bool ByteArray::ReadBool() { return ReadFixed<u8>() != 0; }
i16 ByteArray::ReadInt16() { return ReadFixed<i16>(); }
u16 ByteArray::ReadUInt16() { return ReadFixed<u16>(); }
i32 ByteArray::ReadInt32() { return ReadFixed<i32>(); }
u32 ByteArray::ReadUInt32() { return ReadFixed<u32>(); }
i64 ByteArray::ReadInt64() { return ReadFixed<i64>(); }
u64 ByteArray::ReadUInt64() { return ReadFixed<u64>(); }
float ByteArray::ReadFloat() { return ReadFixed<float>(); }
double ByteArray::ReadDouble() { return ReadFixed<double>(); }
Vec2 ByteArray::ReadVector2() { return ReadFixed<Vec2>(); }
Vec3 ByteArray::ReadVector3() { return ReadFixed<Vec3>(); }

void ByteArray::WriteInt8(i8 value) { Put(&value, sizeof value); }
void ByteArray::WriteUInt8(u8 value) { Put(&value, sizeof value); }
void ByteArray::WriteBool(bool value) { WriteUInt8(value ? 1 : 0); }
void ByteArray::WriteInt16(i16 value) { Put(&value, sizeof value); }
void ByteArray::WriteUInt16(u16 value) { Put(&value, sizeof value); }
void ByteArray::WriteInt32(i32 value) { Put(&value, sizeof value); }
void ByteArray::WriteUInt32(u32 value) { Put(&value, sizeof value); }
void ByteArray::WriteInt64(i64 value) { Put(&value, sizeof value); }
void ByteArray::WriteUInt64(u64 value) { Put(&value, sizeof value); }
void ByteArray::WriteFloat(float value) { Put(&value, sizeof value); }
void ByteArray::WriteDouble(double value) { Put(&value, sizeof value); }
void ByteArray::WriteVector2(Vec2 value) { Put(&value, sizeof value); }
void ByteArray::WriteVector3(Vec3 value) { Put(&value, sizeof value); }
// clang-format on

u32 ByteArray::ReadSize() {
    if (!CanRead(1)) return 0;
    // Only peeks at the first byte, since its upper six bits belong to the value and are read
    // again with the whole field.
    switch (_buffer[_position] & kWidthMask) {
        case 0: return ReadUInt8() >> kWidthBits;
        case 1: return ReadUInt16() >> kWidthBits;
        case 2: {
            // Separate statements fix the order of the two reads; within one expression the
            // compiler could choose either first.
            const u32 low = ReadUInt16();
            const u32 high = ReadUInt8();
            return (low | high << 16) >> kWidthBits;
        }
        default: return ReadUInt32() >> kWidthBits;
    }
}

void ByteArray::WriteSize(u32 size) {
    if (size > kMaxCompactSize) throw std::length_error("ByteArray: Size has no compact form.");
    // Rounds the value's bits plus the two width bits up to whole bytes: 63 fits in one, 64 takes
    // two. For 300 the width is 2 and the field 300 * 4 + 1 = 1201, which reads back as 1201 >> 2
    // = 300.
    const u32 width = (std::bit_width(size) + kWidthBits + 7) / 8;
    const u32 field = size << kWidthBits | (width - 1);
    // Little-endian order puts the used bytes first, so copying only width bytes drops nothing but
    // zeros.
    Put(&field, width);
}

std::string ByteArray::ReadString() {
    return ReadString(static_cast<i32>(ReadSize()));
}

std::string ByteArray::ReadString(i32 size) {
    // A size beyond the valid bytes sets the error flag and gives an empty string.
    const auto taken = Take(size);
    std::string_view text(reinterpret_cast<const char*>(taken.data()), taken.size());
    while (text.ends_with('\0')) {
        text.remove_suffix(1);
    }
    return RepairUtf8(text);
}

void ByteArray::WriteString(std::string_view value) {
    WriteSize(static_cast<u32>(value.size()));
    Put(value.data(), value.size());
}

void ByteArray::WriteString(std::string_view value, i32 size) {
    std::string padded(value);
    padded.resize(std::max(size, 0));
    Put(padded.data(), padded.size());
}

void ByteArray::ReadStream(ByteArray& bytes) {
    // An empty blob must stop here, because ReadBytes takes size 0 as all that is left. The target
    // then stays untouched.
    if (const u32 size = ReadSize(); size > 0) ReadBytes(bytes, 0, static_cast<i32>(size));
}

void ByteArray::WriteStream(const ByteArray& bytes) {
    WriteSize(bytes.length());
    WriteBytes(bytes);
}

void ByteArray::ReadBytes(std::span<u8> bytes, i32 offset, i32 size) {
    const auto taken = Take(size < 1 ? bytesAvailable() : size);
    // The cursor has already moved when Slice throws for a target without enough room.
    std::ranges::copy(taken, Slice(bytes, offset, static_cast<i32>(taken.size())).begin());
}

void ByteArray::ReadBytes(ByteArray& bytes, i32 offset, i32 size) {
    const auto taken = Take(size < 1 ? bytesAvailable() : size);
    const i32 cursor = bytes.position();
    // The offset is clamped to the target's length, so no gap can arise; bytes already there are
    // overwritten.
    bytes.SetPosition(offset);
    bytes.WriteBytes(taken);
    // Writing never shortens the target, so its old cursor is still valid.
    bytes.SetPosition(cursor);
}

void ByteArray::WriteBytes(std::span<const u8> bytes, i32 offset, i32 size) {
    const auto source = Slice(bytes, offset, size);
    Put(source.data(), source.size());
}

void ByteArray::WriteBytes(const ByteArray& bytes, i32 offset, i32 size) {
    if (&bytes == this) {
        // Growing would free the source.
        WriteBytes(ByteArray(bytes), offset, size);
        return;
    }
    WriteBytes(bytes.bytes(), offset, size);
}

void ByteArray::MoveBytes(i32 dstOffset, i32 srcOffset, i32 size) {
    if (dstOffset < 0 || srcOffset < 0 || size < 0 || dstOffset == srcOffset) return;
    // The larger offset bounds both ranges: with length 10, offsets 2 and 6 allow at most 4 bytes.
    // A refused move changes neither the cursor nor the error flag.
    if (size > _length - std::max(dstOffset, srcOffset)) return;
    // The ranges may overlap, which memmove allows and memcpy does not.
    std::memmove(_buffer.data() + dstOffset, _buffer.data() + srcOffset, size);
    _position = dstOffset + size;
}

void ByteArray::Trim() {
    if (_length == 0 || _length == capacity()) return;
    _buffer.resize(_length);
    _buffer.shrink_to_fit();
    _position = 0;
}

std::string ByteArray::Dump(i32 offset, i32 size) const {
    constexpr int kBytesPerLine = 16;
    const auto rest = Slice(bytes(), offset, 0);
    std::string text;
    int dumped = 0;
    // Capping at the remaining bytes keeps Slice from throwing on a large size; a size below 1
    // dumps everything from the offset on.
    for (const u8 byte : Slice(rest, 0, std::min(size, static_cast<i32>(rest.size())))) {
        text += Format("0x{0:x2}{1}", byte, ++dumped % kBytesPerLine == 0 ? "\n" : " ");
    }
    return text;
}

std::string ByteArray::ToString() const {
    return fmt::format("ByteArray{{ position = {0}, length = {1}, bytesAvailable = {2}, size = {3}, hasError = {4} }}",
                       _position, _length, bytesAvailable(), capacity(), _error ? "True" : "False");
}

}  // namespace ombrix
