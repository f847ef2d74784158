#pragma once

#include <optional>
#include <string_view>

#include "engine/core/byte_array.h"
#include "engine/res/res_manager.h"

namespace ombrix {

/// The content of a binary resource in a buffer of the caller's own, which may be unscrambled in place. The cache keeps
/// no reference for it.
inline std::optional<ByteArray> LoadResBytes(ResType type, std::string_view path) {
    const auto asset = ResManager::Inst().LoadRes<BinaryAsset>(type, path, false);
    if (!asset) return std::nullopt;
    ByteArray bytes(asset->bytes());
    ResManager::Inst().DestroyRes(asset);
    return bytes;
}

}  // namespace ombrix
