#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/auto_object.h"
#include "engine/core/byte_array.h"
#include "engine/core/callback.h"
#include "engine/core/encrypt_helper.h"
#include "host/base/enum.h"

namespace ombrix {

class Asset;
class Bundle;
struct InstallOutcome;
struct Package;

/// The last two decimal digits of a resource version: which packages exist for it.
enum class PackageFlag : u8 { Patcher, Full, All };

/// The steps of the resource update.
OMBRIX_ENUM(StorageStatus, i32, None, CheckUpdate, RequestVersion, DownloadResource, VerifyUncompress, Completed);

enum class FileMode : u8 { Create, Append };

/// The installed files that an update starts from. One that is damaged is dropped with its part of the version record,
/// so that the built-in copy or a new download takes its place.
OMBRIX_ENUM(InstalledFile, u8, VersionRecord, Manifest, Tables);

using StorageError = std::function<void(StorageStatus step, const std::string& message)>;
using StorageProgress = std::function<void(StorageStatus step, u32 current, u32 total, u32 speed)>;

/// The one owner of the client's local files: their folders, the record of what is installed, and the downloaded
/// bundles. Main thread only, but for the file operations and the version record.
class OmbrixStorage {
public:
    static constexpr std::string_view kVersionFile = "version.ombrix";
    /// The versions of the tables, the client archive and the resources, a u64 each.
    static constexpr i32 kVersionRecordSize = 24;
    static constexpr std::string_view kTablesFile = "datacfg.ombrix";
    static constexpr std::string_view kManifestFile = "allres";

    /// The key that version lists and packages are scrambled with.
    static std::string_view EncryptKey() { return EncryptHelper::defaultKey(); }

    /// Sets the four folders, below `path` in the persistent data folder, and forgets all update and bundle state.
    static void Init(std::string_view path);

    // The folders end in '/'; they are empty before `Init`.
    static const std::string& localResPath() { return _localResPath; }
    static const std::string& localCachePath() { return _localCachePath; }
    static const std::string& localResPackagePath() { return _localResPackagePath; }
    static const std::string& localClientPath() { return _localClientPath; }

    // Files (storage.cpp). A missing file reads as nothing. A write creates missing folders, replaces the file in one
    // step, and throws `sys::FileError` when it fails.

    static std::optional<ByteArray> LoadBytes(const std::string& fullPath);
    static std::optional<ByteArray> LoadFile(const std::string& fullPath) { return LoadBytes(fullPath); }
    static std::optional<ByteArray> LoadRes(std::string_view path);
    static std::optional<ByteArray> LoadCache(std::string_view path);

    /// Writes `length` bytes from `offset`; a length of 0 means all that follow.
    static void SaveBytes(const std::string& path, const ByteArray& bytes, int offset = 0, int length = 0);
    /// Writes the text and a line break.
    static void SaveBytes(const std::string& path, std::string_view text, FileMode mode);
    static void SaveCache(std::string_view path, const ByteArray& bytes);
    static void SaveCache(std::string_view path, std::string_view text, FileMode mode);
    /// Removes a file or a whole folder from the cache folder.
    static void DeleteCache(std::string_view path);

    /// How much of a package is here, whole or as an unfinished download.
    static u32 GetCacheSize(const std::string& packagePath);

    // Versions (storage_versions.cpp)

    /// The URL prefix of the resource server's files. A blank text changes nothing.
    static void SetRemotePath(std::string_view path);
    static const std::string& remoteResPath() { return _remoteResPath; }
    /// `resVersion` names the server's version file; 0 skips the check for updates.
    static void SetVersion(u64 resVersion, u64 clientVersion);
    static void SetRetryCount(u32 count) { _retryCount = count; }

    /// A record that cannot be right reads as no record; false then.
    static bool LoadVersion();
    static void SaveVersion();

    // Damaged installed files (storage_repair.cpp)

    /// The files found damaged and dropped in this run, in the order found.
    static const std::vector<InstalledFile>& repaired() { return _repaired; }
    /// For tables that do not load: drops them and their version, so that the built-in ones serve and the next update
    /// fetches them again.
    static void DropInstalledTables(std::string_view reason);

    // As shown to the player, without the package digits. What was never updated has the app's version.
    static u64 appVersion();
    static u64 resVersion();
    static u64 dataVersion();

    static PackageFlag FlagOf(u64 version);
    /// Reads the package sizes that follow `version` in a version file or list; one that is absent is 0.
    static PackageFlag GetResPackageFlag(ByteArray& bytes, u64 version, u32& patcherSize, u32& fullSize);
    /// The package to fetch for a version: its patch, unless it has none or `full` is set.
    static std::string GetResPackageName(u64 version, PackageFlag& flag, bool full);

    /// The first step of an update: when the app is newer than the installed resources, copies those that it carries
    /// into the resource folder. `nextStep` follows as a late call either way.
    static void UncompressAppInnerRes(Callback nextStep, StorageProgress progress = {});

