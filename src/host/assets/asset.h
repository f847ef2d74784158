#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/ref.h"

namespace ombrix {

/// A stored resource: a template, an image, a clip. Assets are shared through `shared_ptr` and go with their last
/// holder; a `Ref` to one is a weak handle like any other.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    /// The resource path it was loaded by ("Prefabs/UI/Panels/BagPanel"); empty for one made at run time.
    const std::string& path() const { return _path; }
    /// The last part of the path, unless renamed.
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    void SetPath(std::string path);

    /// An asset with the same content and an id of its own; null for a kind that cannot be copied.
    virtual std::shared_ptr<Asset> Copy() const { return nullptr; }

private:
    std::string _path;
    std::string _name;
};

/// Bytes that the host does not interpret: map files, tables, text.
class BinaryAsset final : public Asset {
public:
    static constexpr std::string_view kKind = "binary";
    static std::shared_ptr<BinaryAsset> Decode(std::span<const u8> payload);

    explicit BinaryAsset(std::vector<u8> bytes);

    const std::vector<u8>& bytes() const { return *_bytes; }
    std::string_view text() const;
    std::shared_ptr<Asset> Copy() const override;

private:
    std::shared_ptr<const std::vector<u8>> _bytes;
};

/// Makes an asset from its payload; null, or any exception, means that the payload is damaged.
using AssetDecoder = std::shared_ptr<Asset> (*)(std::span<const u8> payload);

bool RegisterAssetKind(std::string_view kind, AssetDecoder decoder);

/// Null, with a log line, for an unknown kind or a damaged payload.
std::shared_ptr<Asset> DecodeAsset(std::string_view kind, std::string_view path, std::span<const u8> payload);

}  // namespace ombrix

/// Makes an asset type loadable. It needs `static constexpr std::string_view kKind` and
/// `static std::shared_ptr<Type> Decode(std::span<const u8>)`. Write it once, in the type's source file.
#define OMBRIX_ASSET_KIND(Type)                                                                      \
    [[maybe_unused]] static const bool kAssetKindOf##Type = ::ombrix::RegisterAssetKind(             \
        Type::kKind, [](std::span<const ::ombrix::u8> payload) -> std::shared_ptr<::ombrix::Asset> { \
            return Type::Decode(payload);                                                            \
        })
