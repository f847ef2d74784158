#pragma once

#include <optional>
#include <string>

namespace ombrix {

/// Says which version of a remote file the bytes of an unfinished download belong to. For a target T the bytes are
/// in "T.partial" and this record is in "T.resume".
struct BreakpointResume {
    std::string modify;  ///< The server's Last-Modified value.
    std::string etag;

    static std::string PartialPath(const std::string& target) { return target + ".partial"; }
    static std::string ResumePath(const std::string& target) { return target + ".resume"; }

    /// The target's record, when it is there, whole, and has both values.
    static std::optional<BreakpointResume> LoadUsable(const std::string& target);
    /// A record that cannot be written only costs the chance to resume.
    void Save(const std::string& target) const;
};

}  // namespace ombrix
