#include <algorithm>
#include <cctype>

#include "engine/core/format.h"
#include "engine/core/string_extension.h"
#include "engine/platform/ombrix_platform.h"
#include "engine/storage/storage.h"
#include "engine/storage/storage_component.h"
#include "host/system/environment.h"

namespace ombrix {
namespace {

// The last two decimal digits of a version are its package flag.
constexpr u64 kFlagBase = 100;
/// A version is a build date to the second followed by the package flag: fourteen decimal digits at most.
constexpr u64 kVersionLimit = 100'000'000'000'000;

/// Whether versions read from the record could have been written there: each within the numbering. Any package
/// kind may stand in the last two digits, since a release of kind 3 to 99 is applied as a patch and recorded as such.
bool CanBeRight(u64 data, u64 client, u64 resources) {
    return data < kVersionLimit && client < kVersionLimit && resources < kVersionLimit;
}

std::string InnerResPath() {
    std::string platform = EnumName(OmbrixPlatform::runtimeType());
    std::ranges::transform(platform, platform.begin(), [](u8 letter) { return std::tolower(letter); });
    return Format("{0}/{1}/", sys::Environment::packagedFolder(), platform);
}

}  // namespace

void OmbrixStorage::SetRemotePath(std::string_view path) {
    path = StringExtension::Trim(path);
    if (path.empty()) return;
    _remoteResPath = std::string(path) + (path.ends_with('/') ? "" : "/");
}

void OmbrixStorage::SetVersion(u64 resVersion, u64 clientVersion) {
    _versionFileVersion = resVersion;
    _appVersion = clientVersion * kFlagBase;
}

bool OmbrixStorage::LoadVersion() {
    // Fields that the record lacks read as 0.
    ByteArray record = LoadRes(kVersionFile).value_or(ByteArray());
    const u64 data = record.ReadUInt64(), client = record.ReadUInt64(), resources = record.ReadUInt64();
    const bool right = record.length() <= kVersionRecordSize && CanBeRight(data, client, resources);
    _localDataCfgVersion = right ? data : 0;
    _localClientVersion = right ? client : 0;
    _localResVersion = right ? resources : 0;
    return right;
}

void OmbrixStorage::SaveVersion() {
    ByteArray record;
    record.WriteUInt64(_localDataCfgVersion);
    record.WriteUInt64(_localClientVersion);
    record.WriteUInt64(_localResVersion);
    SaveBytes(_localResPath + std::string(kVersionFile), record);
}

u64 OmbrixStorage::appVersion() {
    return _appVersion / kFlagBase;
}

u64 OmbrixStorage::resVersion() {
    return _localResVersion == 0 ? appVersion() : _localResVersion / kFlagBase;
}

u64 OmbrixStorage::dataVersion() {
    return _localDataCfgVersion == 0 ? appVersion() : _localDataCfgVersion / kFlagBase;
}

PackageFlag OmbrixStorage::FlagOf(u64 version) {
    return static_cast<PackageFlag>(version % kFlagBase);
}

PackageFlag OmbrixStorage::GetResPackageFlag(ByteArray& bytes, u64 version, u32& patcherSize, u32& fullSize) {
    const PackageFlag flag = FlagOf(version);
    patcherSize = flag != PackageFlag::Full ? bytes.ReadUInt32() : 0;
    fullSize = flag == PackageFlag::Full || flag == PackageFlag::All ? bytes.ReadUInt32() : 0;
    return flag;
}

std::string OmbrixStorage::GetResPackageName(u64 version, PackageFlag& flag, bool full) {
    flag = full ? PackageFlag::Full : FlagOf(version);
    if (flag == PackageFlag::All) flag = PackageFlag::Patcher;
    return Format(flag == PackageFlag::Patcher ? "{0}_patch.ombrix" : "{0}_allres.ombrix", version);
}

void OmbrixStorage::UncompressAppInnerRes(Callback nextStep, StorageProgress progress) {
    LoadVersion();
    if (_localResVersion >= _appVersion) {
        OmbrixLateCall::OnCall(std::move(nextStep));
        return;
    }

    const auto onCopied = [nextStep = std::move(nextStep)](bool copiedAll) {
        OmbrixLateCall::OnCall(nextStep);
        // Left as it was, the record has the next start try again.
        if (!copiedAll) return;
        _localResVersion = _appVersion;
        SaveVersion();
    };
    const auto onProgress = [progress = std::move(progress)](u32 copied, u32 total) {
        if (progress) progress(StorageStatus::VerifyUncompress, copied, total, 0);
    };
    OmbrixStorageComponent::Inst()->ExtractAppInnerRes(_localResPath, InnerResPath(), onCopied, onProgress);
}

}  // namespace ombrix
