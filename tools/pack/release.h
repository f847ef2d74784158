#pragma once

#include <string>
#include <vector>

#include "engine/storage/update_files.h"
#include "host/system/files.h"

// The files of the resource server; see docs/updates.md. Mistakes throw `std::runtime_error`.
namespace ombrix::pack {

/// A file for the client's resource folder.
struct PackageEntry {
    std::string name;
    sys::Bytes content;
};

/// One entry of a resource package, which is nothing but a run of them.
sys::Bytes EncodeEntry(const PackageEntry& entry);
/// The format has room for only one entry that is shorter than the head window; that one is moved to the end.
sys::Bytes EncodeResourcePackage(std::vector<PackageEntry> entries);
/// Packs the files that lie directly in `folder`.
void WriteResourcePackage(const sys::Path& file, const sys::Path& folder);

sys::Bytes EncodeVersionFile(const VersionFile& file);
sys::Bytes EncodeVersionList(const VersionList& list);
/// Describes the packages in `folder` in a version file and a version list of that `version`, written beside them.
void Publish(const sys::Path& folder, u64 version);

}  // namespace ombrix::pack
