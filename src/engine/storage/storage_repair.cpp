#include <algorithm>

#include "engine/core/debug.h"
#include "engine/storage/storage.h"
#include "host/system/files.h"

namespace ombrix {
namespace {

std::string_view NameOf(InstalledFile file) {
    switch (file) {
        case InstalledFile::VersionRecord: return OmbrixStorage::kVersionFile;
        case InstalledFile::Manifest: return OmbrixStorage::kManifestFile;
        case InstalledFile::Tables: return OmbrixStorage::kTablesFile;
    }
    return "";
}

}  // namespace

// A file on the device that is damaged stays damaged however often the update starts over, so it is dropped together
// with what the record says of it, as if it had never been installed.
void OmbrixStorage::RepairInstalled() {
    const std::string record = _localResPath + std::string(kVersionFile);
    const std::optional<u64> recordSize = sys::FileSize(record);
    if (!LoadVersion()) {
        sys::RemovePath(record);
        Repaired(InstalledFile::VersionRecord, "its versions cannot be right");
    } else if (recordSize && *recordSize != kVersionRecordSize) {
        SaveVersion();
        Repaired(InstalledFile::VersionRecord, "it is cut short");
    }

    // An app newer than the installed resources copies its own, manifest and all, in a moment.
    if (_localResVersion != 0 && _localResVersion >= _appVersion) {
        if (const std::optional<std::string> error = LoadManifest()) {
            sys::RemovePath(_localResPath + std::string(kManifestFile));
            _localResVersion = 0;
            SaveVersion();
            Repaired(InstalledFile::Manifest, *error);
        }
    }

    // The built-in tables stand in for deleted ones; the record must not keep the next update from fetching them.
    if (_localDataCfgVersion != 0 && !sys::FileExists(_localResPath + std::string(kTablesFile))) {
        _localDataCfgVersion = 0;
        SaveVersion();
    }
}

void OmbrixStorage::DropInstalledTables(std::string_view reason) {
    sys::RemovePath(_localResPath + std::string(kTablesFile));
    LoadVersion();
    _localDataCfgVersion = 0;
    SaveVersion();
    Repaired(InstalledFile::Tables, reason);
}

void OmbrixStorage::Repaired(InstalledFile file, std::string_view reason) {
    OmbrixDebug::Warning("OmbrixStorage: the installed {0} is damaged and dropped: {1}", NameOf(file), reason);
    if (std::ranges::find(_repaired, file) == _repaired.end()) _repaired.push_back(file);
}

}  // namespace ombrix
