#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/core/byte_array.h"
#include "host/base/ordered_map.h"
#include "host/system/zip_archive.h"

namespace ombrix {

/// Reads or writes one zip archive. Throws `sys::ZipError` for a bad archive and `sys::FileError` for a failed write.
class OmbrixZip {
public:
    /// Gets the compressed bytes done and the archive's size; false stops the extraction.
    using Progress = std::function<bool(u32 done, u32 total)>;

    void OpenRead(const std::string& path);
    // These two take the archive from the cursor on.
    void OpenRead(const ByteArray& bytes);
    void OpenRead(std::istream& stream);

    // The archive is written by `Close`, which a stream must live to see.
    void OpenWrite(const std::string& path, int compressLevel);
    void OpenWrite(std::ostream& stream, int compressLevel);

    // These do nothing unless the archive is open for writing and there is something to add.
    void AddFile(const std::string& path, const std::string& zipPath);
    void AddBytes(const ByteArray& bytes, const std::string& zipPath);
    void AddFolder(std::string path, std::string zipPath);

    /// Lists `path` and all below it, sub-folders before files. The value is true for a folder.
    static void GetFileList(std::string path, OrderedMap<std::string, bool>& resList, bool containFolder);

    /// Writes the entries below `path` and calls `comp`, unless `progress` has stopped it. An archive with a name that
    /// would leave that folder is bad, and nothing of it is written.
    void Extract(std::string path, const std::function<void()>& comp, const Progress& progress,
                 const std::string& pwd = {});

    void Close();

private:
    void Open(std::unique_ptr<sys::ZipReader> input);
    void Open(int compressLevel, std::function<void(sys::ByteView)> store);

    std::unique_ptr<sys::ZipReader> _input;
    std::unique_ptr<sys::ZipWriter> _output;
    std::function<void(sys::ByteView archive)> _store;
};

}  // namespace ombrix
