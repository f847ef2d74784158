/*
 * Turns stored payloads into assets through a table from kind to decoder. The OMBRIX_ASSET_KIND
 * lines fill the table during static initialisation; DecodeAsset looks the kind up, runs the
 * decoder and sets the path on the result. An unknown kind, a null result or a standard exception
 * ends in one log line and null.
 */
#include "host/assets/asset.h"

#include <map>

#include "host/base/log.h"
#include "host/system/bytes.h"

namespace ombrix {
namespace {

// Built on the first call, since registrations from several source files run in no fixed order.
std::map<std::string, AssetDecoder, std::less<>>& Decoders() {
    static std::map<std::string, AssetDecoder, std::less<>> decoders;
    return decoders;
}

}  // namespace

void Asset::SetPath(std::string path) {
    _path = std::move(path);
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
    _name = _path.substr(_path.rfind('/') + 1);
}

OMBRIX_ASSET_KIND(BinaryAsset);

BinaryAsset::BinaryAsset(std::vector<u8> bytes) : _bytes(std::make_shared<std::vector<u8>>(std::move(bytes))) {}

std::shared_ptr<BinaryAsset> BinaryAsset::Decode(std::span<const u8> payload) {
    return std::make_shared<BinaryAsset>(std::vector(payload.begin(), payload.end()));
}

std::string_view BinaryAsset::text() const {
    return sys::AsText(*_bytes);
}

std::shared_ptr<Asset> BinaryAsset::Copy() const {
    return std::make_shared<BinaryAsset>(*this);
}

bool RegisterAssetKind(std::string_view kind, AssetDecoder decoder) {
    // The first decoder of a kind stays; registering the kind again changes nothing and returns
    // false.
    return Decoders().emplace(kind, decoder).second;
}

std::shared_ptr<Asset> DecodeAsset(std::string_view kind, std::string_view path, std::span<const u8> payload) {
    std::string reason = "it is damaged";
    try {
        const auto decoder = Decoders().find(kind);
        if (decoder == Decoders().end()) {
            reason = "its kind is unknown";
        } else if (std::shared_ptr<Asset> asset = decoder->second(payload)) {
            asset->SetPath(std::string(path));
            return asset;
        }
    } catch (const std::exception& error) {
        reason = error.what();
    }
    console::Error(fmt::format("Cannot load the {} {}: {}", kind, path, reason));
    return nullptr;
}

}  // namespace ombrix