    // The resource update (storage_update.cpp): version file, version list, downloads, unpacking, manifest.

    /// Brings the local files up to the server's versions. After an error it starts over, up to the retry count; past
    /// that, `complete` never comes. Only `complete` is required; all three run on the main thread.
    static void UpdateRes(std::function<void()> complete, StorageError error, StorageProgress progress);
    /// False only while an update is under way.
    static bool hasCompleted() { return _hasUpdateCompleted; }
    /// Stops the downloads and the unpacking, for good.
    static void StopAll();

    /// Enters a step.
    static void UpdateResource(StorageStatus status);
    /// Runs the present step: its beginning, or with `completed` its handling of a finished download.
    static void OnUpdateResource(bool completed, const std::string& resName, ByteArray bytes);
    static void OnComplete(const std::string& resName, ByteArray bytes);
    /// One download's share of a progress report, which is made when the last share, marked `completed`, is in.
    static void OnProgress(const std::string& resName, float progress, bool completed);
    /// Reports how far the unpacking is.
    static void OnProgress();
    /// Logs and reports an error, and starts over while retries are left.
    static void OnError(const std::string& message);
    /// Forgets what the last check for updates found.
    static void ClearStatus();

    // Downloaded bundles (storage_bundles.cpp). Each holds one resource and is named by that resource's key. A load
    // takes a reference of the bundle and of all it depends on; a release gives them back.

    /// Lists an installed bundle, as the manifest does.
    static void RegisterBundle(u32 bundleHash, std::vector<u32> dependencies = {});
    /// Whether the bundle is listed or, with `native`, at least lies in the resource folder.
    static bool Contains(u32 bundleHash, bool native);
    static bool Contains(std::string_view path, bool native);

    /// Null, and no reference is taken, unless the bundle yields a `T`.
    template <class T>
    static std::shared_ptr<T> LoadRes(std::string_view path, u32 resHash) {
        const std::shared_ptr<Asset> asset = LoadFromBundle(path, resHash);
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) DestroyBundle(resHash);
        return typed;
    }
    template <class T>
    static std::shared_ptr<T> LoadRes(std::string_view path) {
        return LoadRes<T>(path, KeyOf(path));
    }
    /// The bundle's resource, or the bundle itself when it holds scenes.
    static std::shared_ptr<Asset> LoadFromBundle(std::string_view resName, u32 bundleHash);

    static void DestroyBundle(u32 bundleHash);
    static void DestroyRes(u32 bundleHash) { DestroyBundle(bundleHash); }
    static void DestroyRes(std::string_view path) { DestroyBundle(KeyOf(path)); }

    static std::string Infomation();

private:
    static constexpr u32 kDefaultRetryCount = 10;

    static void ResetUpdate();
    /// Before an update: drops a version record that cannot be right, and an installed manifest that does not load.
    static void RepairInstalled();
    static void Repaired(InstalledFile file, std::string_view reason);
    static void OnUpdateRes();
    static void OnCheckUpdate(bool completed, const std::string& resName, ByteArray& bytes);
    static void OnVersionFile(ByteArray& bytes);
    static void OnRequestVersion(bool completed, const std::string& resName, ByteArray& bytes);
    static void OnDownloadResource(bool completed, const std::string& resName);
    static void StartDownloads();
    static void OnVerifyUncompress(bool completed);
    static void RecordInstalled(const Package& package);
    static void OnUnpacked(const InstallOutcome& outcome);
    static void OnResUpdateCompleted();
    /// Fills the bundle tables; the error, and empty tables, when the manifest is missing or rejected.
    static std::optional<std::string> LoadManifest();

    static u32 KeyOf(std::string_view path);
    static std::string BundleFile(u32 bundleHash);
    static std::shared_ptr<Bundle> AcquireBundle(u32 bundleHash);
    static void LoadDepBundle(std::string_view resName, u32 bundleHash);
    static void DestroyDepBundle(u32 bundleHash);

    static inline std::string _localResPath;
    static inline std::string _localCachePath;
    static inline std::string _localResPackagePath;
    static inline std::string _localClientPath;
    static inline std::string _remoteResPath;

    static inline u64 _versionFileVersion = 0;
    static inline u64 _appVersion = 0;
    // The unpacking worker advances these three.
    static inline std::atomic<u64> _localDataCfgVersion = 0;
    static inline std::atomic<u64> _localClientVersion = 0;
    static inline std::atomic<u64> _localResVersion = 0;

    static inline u32 _retryCount = kDefaultRetryCount;
    static inline bool _hasUpdateCompleted = false;
    static inline std::vector<InstalledFile> _repaired;

    static inline std::unordered_map<u32, OmbrixAutoObject<std::shared_ptr<Bundle>>> _bundles;
    static inline std::unordered_set<u32> _allBundles;
    static inline std::unordered_map<u32, std::vector<u32>> _dependencies;
};

}  // namespace ombrix
