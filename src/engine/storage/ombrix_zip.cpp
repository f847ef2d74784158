#include "engine/storage/ombrix_zip.h"

#include <istream>
#include <ostream>

#include "host/base/numbers.h"

namespace ombrix {
namespace {

std::string WithForwardSlashes(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::string AsFolder(std::string path) {
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path;
}

}  // namespace

void OmbrixZip::Open(std::unique_ptr<sys::ZipReader> input) {
    _input = std::move(input);
    _output.reset();
}

void OmbrixZip::Open(int compressLevel, std::function<void(sys::ByteView)> store) {
    _output = std::make_unique<sys::ZipWriter>(compressLevel);
    _store = std::move(store);
    _input.reset();
}

void OmbrixZip::OpenRead(const std::string& path) {
    Open(std::make_unique<sys::ZipReader>(sys::Path(path)));
}

void OmbrixZip::OpenRead(const ByteArray& bytes) {
    const sys::ByteView archive = bytes.unreadBytes();
    Open(std::make_unique<sys::ZipReader>(sys::Bytes(archive.begin(), archive.end())));
}

void OmbrixZip::OpenRead(std::istream& stream) {
    Open(std::make_unique<sys::ZipReader>(sys::Bytes(std::istreambuf_iterator<char>(stream), {})));
}

void OmbrixZip::OpenWrite(const std::string& path, int compressLevel) {
    Open(compressLevel, [path](sys::ByteView archive) { sys::WriteFile(path, archive); });
}

void OmbrixZip::OpenWrite(std::ostream& stream, int compressLevel) {
    Open(compressLevel, [&stream](sys::ByteView archive) { stream << sys::AsText(archive); });
}

void OmbrixZip::AddFile(const std::string& path, const std::string& zipPath) {
    if (_output && sys::FileExists(path)) _output->AddFile(zipPath, path);
}

void OmbrixZip::AddBytes(const ByteArray& bytes, const std::string& zipPath) {
    if (_output && bytes.bytesAvailable() > 0) _output->AddBytes(zipPath, bytes.unreadBytes());
}

void OmbrixZip::AddFolder(std::string path, std::string zipPath) {
    path = AsFolder(WithForwardSlashes(std::move(path)));
    zipPath = AsFolder(WithForwardSlashes(std::move(zipPath)));
    if (!_output || !sys::FolderExists(path)) return;

    OrderedMap<std::string, bool> found;
    GetFileList(path, found, true);
    for (const auto& [source, isFolder] : found) {
        const std::string name = zipPath + source.substr(path.size());
        if (!isFolder) {
            AddFile(source, name);
        } else if (!name.empty()) {
            _output->AddFolder(AsFolder(name), source);
        }
    }
}

void OmbrixZip::GetFileList(std::string path, OrderedMap<std::string, bool>& resList, bool containFolder) {
    path = WithForwardSlashes(std::move(path));
    if (sys::FileExists(path)) resList[path] = false;
    if (!sys::FolderExists(path)) return;
    if (containFolder) resList[path] = true;

    std::vector<sys::Path> children(std::filesystem::directory_iterator(path), {});
    std::ranges::sort(children);
    std::ranges::stable_partition(children, sys::FolderExists);
    for (const sys::Path& child : children) GetFileList(child.string(), resList, containFolder);
}

void OmbrixZip::Extract(std::string path, const std::function<void()>& comp, const Progress& progress,
                        const std::string& pwd) {
    const auto entries = _input ? std::span(_input->entries()) : std::span<const sys::ZipEntry>();
    for (const sys::ZipEntry& entry : entries) {
        if (!sys::IsSafeRelativePath(entry.name)) throw sys::ZipError("an entry's name leaves the folder");
    }

    path = AsFolder(std::move(path));
    u64 done = 0;
    for (const sys::ZipEntry& entry : entries) {
        if (entry.isFolder()) {
            sys::CreateFolder(path + entry.name);
        } else {
            sys::FileWriter file(path + entry.name, sys::FileWriter::Mode::Replace);
            _input->Read(entry, std::bind_front(&sys::FileWriter::Write, &file), pwd);
            file.Commit();
        }
        done += entry.compressedSize;
        if (progress && !progress(SaturateCast<u32>(done), SaturateCast<u32>(_input->archiveSize()))) return;
    }
    if (comp) comp();
}

void OmbrixZip::Close() {
    _input.reset();
    if (const auto output = std::move(_output)) _store(output->Finish());
}

}  // namespace ombrix
