/*
 * Keeps the release note and the list of entered servers in the cache folder, and the settings in
 * memory. At start the cached note's version is sent to the web service, and a reply with a note
 * replaces both the text in memory and the file. Writing goes through `TrySaveCache`, so a file
 * error is logged and the caller carries on.
 */
#include "game/net/platform_manager.h"

#include "engine/core/debug.h"
#include "engine/event/event_manager.h"
#include "engine/storage/storage.h"
#include "game/data/game_res_config.h"
#include "game/types/event_types.h"
#include "host/base/numbers.h"
#include "host/system/files.h"

namespace ombrix {
namespace {

/// These files are conveniences, so a full disk must not stop a login or a shutdown half way.
void TrySaveCache(std::string_view file, const ByteArray& bytes) {
    // Only `FileError` is caught; any other exception still reaches the caller.
    try {
        OmbrixStorage::SaveCache(file, bytes);
    } catch (const sys::FileError& error) {
        OmbrixDebug::Error("PlatformManager: can not save {0}: {1}", file, error.what());
    }
}

}  // namespace

void PlatformManager::RequestReleaseNote() {
    std::string version;
    if (auto cached = OmbrixStorage::LoadCache(GameResConfig::noteDataPath)) {
        // Version first, then text: the order in which `OnReleaseNote` writes them. Without a file
        // the version is sent empty.
        version = cached->ReadString();
        _localNote = cached->ReadString();
    }
    Post(OmbrixWebApi::ReleaseNote, _forms.ReleaseNote(version),
         std::bind_front(&PlatformManager::OnReleaseNote, this));
}

void PlatformManager::OnReleaseNote(const OmbrixJson& reply) {
    // A result that is not a number also differs from 0, so such a reply leaves the present note
    // and its file alone.
    if (reply["result"].TryScalar<i64>() != 0 || !reply.Contains("version") || !reply.Contains("content")) return;
    _isUpdateNote = true;
    _localNote = reply["content"].ToText();

    ByteArray bytes;
    bytes.WriteString(reply["version"].ToText());
    bytes.WriteString(_localNote);
    TrySaveCache(GameResConfig::noteDataPath, bytes);
}

void PlatformManager::AddLandedServersIdx(u8 idx) {
    // Removing first keeps each position unique and moves it to the end: 3 added to [3, 1, 5]
    // gives [1, 5, 3].
    std::erase(_landedServers, idx);
    _landedServers.push_back(idx);
}

void PlatformManager::SaveLandedServers() const {
    // An empty list leaves an earlier file as it is.
    if (_landedServers.empty()) return;
    ByteArray bytes;
    bytes.WriteInt32(Count(_landedServers));
    bytes.WriteBytes(_landedServers);
    TrySaveCache(GameResConfig::landedServersPath, bytes);
}

void PlatformManager::LoadSettings() {
    // The file is the list: nothing stays of one read before.
    _landedServers.clear();
    auto bytes = OmbrixStorage::LoadCache(GameResConfig::landedServersPath);
    if (!bytes) return;
    // The stored count is not relied on alone: a count of 5 followed by 3 bytes yields 3 entries,
    // and a negative count yields none.
    for (i32 left = bytes->ReadInt32(); left > 0 && bytes->bytesAvailable() > 0; --left) {
        AddLandedServersIdx(bytes->ReadUInt8());
    }
}

float PlatformManager::GetSetting(SettingType type) const {
    const auto found = _settings.find(type);
    return found == _settings.end() ? 0 : found->second;
}

void PlatformManager::SetSetting(SettingType type, float value) {
    // Stored before the event, so a listener that calls `GetSetting` already gets the new value.
    _settings[type] = value;
    Dispatch<EventTypes::SettingFuction>(type, value);
}

void PlatformManager::Destroy() {
    ByteArray bytes;
    bytes.WriteInt32(Count(_settings));
    for (i32 type = 0; type < Count(_settings); ++type) bytes.WriteFloat(GetSetting(SettingType{type}));
    TrySaveCache(GameResConfig::settingsDataPath, bytes);
}

}  // namespace ombrix
