/*
 * Wraps std::filesystem and POSIX calls. Whole-file writes and appends both run through
 * FileWriter, which opens, writes in a loop and finishes with Commit. Replacing fills a scratch
 * file in the target's folder; Commit renames it over the target, and the destructor deletes it if
 * that never happened. RemoveScratchFiles finds leftovers by the same extension that names them
 * here.
 */
#include "host/system/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace ombrix::sys {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileRights = 0666;  // less the user's mask
constexpr std::string_view kScratchExtension = ".scratch";

// Read it right after the failed call, since later calls may overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void Fail(std::string_view action, const Path& path, std::error_code error) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), error.message()));
}

void CreateParentFolder(const Path& path) {
    if (path.has_parent_path()) {
        CreateFolder(path.parent_path());
    }
}

/// A name beside `path` that no other thread or process picks.
Path ScratchPathFor(const Path& path) {
    // The process number keeps processes apart and the serial keeps threads apart: the first
    // scratch file for "a.dat" in process 41 is "a.dat.41-1.scratch".
    static std::atomic<u32> serial = 0;
    return fmt::format("{}.{}-{}{}", path.string(), ::getpid(), ++serial, kScratchExtension);
}

}  // namespace

bool FileExists(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FolderExists(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<u64> FileSize(const Path& path) {
    std::error_code error;
    const u64 size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<Bytes> ReadFile(const Path& path) {
    const auto size = FileSize(path);
    if (!size) {
        return std::nullopt;
    }
    Bytes content(*size);
    std::ifstream file(path, std::ios::binary);
    // A file that shrank after its size was taken makes this read fail, so the caller gets nothing
    // rather than content padded with zeros.
    if (!file.read(reinterpret_cast<char*>(content.data()), std::ssize(content))) {
        return std::nullopt;
    }
    return content;
}

// If Write or Commit throws, the writer's destructor deletes the scratch file and the target keeps
// its old content.
void WriteFile(const Path& path, ByteView content) {
    FileWriter file(path, FileWriter::Mode::Replace);
    file.Write(content);
    file.Commit();
}

void AppendFile(const Path& path, ByteView content) {
    FileWriter file(path, FileWriter::Mode::Append);
    file.Write(content);
    file.Commit();
}

void RenameFile(const Path& from, const Path& to) {
    CreateParentFolder(to);
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        Fail("replace", to, error);
    }
}

void CreateFolder(const Path& path) {
    std::error_code error;
    // A folder that already exists is no error here, so callers need not check first.
    fs::create_directories(path, error);
    if (error) {
        Fail("create", path, error);
    }
}

bool RemovePath(const Path& path) {
    std::error_code error;
    // A path that does not exist is no error either and yields true.
    fs::remove_all(path, error);
    return !error;
}

void RemoveScratchFiles(const Path& folder) {
    std::error_code error;
    // Paths are gathered first, because deleting during the walk would change folders that the
    // iterator is still reading.
    std::vector<Path> found;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->path().native().ends_with(kScratchExtension)) {
            found.push_back(*entry);
        }
    }
    std::ranges::for_each(found, RemovePath);
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::string slashed(path);
    std::ranges::replace(slashed, '\\', '/');
    const bool hasDrive = slashed.size() > 1 && slashed[1] == ':';
    // The added slashes let one search find a ".." step at either end: "a/.." becomes "/a/../" and
    // is refused, while "..a" becomes "/..a/" and passes.
    const bool climbs = ("/" + slashed + "/").find("/../") != std::string::npos;
    return slashed.front() != '/' && !hasDrive && !climbs;
}

FileWriter::FileWriter(Path path, Mode mode) : _path(std::move(path)) {
    CreateParentFolder(_path);
    constexpr int kFlags = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (mode == Mode::Replace) {
        _scratchPath = ScratchPathFor(_path);
        // O_TRUNC empties a leftover of the same name, possible when a process number is used
        // again.
        _file = ::open(_scratchPath.c_str(), kFlags | O_TRUNC, kNewFileRights);
    } else {
        _file = ::open(_path.c_str(), kFlags | O_APPEND, kNewFileRights);
    }
    if (_file < 0) {
        Fail("open", _path, LastError());
    }
}

FileWriter::~FileWriter() {
    if (_file >= 0) {
        ::close(_file);
    }
    if (!_scratchPath.empty()) {
        ::unlink(_scratchPath.c_str());
    }
}

void FileWriter::Write(ByteView bytes) {
    while (!bytes.empty()) {
        // The system may take only part: if 4 of 10 bytes are written, the loop goes on with the
        // other 6. A call interrupted by a signal is repeated.
        const ssize_t written = ::write(_file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes = bytes.subspan(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            Fail("write", _path, LastError());
        }
    }
}

void FileWriter::Commit() {
    // The descriptor is given up before the result is checked, so the destructor cannot close it a
    // second time when this throws.
    if (::close(std::exchange(_file, -1)) != 0) {
        Fail("write", _path, LastError());
    }
    if (!_scratchPath.empty()) {
        RenameFile(_scratchPath, _path);
        // Cleared only after the rename succeeded; until then the destructor still has to delete
        // the scratch file.
        _scratchPath.clear();
    }
}

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "ombrix-XXXXXX";
    // mkdtemp replaces the X characters in the buffer itself, so `name` holds the real path
    // afterwards.
    if (!::mkdtemp(name.data())) {
        Fail("create", name, LastError());
    }
    _path = name;
}

TempFolder::~TempFolder() {
    RemovePath(_path);
}

}  // namespace ombrix::sys
