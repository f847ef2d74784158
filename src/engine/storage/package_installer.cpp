#include "engine/storage/package_installer.h"

#include <fstream>

#include "engine/core/debug.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "engine/storage/ombrix_zip.h"
#include "engine/storage/storage.h"

namespace ombrix {
namespace {

constexpr std::string_view kDataConfigFile = "datacfg.ombrix";
/// Entries are copied piece by piece, so none is ever in memory whole.
constexpr u64 kChunkSize = 1 << 20;

/// Appends the next `count` bytes of a stream.
bool ReadMore(std::istream& stream, std::vector<u8>& bytes, size_t count) {
    const size_t start = bytes.size();
    bytes.resize(start + count);
    return stream.read(reinterpret_cast<char*>(bytes.data() + start), static_cast<std::streamsize>(count)).good();
}

std::string LoadError(const std::string& path) {
    return Format("package [{0}] load error", path);
}

}  // namespace

InstallOutcome PackageInstaller::Install(std::vector<Package> packages) {
    std::ranges::stable_sort(packages, {}, &Package::version);
    size_t left = packages.size();
    for (const Package& package : packages) {
        if (_hooks.shouldStop()) return {.stopped = true};
        const std::string path = OmbrixStorage::localResPackagePath() + package.name;
        const std::optional<u64> size = sys::FileSize(path);
        if (!size) return {.error = Format("package [{0}] is not exist", path), .packagesLeft = left};

        try {
            const Result result = InstallPackage(package, path, *size);
            if (result == Result::Stopped) return {.stopped = true};
            if (result == Result::Installed) _hooks.onInstalled(package);
            sys::RemovePath(path);
            if (result == Result::Malformed) return {.error = LoadError(path), .packagesLeft = left};
        } catch (const sys::FileError& error) {
            // The disk is at fault, so the package is kept for the next attempt.
            OmbrixDebug::Error("OmbrixStorage: {0}", error.what());
            return {.error = LoadError(path), .packagesLeft = left};
        }
        _bytesDone += *size;
        _hooks.onProgress(_bytesDone);
        --left;
    }
    return {};
}

PackageInstaller::Result PackageInstaller::InstallPackage(const Package& package, const std::string& path, u64 size) {
    if (!std::ifstream(path)) return Result::Malformed;
    switch (package.kind) {
        case Package::Kind::DataConfig: return InstallDataConfig(path);
        case Package::Kind::Client: return InstallClient(path);
        default: return InstallResources(path, size);
    }
}

PackageInstaller::Result PackageInstaller::InstallDataConfig(const std::string& path) {
    std::optional<ByteArray> tables = OmbrixStorage::LoadBytes(path);
    if (!tables) return Result::Malformed;
    if (!DataConfigTablePool::Verify(*tables)) {
        OmbrixDebug::Error("OmbrixStorage: package [{0}] is damaged; the old tables stay", path);
        return Result::PassedOver;
    }
    OmbrixStorage::SaveBytes(OmbrixStorage::localResPath() + std::string(kDataConfigFile), *tables);
    return Result::Installed;
}

PackageInstaller::Result PackageInstaller::InstallClient(const std::string& path) {
    Result result = Result::Stopped;
    const auto onExtracted = [&result] { result = Result::Installed; };
    const auto onProgress = [this](u32 done, u32) {
        _hooks.onProgress(_bytesDone + done);
        return !_hooks.shouldStop();
    };
    try {
        OmbrixZip zip;
        zip.OpenRead(path);
        zip.Extract(OmbrixStorage::localClientPath(), onExtracted, onProgress);
        zip.Close();
        return result;
    } catch (const std::runtime_error& error) {
        OmbrixDebug::Error("OmbrixStorage: package [{0}] can not be extracted: {1}", path, error.what());
        return Result::PassedOver;
    }
}

PackageInstaller::Result PackageInstaller::InstallResources(const std::string& path, u64 size) {
    std::ifstream package(path, std::ios::binary);
    for (u64 left = size; left > 0;) {
        if (_hooks.shouldStop()) return Result::Stopped;
        if (!InstallEntry(package, left)) return Result::Malformed;
        _hooks.onProgress(_bytesDone + size - left);
    }
    return Result::Installed;
}

bool PackageInstaller::InstallEntry(std::istream& package, u64& left) {
    std::vector<u8> window;
    if (!ReadMore(package, window, std::min<u64>(kHeadWindow, left))) return false;
    left -= window.size();

    ByteArray head(std::move(window));
    EncryptHelper::Decode(head);
    const std::string name = head.ReadString();
    const u64 length = head.ReadUInt32();
    const sys::ByteView start = head.unreadBytes();
    if (head.hasError() || !sys::IsSafeRelativePath(name)) return false;
    if (length < start.size() || length - start.size() > left) return false;

    u64 unread = length - start.size();
    left -= unread;
    const auto readChunk = [&] {
        const u64 count = std::min(kChunkSize, unread);
        unread -= count;
        return ReadMore(package, _chunk, count);
    };

    _chunk.assign(start.begin(), start.end());
    if (!readChunk()) return false;
    EncryptHelper::EncryptBytes(OmbrixStorage::EncryptKey(), _chunk);

    sys::FileWriter file(OmbrixStorage::localResPath() + name, sys::FileWriter::Mode::Replace);
    file.Write(_chunk);
    while (unread > 0) {
        _chunk.clear();
        if (!readChunk()) return false;
        file.Write(_chunk);
    }
    file.Commit();
    return true;
}

}  // namespace ombrix
