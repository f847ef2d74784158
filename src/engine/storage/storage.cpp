#include "engine/storage/storage.h"

#include <algorithm>

#include "engine/network/http_network.h"
#include "host/base/numbers.h"
#include "host/system/environment.h"
#include "host/system/files.h"

namespace ombrix {
namespace {

std::string Join(const std::string& folder, std::string_view name) {
    return folder + std::string(name);
}

}  // namespace

void OmbrixStorage::Init(std::string_view path) {
    std::string root = sys::Environment::dataFolder() + "/";
    if (!path.empty()) root = Join(root, path) + "/";
    _localResPath = root + "res/";
    _localCachePath = root + "cache/";
    _localResPackagePath = root + "package/";
    _localClientPath = root + "client/";

    _versionFileVersion = _appVersion = 0;
    _localDataCfgVersion = _localClientVersion = _localResVersion = 0;
    _retryCount = kDefaultRetryCount;
    _hasUpdateCompleted = true;
    _repaired.clear();
    ResetUpdate();

    _bundles.clear();
    _allBundles.clear();
    _dependencies.clear();
}

std::optional<ByteArray> OmbrixStorage::LoadBytes(const std::string& fullPath) {
    std::optional<sys::Bytes> content = sys::ReadFile(fullPath);
    if (!content) return std::nullopt;
    return ByteArray(std::move(*content));
}

std::optional<ByteArray> OmbrixStorage::LoadRes(std::string_view path) {
    return LoadBytes(Join(_localResPath, path));
}

std::optional<ByteArray> OmbrixStorage::LoadCache(std::string_view path) {
    return LoadBytes(Join(_localCachePath, path));
}

void OmbrixStorage::SaveBytes(const std::string& path, const ByteArray& bytes, int offset, int length) {
    const sys::ByteView rest = bytes.bytes().subspan(std::clamp(offset, 0, Count(bytes.bytes())));
    sys::WriteFile(path, length > 0 ? rest.first(std::min(length, Count(rest))) : rest);
}

void OmbrixStorage::SaveBytes(const std::string& path, std::string_view text, FileMode mode) {
    const std::string line = std::string(text) + '\n';
    if (mode == FileMode::Append) {
        sys::AppendFile(path, sys::AsBytes(line));
    } else {
        sys::WriteFile(path, sys::AsBytes(line));
    }
}

void OmbrixStorage::SaveCache(std::string_view path, const ByteArray& bytes) {
    SaveBytes(Join(_localCachePath, path), bytes);
}

void OmbrixStorage::SaveCache(std::string_view path, std::string_view text, FileMode mode) {
    SaveBytes(Join(_localCachePath, path), text, mode);
}

void OmbrixStorage::DeleteCache(std::string_view path) {
    sys::RemovePath(Join(_localCachePath, path));
}

u32 OmbrixStorage::GetCacheSize(const std::string& packagePath) {
    if (const auto size = sys::FileSize(packagePath)) return SaturateCast<u32>(*size);
    return OmbrixHttpNetwork::GetCacheSize(packagePath);
}

}  // namespace ombrix
