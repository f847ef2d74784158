#pragma once

#include <span>

#include "engine/core/byte_array.h"
#include "pack/tables/table_source.h"

namespace ombrix::pack {

/// The resource path of the package that is built into the app.
constexpr const char* kPackageResource = "DataCfgs/datacfg.ombrix";

/// Makes the data-configuration package: every table of the game, its rows in key order. docs/tables.md describes the
/// sources. Throws std::runtime_error with one "file:line: reason" for each bad line.
ByteArray PackTables(std::span<const TableSource> sources);

/// The packer's step: makes that package from `tables/` and builds it into the app.
void PackTableStep(Job& job);

}  // namespace ombrix::pack
