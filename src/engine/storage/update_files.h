#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/byte_array.h"

// What the resource server says it has, and the choice of what to fetch. docs/updates.md has the formats.
namespace ombrix {

/// A file to download and install.
struct Package {
    enum class Kind : u8 { DataConfig, Client, Resources };

    static Package DataConfig(u64 version, u32 size);
    static Package Client(u64 version, u32 size);

    Kind kind;
    u64 version;
    std::string name;
    u32 size;
};

/// One version of the resources. Its last two digits say which of the two packages exist.
struct ResRelease {
    static ResRelease Read(ByteArray& bytes, u64 version);

    bool hasPatch() const;
    bool hasFull() const;
    /// Its patch, unless it has none or `full` is set.
    Package ToPackage(bool full) const;

    u64 version = 0;
    u32 patchSize = 0;
    u32 fullSize = 0;
};

/// The newest version of everything.
struct VersionFile {
    static std::string NameOf(u64 version);
    /// Reads what follows the leading size; nothing when that is too short.
    static std::optional<VersionFile> Read(ByteArray& bytes);

    u64 dataVersion = 0;
    u32 dataSize = 0;
    u64 clientVersion = 0;
    u32 clientSize = 0;
    ResRelease resources;
    /// The resources that the newest release's one package applies to.
    u64 baseVersion = 0;
};

/// Every release of the resources, newest first.
struct VersionList {
    static std::string NameOf(u64 version);
    /// Reads the inflated list down to the installed version; nothing when it breaks off within a record.
    static std::optional<VersionList> Read(ByteArray& bytes, u64 installed);

    /// The chain of patches, or the newest full package and the patches after it where that is less to download or
    /// nothing is installed. What already lies in `packageFolder` counts as free.
    std::vector<Package> Choose(bool hasResources, const std::string& packageFolder) const;

    std::vector<ResRelease> releases;
};

}  // namespace ombrix
