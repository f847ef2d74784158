#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "host/system/bytes.h"

namespace ombrix::sys {

using Path = std::filesystem::path;

/// A file could not be written or moved. Reads and queries report failure through their result instead.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool FileExists(const Path& path);
bool FolderExists(const Path& path);
std::optional<u64> FileSize(const Path& path);

/// The whole file, or nothing when it is missing or unreadable.
std::optional<Bytes> ReadFile(const Path& path);

// The operations that write create missing folders and throw FileError.

/// Writes beside the file and renames, so a crash leaves the old content or the new one, never a part.
void WriteFile(const Path& path, ByteView content);
void AppendFile(const Path& path, ByteView content);
/// Moves a file, replacing whatever file is at `to`.
void RenameFile(const Path& from, const Path& to);
void CreateFolder(const Path& path);

/// Removes a file, or a folder with everything in it. True when nothing is left there.
bool RemovePath(const Path& path);
/// Removes what replacing writes left in and below a folder when their process was killed. None may be under way.
void RemoveScratchFiles(const Path& folder);

/// Whether a name that came from outside stays below any folder it is appended to: it is not empty, not absolute
/// and holds no ".." step. Backslashes count as separators.
bool IsSafeRelativePath(std::string_view path);

/// Writes a file piece by piece, straight to the system. Throws FileError.
class FileWriter {
public:
    enum class Mode {
        Replace,  ///< The file changes only on Commit; without it nothing is left behind.
        Append,   ///< Every Write is in the file at once.
    };

    FileWriter(Path path, Mode mode);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    void Write(ByteView bytes);
    /// Closes the file and, in Replace mode, puts it in place.
    void Commit();

private:
    Path _path;
    Path _scratchPath;  // empty when appending and once committed
    int _file = -1;
};

/// A new empty folder among the system's temporary files, removed with all it holds on destruction.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& path() const { return _path; }
    Path operator/(const Path& name) const { return _path / name; }

private:
    Path _path;
};

}  // namespace ombrix::sys
