#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/system/bytes.h"
#include "host/system/files.h"

namespace ombrix::sys {

/// An archive is damaged or unreadable, or its password is wrong.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ZipEntry {
    u64 index = 0;
    std::string name;  ///< As stored: check it with IsSafeRelativePath before using it as a path.
    u64 size = 0;
    u64 compressedSize = 0;

    bool isFolder() const { return name.ends_with('/'); }
};

/// Reads a zip archive from a file or from memory. Throws ZipError.
class ZipReader {
public:
    explicit ZipReader(const Path& path);
    explicit ZipReader(Bytes archive);
    ~ZipReader();

    /// In archive order.
    const std::vector<ZipEntry>& entries() const { return _entries; }
    u64 archiveSize() const { return _archiveSize; }

    /// Hands the entry's content to `sink` chunk by chunk, never more than `entry.size` bytes in all, and verifies
    /// its checksum. An empty password means none.
    void Read(const ZipEntry& entry, const std::function<void(ByteView)>& sink, const std::string& password = {});

private:
    struct Archive;

    void ListEntries();

    std::unique_ptr<Archive> _archive;
    std::vector<ZipEntry> _entries;
    u64 _archiveSize = 0;
};

/// Builds a zip archive in memory. Throws ZipError.
class ZipWriter {
public:
    /// Level 0 stores, 9 compresses most.
    explicit ZipWriter(int level);
    ~ZipWriter();

    void AddBytes(const std::string& name, ByteView content);
    /// The entry is dated with the file's last-write time; the file is read by Finish.
    void AddFile(const std::string& name, const Path& file);
    /// Only the entry of the folder itself, dated with its last-write time.
    void AddFolder(const std::string& name, const Path& folder);

    /// The finished archive. Nothing can be added afterwards.
    Bytes Finish();

private:
    struct Archive;

    std::unique_ptr<Archive> _archive;
};

}  // namespace ombrix::sys
