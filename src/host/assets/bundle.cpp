/*
 * Reads and writes bundles: a header with signature and checksum, then the encoded list of
 * entries. FromFile and FromBytes meet in Parse, which checks the body and unpacks the entries but
 * leaves their payloads encoded. AssetAt decodes a payload when it is first asked for and keeps
 * the asset in the slot of the same index.
 */
#include "host/assets/bundle.h"

#include <zlib.h>

#include "host/assets/payload.h"
#include "host/assets/scene_loader.h"
#include "host/base/log.h"
#include "host/system/files.h"

namespace ombrix {
namespace {

constexpr u32 kSignature = 0x31424D4F;  // "OMB1"

// Stored as its raw bytes, two u32 without padding, so sizeof gives exactly where the body starts.
struct Header {
    u32 signature = kSignature;
    u32 checksum = 0;  // of everything after the header
};

u32 Checksum(std::span<const u8> body) {
    return static_cast<u32>(crc32_z(0, body.data(), body.size()));
}

std::vector<BundleEntry> DecodeEntries(std::span<const u8> bytes) {
    Header header;
    PayloadReader reader(bytes);
    // Throws when fewer than 8 bytes are there, which keeps the subspan below within range.
    reader(header);
    if (header.signature != kSignature) throw DamagedAsset("it is no bundle");
    const std::span<const u8> body = bytes.subspan(sizeof header);
    if (header.checksum != Checksum(body)) throw DamagedAsset("its checksum is wrong");
    return FromPayload<std::vector<BundleEntry>>(body);
}

}  // namespace

std::shared_ptr<Bundle> Bundle::FromFile(const std::string& file) {
    const std::optional<sys::Bytes> bytes = sys::ReadFile(file);
    if (bytes) return Parse(*bytes, file);
    console::Error(fmt::format("Cannot read the bundle {}", file));
    return nullptr;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::span<const u8> bytes) {
    return Parse(bytes, "in memory");
}

std::shared_ptr<Bundle> Bundle::Parse(std::span<const u8> bytes, std::string_view origin) {
    auto bundle = std::make_shared<Bundle>();
    try {
        bundle->_entries = DecodeEntries(bytes);
    } catch (const DamagedAsset& error) {
        console::Error(fmt::format("Cannot load the bundle {}: {}", origin, error.what()));
        return nullptr;
    }
    // One empty slot for each entry; AssetAt checks an index against the entries alone and relies
    // on equal sizes.
    bundle->_assets.resize(bundle->_entries.size());
    if (bundle->isSceneBundle()) SceneLoader::Offer(bundle);
    return bundle;
}

std::vector<u8> Bundle::Encode(const std::vector<BundleEntry>& entries) {
    const std::vector<u8> body = ToPayload(entries);
    std::vector<u8> bytes = ToPayload(Header{.checksum = Checksum(body)});
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

std::shared_ptr<Asset> Bundle::AssetAt(std::size_t index) {
    if (index >= _entries.size()) return nullptr;
    // A damaged asset leaves its slot null, so each further request decodes and logs again.
    if (!_assets[index]) {
        const BundleEntry& entry = _entries[index];
        _assets[index] = DecodeAsset(entry.kind, entry.path, entry.payload);
    }
    return _assets[index];
}

std::shared_ptr<Asset> Bundle::FindAsset(std::string_view path) {
    // A miss yields the end, whose distance is the entry count: with 3 entries that is index 3,
    // for which AssetAt returns null. Of duplicate paths the first wins.
    return AssetAt(std::ranges::find(_entries, path, &BundleEntry::path) - _entries.begin());
}

bool Bundle::isSceneBundle() const {
    // The first entry alone decides for the whole bundle.
    return !_entries.empty() && _entries.front().path.starts_with(SceneLoader::kFolder);
}

OMBRIX_ASSET_KIND(BundleManifest);

std::shared_ptr<BundleManifest> BundleManifest::Decode(std::span<const u8> payload) {
    return std::make_shared<BundleManifest>(FromPayload<std::vector<Entry>>(payload));
}

std::vector<u8> BundleManifest::EncodeBundle(const std::vector<Entry>& entries) {
    return Bundle::Encode({{"Manifest", std::string(kKind), ToPayload(entries)}});
}

}  // namespace ombrix
