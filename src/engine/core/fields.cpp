/*
 * Backs the field lists with the reads too long for the header and with the splitter that recovers
 * field names from a list's source text. The splitter cuts one entry at a time at top-level
 * commas, then strips any wrapper from it.
 */
#include "engine/core/fields.h"

namespace ombrix {
namespace {

// Where the first entry of a field list ends: at its first comma outside brackets.
size_t EndOfEntry(std::string_view list) {
    int depth = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const char c = list[i];
        if (c == '(' || c == '{' || c == '<') {
            ++depth;
        } else if (c == ')' || c == '}' || c == '>') {
            --depth;
        } else if (c == ',' && depth == 0) {
            return i;
        }
    }
    return list.size();
}

// A wrapped field is named by the wrapper's first argument.
std::string_view NameOf(std::string_view entry) {
    // "Sized(skills, n)" becomes "skills, n)" here, and the cut at the comma below leaves
    // "skills".
    if (const size_t open = entry.find_first_of("({"); open != std::string_view::npos) {
        entry.remove_prefix(open + 1);
    }
    entry.remove_prefix(std::min(entry.find_first_not_of(' '), entry.size()));
    return entry.substr(0, entry.find_first_of(" ,)}"));
}

}  // namespace

void FieldReader::Read(std::string& value) {
    value = _bytes.ReadString();
}

void FieldReader::Read(ByteArray& blob) {
    blob.SetLength(0);
    _bytes.ReadStream(blob);
}

void FieldReader::Read(FixedText field) {
    field.text = _bytes.ReadString(field.width);
}

void FieldReader::Read(BlobOrRest field) {
    field.blob.SetLength(0);
    _bytes.ReadBytes(field.blob, 0, static_cast<i32>(_bytes.ReadSize()));
}

// The names are views into `fieldList`, so its text must outlive them; `FieldNames` keeps them for
// good and passes a static constant.
std::vector<std::string_view> SplitFieldNames(std::string_view fieldList) {
    std::vector<std::string_view> names;
    while (!fieldList.empty()) {
        const size_t end = EndOfEntry(fieldList);
        names.push_back(NameOf(fieldList.substr(0, end)));
        // Drops the entry with its comma; the last entry has no comma, hence the clamp.
        fieldList.remove_prefix(std::min(end + 1, fieldList.size()));
    }
    return names;
}

}  // namespace ombrix
