/*
 * Runs the resource update as a chain of steps on the main thread, with its state in `road`.
 * `UpdateResource` enters a step and starts its work; finished downloads come back through
 * `OnUpdateResource` to whichever step is then current. The version file, and the version list if
 * needed, fill the package list. The packages are downloaded, then unpacked by a worker that
 * records each installed version and answers with a late call. Errors restart the chain at
 * `CheckUpdate` while retries are left, and the version record is read afresh there.
 */
#include <set>

#include "engine/core/debug.h"
#include "engine/network/breakpoint_resume.h"
#include "engine/storage/package_installer.h"
#include "engine/storage/storage.h"
#include "engine/storage/storage_component.h"
#include "engine/time/ombrix_time.h"
#include "host/base/numbers.h"
#include "host/system/files.h"

namespace ombrix {
namespace {

constexpr u32 kUnpackReportMs = 100;

/// Sums the downloads' shares into one report and measures their speed, at most every other second.
struct DownloadMeter {
    void MeasureSpeed(u32 size) {
        const u32 now = OmbrixTime::timestamp();
        // At least two seconds must have passed, so the divisor below is never 0. From 1000 bytes
        // at second 10 to 5000 at second 12 the speed is 4000 / 2 = 2000. A size that has shrunk
        // counts as no growth instead of wrapping round.
        if (now <= lastDownloadTime + 1) return;
        downloadSpeed = (size - std::min(size, lastDownloadSize)) / (now - lastDownloadTime);
        lastDownloadSize = size;
        lastDownloadTime = now;
    }

    u32 totalDownloadSize = 0;
    u64 currentDownloadSize = 0;
    u32 lastDownloadSize = 0;
    u32 lastDownloadTime = 0;
    u32 downloadSpeed = 0;
};

/// Where the update stands. Only the main thread touches it.
struct Road {
    const Package* Find(const std::string& name) const {
        const auto found = std::ranges::find(resList, name, &Package::name);
        return found == resList.end() ? nullptr : &*found;
    }

    StorageStatus status = StorageStatus::None;
    std::function<void()> complete;
    StorageError error;
    StorageProgress progress;
    u32 curRetryCount = 0;
    // Set from an error until `CheckUpdate` begins again. Meanwhile `status` still names the
    // failed step, so a late call posted earlier needs this to see that it is outdated.
    bool restartPosted = false;

