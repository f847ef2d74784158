#include "engine/network/breakpoint_resume.h"

#include "engine/core/byte_array.h"
#include "host/system/files.h"

namespace ombrix {
namespace {

/// Opens and closes the record, which shows that it was written whole.
constexpr std::string_view kMark = "BreakpointResume";

}  // namespace

std::optional<BreakpointResume> BreakpointResume::LoadUsable(const std::string& target) {
    auto content = sys::ReadFile(ResumePath(target));
    if (!content) return std::nullopt;

    ByteArray bytes(std::move(*content));
    const std::string opening = bytes.ReadString();
    BreakpointResume record{.modify = bytes.ReadString(), .etag = bytes.ReadString()};
    const bool isWhole = bytes.ReadString() == opening && !bytes.hasError();
    if (!isWhole || record.modify.empty() || record.etag.empty()) return std::nullopt;
    return record;
}

void BreakpointResume::Save(const std::string& target) const {
    ByteArray bytes;
    bytes.WriteString(kMark);
    bytes.WriteString(modify);
    bytes.WriteString(etag);
    bytes.WriteString(kMark);
    try {
        sys::WriteFile(ResumePath(target), bytes.bytes());
    } catch (const sys::FileError&) {
        sys::RemovePath(ResumePath(target));  // an older record would vouch for the wrong bytes
    }
}

}  // namespace ombrix
