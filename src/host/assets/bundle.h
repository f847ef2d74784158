#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/assets/asset.h"

namespace ombrix {

/// One asset of a bundle, still encoded.
struct BundleEntry {
    std::string path;
    std::string kind;
    std::vector<u8> payload;

    void Fields(auto& io) { io(path, kind, payload); }
};

/// A file of assets, guarded by a checksum. Dropping the bundle unloads it; assets that are still held stay usable.
class Bundle final : public Asset {
public:
    /// Null, with a log line, when the bundle is unreadable or damaged.
    static std::shared_ptr<Bundle> FromFile(const std::string& file);
    static std::shared_ptr<Bundle> FromBytes(std::span<const u8> bytes);
    static std::vector<u8> Encode(const std::vector<BundleEntry>& entries);

    /// Decoded on first use, then shared. Null when the bundle is empty or the asset is damaged or no `T`.
    template <class T = Asset>
    std::shared_ptr<T> FirstAsset() {
        return std::dynamic_pointer_cast<T>(AssetAt(0));
    }
    std::shared_ptr<Asset> AssetAt(std::size_t index);
    std::shared_ptr<Asset> FindAsset(std::string_view path);
    std::size_t assetCount() const { return _entries.size(); }

    /// True when it holds host scenes: templates below "Scenes/".
    bool isSceneBundle() const;

private:
    static std::shared_ptr<Bundle> Parse(std::span<const u8> bytes, std::string_view origin);

    std::vector<BundleEntry> _entries;
    std::vector<std::shared_ptr<Asset>> _assets;
};

/// The list of all bundles of a release and what each depends on; the first asset of the manifest bundle.
class BundleManifest final : public Asset {
public:
    struct Entry {
        std::string name;
        std::vector<std::string> dependencies;

        void Fields(auto& io) { io(name, dependencies); }
    };

    static constexpr std::string_view kKind = "manifest";
    static std::shared_ptr<BundleManifest> Decode(std::span<const u8> payload);
    /// The whole manifest bundle, ready to be written to a file.
    static std::vector<u8> EncodeBundle(const std::vector<Entry>& entries);

    explicit BundleManifest(std::vector<Entry> entries) : _entries(std::move(entries)) {}

    const std::vector<Entry>& entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace ombrix
