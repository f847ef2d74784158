/*
 * Holds the parts of the record format that need no templates: sizes, text, buffers, bit lists,
 * record ends and refusals. The templates in the header write a placeholder length, then the
 * members, and call back here to close the record or to check where reading stopped.
 */
#include "engine/core/serializer.h"

#include "engine/core/format.h"
#include "host/base/utf8.h"
#include "host/scene/type_name.h"

namespace ombrix {

NotSupportedError::NotSupportedError(const std::type_info& type, std::string_view reason)
    : std::logic_error(Format("OmbrixSerializer Error[{0}]: {1}", TypeName(type), reason)) {}

bool OmbrixSerializer::WriteSize(ByteArray& bytes, u64 size) {
    const u32 stored = size <= ByteArray::kMaxCompactSize ? static_cast<u32>(size) : 0;
    bytes.WriteSize(stored);
    return stored != 0;
}

u32 OmbrixSerializer::ReadSize(ByteArray& bytes) {
    return bytes.bytesAvailable() > 0 ? bytes.ReadSize() : 0;
}

void OmbrixSerializer::Write(ByteArray& bytes, const std::string& text) {
    // The reader only tests this size against 0, then lets `ReadString` find the extent of the
    // text.
    if (WriteSize(bytes, TextLength(text))) bytes.WriteString(text);
}

void OmbrixSerializer::Write(ByteArray& bytes, const ByteArray& buffer) {
    if (WriteSize(bytes, buffer.length())) bytes.WriteBytes(buffer);
}

void OmbrixSerializer::Write(ByteArray& bytes, const std::vector<bool>& bits) {
    WriteSize(bytes, bits.size());
    for (const bool bit : bits) bytes.WriteBool(bit);
}

void OmbrixSerializer::Read(ByteArray& bytes, std::string& text) {
    if (ReadSize(bytes) != 0) text = bytes.ReadString();
}

void OmbrixSerializer::Read(ByteArray& bytes, ByteArray& buffer) {
    if (const u32 size = ReadCount(bytes)) bytes.ReadBytes(buffer, 0, static_cast<i32>(size));
}

void OmbrixSerializer::Read(ByteArray& bytes, std::vector<bool>& bits) {
    bits.resize(ReadCount(bytes));
    // `bit` is a proxy into the vector, so assigning to the copy still changes the element.
    for (auto bit : bits) bit = bytes.ReadBool();
}

void OmbrixSerializer::FinishRecord(ByteArray& bytes, i32 start) {
    bytes.SetPosition(start);
    // The length counts its own four bytes: a record from 10 to 30 stores 20, and `Deserialize`
    // adds that to the start.
    bytes.WriteInt32(bytes.length() - start);
    bytes.SetPosition(bytes.length());
}

bool OmbrixSerializer::LeaveRecord(ByteArray& bytes, i64 end) {
    // Compared before the cursor moves, since afterwards it would stand at `end` anyway.
    const bool exact = bytes.position() == end;
    bytes.SetPosition(SaturateCast<i32>(end));
    return exact && !bytes.hasError();
}

u32 OmbrixSerializer::ReadCount(ByteArray& bytes) {
    const u32 count = ReadSize(bytes);
    return bytes.CanRead(static_cast<i32>(count)) ? count : 0;
}

u32 OmbrixSerializer::ReadMemberCount(ByteArray& bytes, const std::type_info& level, size_t declared) {
    const u32 count = ReadSize(bytes);
    // With 5 members declared, 3 stored ones are read and the last two keep their values; 6 stored
    // ones throw.
    if (count > declared) throw NotSupportedError(level, "can not remove serialize object member");
    return count;
}

void OmbrixSerializer::SkipTo(ByteArray& bytes, i64 position) {
    // Reached when `ReadPacked` steps over unread bytes of a wider number, such as the last four
    // of eight read into an `i32`.
    if (position > bytes.length()) bytes.SetHasError(true);
    bytes.SetPosition(SaturateCast<i32>(position));
}

void OmbrixSerializer::RefuseType(const std::type_info& type) {
    throw NotSupportedError(type, "invalid serialize object type");
}

void OmbrixSerializer::RefuseArray(const std::type_info& type) {
    throw NotSupportedError(type, "array size is zero or elem is null");
}

}  // namespace ombrix
