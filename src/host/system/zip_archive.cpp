#include "host/system/zip_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <list>

#include "host/system/compression.h"

namespace ombrix::sys {
namespace {

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using FileHandle = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;
using SourceHandle = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// The end-of-directory record alone. The library writes no bytes at all for an archive without entries.
constexpr std::array<u8, 22> kEmptyArchive = {'P', 'K', 5, 6};

SourceHandle Own(zip_source_t* source) {
    if (!source) {
        throw ZipError("cannot read the data of a zip archive");
    }
    return {source, zip_source_free};
}

SourceHandle MemorySource(ByteView bytes) {
    return Own(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

SourceHandle FileSource(const Path& path) {
    return Own(zip_source_file_create(path.c_str(), 0, -1, nullptr));
}

ZipHandle Open(const SourceHandle& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    ZipHandle zip(zip_open_from_source(source.get(), flags, &error), zip_discard);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!zip) {
        throw ZipError(reason);
    }
    zip_source_keep(source.get());  // the archive has taken over a reference
    return zip;
}

Bytes ReadAll(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0) {
        throw ZipError(zip_error_strerror(zip_source_error(source)));
    }
    Bytes bytes(stat.size);
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (count != std::ssize(bytes)) {
        throw ZipError("cannot read the finished archive");
    }
    return bytes;
}

}  // namespace

struct ZipReader::Archive {
    Bytes memory;
    ZipHandle zip{nullptr, zip_discard};
};

ZipReader::ZipReader(const Path& path)
    : _archive(std::make_unique<Archive>()), _archiveSize(FileSize(path).value_or(0)) {
    _archive->zip = Open(FileSource(path), ZIP_RDONLY);
    ListEntries();
}

ZipReader::ZipReader(Bytes archive) : _archive(std::make_unique<Archive>()), _archiveSize(archive.size()) {
    _archive->memory = std::move(archive);
    _archive->zip = Open(MemorySource(_archive->memory), ZIP_RDONLY);
    ListEntries();
}

ZipReader::~ZipReader() = default;

void ZipReader::ListEntries() {
    // The library takes an empty file for an archive without entries.
    if (_archiveSize < kEmptyArchive.size()) throw ZipError("Not a zip archive");
    zip_t* zip = _archive->zip.get();
    const auto count = static_cast<u64>(zip_get_num_entries(zip, 0));
    for (u64 index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(zip, index, 0, &stat) < 0) {
            throw ZipError(zip_strerror(zip));
        }
        _entries.push_back({index, stat.name, stat.size, stat.comp_size});
    }
}

void ZipReader::Read(const ZipEntry& entry, const std::function<void(ByteView)>& sink, const std::string& password) {
    zip_t* zip = _archive->zip.get();
    const char* secret = password.empty() ? nullptr : password.c_str();
    const FileHandle file(zip_fopen_index_encrypted(zip, entry.index, 0, secret), zip_fclose);
    if (!file) {
        throw ZipError(zip_strerror(zip));
    }
    std::array<u8, 2048> chunk;
    u64 total = 0;
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0) {
            throw ZipError(zip_file_strerror(file.get()));
        }
        total += static_cast<u64>(count);
        if (total > entry.size) {
            throw ZipError("entry " + entry.name + " is larger than it claims");
        }
        sink(ByteView(chunk).first(static_cast<size_t>(count)));
    }
}

struct ZipWriter::Archive {
    u32 level = 0;
    std::list<Bytes> contents;  // the library reads them only when the archive is closed
    SourceHandle output = MemorySource({});
    ZipHandle zip = Open(output, ZIP_TRUNCATE);

    zip_t* handle() const {
        if (!zip) {
            throw ZipError("the archive is already finished");
        }
        return zip.get();
    }

    u64 Checked(zip_int64_t result) const {
        if (result < 0) {
            throw ZipError(zip_strerror(zip.get()));
        }
        return static_cast<u64>(result);
    }

    void Add(const std::string& name, const SourceHandle& source) const {
        const u64 index = Checked(zip_file_add(handle(), name.c_str(), source.get(), ZIP_FL_OVERWRITE));
        zip_source_keep(source.get());
        Checked(zip_set_file_compression(handle(), index, level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level));
    }
};

ZipWriter::ZipWriter(int level) : _archive(std::make_unique<Archive>()) {
    _archive->level = static_cast<u32>(std::clamp(level, 0, kBestCompression));
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::AddBytes(const std::string& name, ByteView content) {
    _archive->Add(name, MemorySource(_archive->contents.emplace_back(content.begin(), content.end())));
}

void ZipWriter::AddFile(const std::string& name, const Path& file) {
    _archive->Add(name, FileSource(file));
}

void ZipWriter::AddFolder(const std::string& name, const Path& folder) {
    const u64 index = _archive->Checked(zip_dir_add(_archive->handle(), name.c_str(), 0));
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        _archive->Checked(zip_file_set_mtime(_archive->handle(), index, status.st_mtime, 0));
    }
}

Bytes ZipWriter::Finish() {
    if (zip_get_num_entries(_archive->handle(), 0) == 0) {
        _archive->zip.reset();
        return {kEmptyArchive.begin(), kEmptyArchive.end()};
    }
    _archive->Checked(zip_close(_archive->handle()));
    std::ignore = _archive->zip.release();  // closing has freed it
    return ReadAll(_archive->output.get());
}

}  // namespace ombrix::sys