    std::vector<Package> resList;
    // Packages whose download was started and whose file has not yet passed the size check.
    std::set<std::string> awaited;
    // Covers all packages, even those already here: unpacking is measured against this,
    // downloading against the meter's total.
    u32 totalSize = 0;
    DownloadMeter meter;
    TimerHandle unpackTimer;
};

Road road;
/// Bytes unpacked so far; the worker writes it.
std::atomic<u32> currentSize = 0;

void DownloadIntoMemory(const std::string& name) {
    OmbrixStorageComponent::Inst()->Download(OmbrixStorage::remoteResPath(), "", name);
}

/// Whether a package is here whole. A download that was cut off after its last byte is put in place first.
bool ClaimDownloaded(const std::string& path, u32 size) {
    if (size != 0 && OmbrixStorageComponent::GetCacheSize(path) == size) {
        sys::RenameFile(BreakpointResume::PartialPath(path), path);
        sys::RemovePath(BreakpointResume::ResumePath(path));
    }
    // The file on disk decides. A missing one has no size, which equals no number, not even 0.
    return sys::FileSize(path) == size;
}

/// An error in the frame of the last download wins: its restart empties the table that the worker would install.
void UnpackUnlessRestarted() {
    if (road.restartPosted || road.status != StorageStatus::DownloadResource) return;
    OmbrixStorage::UpdateResource(StorageStatus::VerifyUncompress);
}

}  // namespace

void OmbrixStorage::ResetUpdate() {
    // The handle lives in `road`, so the timer is cancelled before `road` is overwritten.
    CancelTimer(road.unpackTimer);
    road = {};
}

void OmbrixStorage::UpdateRes(std::function<void()> complete, StorageError error, StorageProgress progress) {
    road.complete = std::move(complete);
    road.error = std::move(error);
    road.progress = std::move(progress);
    _hasUpdateCompleted = false;
    sys::RemoveScratchFiles(_localResPath);
    sys::RemoveScratchFiles(_localClientPath);
    // Repair comes before the built-in copy: a dropped manifest sets the installed version to 0,
    // and the copy depends on how that compares with the app's.
    RepairInstalled();
    UncompressAppInnerRes([] { OnUpdateRes(); }, road.progress);
}

void OmbrixStorage::OnUpdateRes() {
    if (_versionFileVersion != 0) return UpdateResource(StorageStatus::CheckUpdate);
    _hasUpdateCompleted = true;
    OmbrixLateCall::Call(road.complete);
}

void OmbrixStorage::StopAll() {
    if (const auto component = OmbrixStorageComponent::Inst()) component->StopAll();
    CancelTimer(road.unpackTimer);
}

void OmbrixStorage::UpdateResource(StorageStatus status) {
    // Set first, because the dispatch below goes by it. A step can enter the next one from inside
    // its own handler, so handlers return right after such a call.
    road.status = status;
    OnUpdateResource(false, "", ByteArray());
}

void OmbrixStorage::OnUpdateResource(bool completed, const std::string& resName, ByteArray bytes) {
    switch (road.status) {
        case StorageStatus::None: return;
        case StorageStatus::CheckUpdate: return OnCheckUpdate(completed, resName, bytes);
        case StorageStatus::RequestVersion: return OnRequestVersion(completed, resName, bytes);
        case StorageStatus::DownloadResource: return OnDownloadResource(completed, resName);
        case StorageStatus::VerifyUncompress: return OnVerifyUncompress(completed);
        case StorageStatus::Completed:
            if (!completed) OnResUpdateCompleted();
    }
}

void OmbrixStorage::OnComplete(const std::string& resName, ByteArray bytes) {
    OnUpdateResource(true, resName, std::move(bytes));
}

void OmbrixStorage::OnError(const std::string& message) {
    const std::string text = "OmbrixStorage: " + message;
    OmbrixDebug::Error(text);
    if (road.error) road.error(road.status, text);
    // With the default count of 10, ten errors each start over; the eleventh is only logged and
    // reported.
    if (road.curRetryCount >= _retryCount) return;
    ++road.curRetryCount;
    road.restartPosted = true;
    // Posted late so that the failing handler returns before `CheckUpdate` empties the state it
    // was using.
    OmbrixLateCall::Call([] { UpdateResource(StorageStatus::CheckUpdate); });
}

void OmbrixStorage::ClearStatus() {
    currentSize = 0;
    // Only the values in memory are cleared; `OnVersionFile` loads the record again, including
    // what was saved for packages installed before an error.
    _localDataCfgVersion = _localClientVersion = _localResVersion = 0;
    road.restartPosted = false;
    road.resList.clear();
    road.awaited.clear();
    road.meter = {};
}

// Downloads from before a restart can finish during any step, so each step looks at the name of what has arrived.
void OmbrixStorage::OnCheckUpdate(bool completed, const std::string& resName, ByteArray& bytes) {
    const std::string name = VersionFile::NameOf(_versionFileVersion);
    if (!completed) {
        ClearStatus();
        OmbrixDebug::Log("version file name: {0}", name);
        DownloadIntoMemory(name);
        OnProgress();
    } else if (resName == name) {
        OnVersionFile(bytes);
    }
}

void OmbrixStorage::OnVersionFile(ByteArray& bytes) {
    // The file opens with the number of bytes that follow: one of 42 bytes must begin with 40.
    // Reading it first takes its two bytes out of `bytesAvailable`.
    const u16 size = bytes.ReadUInt16();
    if (size != bytes.bytesAvailable()) {
        return OnError(Format("version file data size[{0} != {1}] error", bytes.bytesAvailable(), size));
    }
    const std::optional<VersionFile> newest = VersionFile::Read(bytes);
    if (!newest) return OnError("version file data error: too short");

    LoadVersion();
    const u64 data = _localDataCfgVersion, client = _localClientVersion, resources = _localResVersion;
    OmbrixDebug::Log("data config version: {0} -> {1}", data, newest->dataVersion);
    OmbrixDebug::Log("client version: {0} -> {1} -> {2}", client, _appVersion, newest->clientVersion);
    OmbrixDebug::Log("res version: {0} -> {1}", resources, newest->resources.version);

    if (data < newest->dataVersion) {
        road.resList.push_back(Package::DataConfig(newest->dataVersion, newest->dataSize));
        OmbrixDebug::Log("data config file name: {0}", road.resList.back().name);
    }
    // The app's own version counts as well: with client 100, app 120 and newest 120, no archive is
    // queued.
    if (std::max(client, _appVersion) < newest->clientVersion) {
        road.resList.push_back(Package::Client(newest->clientVersion, newest->clientSize));
        OmbrixDebug::Log("client file name: {0}", road.resList.back().name);
    }
    if (resources < newest->resources.version) {
        // The version file describes one resource package, used only when the installed version
        // equals `baseVersion`. With 100 installed and a base of 200, the list is requested
        // instead. Packages queued above stay in the list meanwhile.
        if (resources != newest->baseVersion) return UpdateResource(StorageStatus::RequestVersion);
        road.resList.push_back(newest->resources.ToPackage(false));
    }
    UpdateResource(road.resList.empty() ? StorageStatus::Completed : StorageStatus::DownloadResource);
}

void OmbrixStorage::OnRequestVersion(bool completed, const std::string& resName, ByteArray& bytes) {
    const std::string name = VersionList::NameOf(_versionFileVersion);
    if (!completed) {
        OmbrixDebug::Log("version list file name: {0}", name);
        DownloadIntoMemory(name);
        return OnProgress();
    }
    if (resName != name) return;

    // Decoding comes first, as it is the compressed data that is scrambled.
    EncryptHelper::Decode(bytes);
    if (!bytes.UnCompress()) return OnError("version list file data error: can not uncompress");
    const std::optional<VersionList> list = VersionList::Read(bytes, _localResVersion);
    if (!list) return OnError("version list file data error: too short");
    if (list->releases.empty()) return OnError("can not found download version from version list");

    for (Package& package : list->Choose(_localResVersion != 0, _localResPackagePath)) {
        // Names stay unique in the list, since finished downloads are matched to their package by
        // name alone.
        if (!road.Find(package.name)) road.resList.push_back(std::move(package));
    }
    UpdateResource(StorageStatus::DownloadResource);
}

void OmbrixStorage::OnDownloadResource(bool completed, const std::string& resName) {
    if (!completed) return StartDownloads();

    const Package* package = road.Find(resName);
    if (!package) return OnError(Format("resource[{0}] can not found in downloading list", resName));
    const std::optional<u64> size = sys::FileSize(_localResPackagePath + resName);
    if (!size) return OnError(Format("resource[{0}] can not found", resName));
    if (size != package->size) {
        return OnError(Format("resource[{0}] size[{1} != {2}] error", resName, *size, package->size));
    }
    // Errors return before this, so a bad file stays awaited. A repeated arrival erases nothing
    // and cannot post the unpacking a second time.
    if (road.awaited.erase(resName) != 0 && road.awaited.empty()) OmbrixLateCall::Call(UnpackUnlessRestarted);
}

void OmbrixStorage::StartDownloads() {
    road.totalSize = 0;
    road.meter = {.lastDownloadTime = OmbrixTime::timestamp()};
    for (const Package& package : road.resList) {
        const std::string path = _localResPackagePath + package.name;
        road.totalSize += package.size;
        if (ClaimDownloaded(path, package.size)) continue;

        // With packages of 100 and 50 bytes, the first whole and 20 bytes of the second here,
        // `totalSize` ends at 150 and this total at 30. The `min` keeps an oversized partial file
        // from wrapping the difference.
        road.meter.totalDownloadSize += package.size - std::min(package.size, GetCacheSize(path));
        road.awaited.insert(package.name);
        OmbrixStorageComponent::Inst()->Download(_remoteResPath, path, package.name);
    }
    if (road.awaited.empty()) UpdateResource(StorageStatus::VerifyUncompress);
}

void OmbrixStorage::OnProgress(const std::string& resName, float progress, bool completed) {
    DownloadMeter& meter = road.meter;
    if (const Package* package = road.Find(resName)) {
        meter.currentDownloadSize += SaturateCast<u32>(static_cast<float>(package->size) * progress);
    }
    if (!completed) return;

    // A resumed package counts whole here, but in the total only with what it lacked.
    const u32 size = std::min<u64>(std::exchange(meter.currentDownloadSize, 0), meter.totalDownloadSize);
    // Also skips the version file and list, which are not packages and add up to 0.
    if (size == meter.lastDownloadSize) return;
    meter.MeasureSpeed(size);
    if (road.progress) road.progress(road.status, size, meter.totalDownloadSize, meter.downloadSpeed);
}

void OmbrixStorage::OnProgress() {
    if (road.progress) road.progress(road.status, currentSize, road.totalSize, 0);
}

void OmbrixStorage::OnVerifyUncompress(bool completed) {
    if (completed) return;
    OnProgress();
    // The worker only stores its byte count; this timer turns it into reports, so the callback
    // stays on the main thread.
    road.unpackTimer = TimerManager::Inst().AddListener([] { OnProgress(); }, kUnpackReportMs, kForever);

    // The worker gets its own copy of the list, as `road` belongs to the main thread.
    OmbrixStorageComponent::Inst()->StartWorker([packages = road.resList] {
        PackageInstaller installer({
            .shouldStop = OmbrixStorageComponent::hasQuit,
            .onProgress = [](u64 bytesDone) { currentSize = SaturateCast<u32>(bytesDone); },
            .onInstalled = RecordInstalled,
        });
        const InstallOutcome outcome = installer.Install(packages);
        // A stopped installation posts nothing, so no further step follows from it.
        if (!outcome.stopped) OmbrixLateCall::Call([outcome] { OnUnpacked(outcome); });
    });
}

// On the worker.
void OmbrixStorage::RecordInstalled(const Package& package) {
    switch (package.kind) {
        case Package::Kind::DataConfig: _localDataCfgVersion = package.version; break;
        case Package::Kind::Client: _localClientVersion = package.version; break;
        case Package::Kind::Resources: _localResVersion = package.version; break;
    }
    // Saved after each package, so a later start or restart need not fetch it again.
    SaveVersion();
}

void OmbrixStorage::OnUnpacked(const InstallOutcome& outcome) {
    CancelTimer(road.unpackTimer);
    if (outcome.packagesLeft == 0) return UpdateResource(StorageStatus::Completed);
    OnError(outcome.error);
    OnError(Format("verify uncompress error[{0}]", outcome.packagesLeft));
}

void OmbrixStorage::OnResUpdateCompleted() {
    // Without new packages, the tables that `RepairInstalled` filled still hold. If the manifest
    // fails here, the package folder stays and `complete` is not called.
    if (!road.resList.empty() || _allBundles.empty()) {
        if (const auto error = LoadManifest()) return OnError(*error);
    }
    // Nothing is needed any more, but a start that was killed may have left a package or a part of one.
    sys::RemovePath(_localResPackagePath);
    _hasUpdateCompleted = true;
    road.complete();
}

}  // namespace ombrix
