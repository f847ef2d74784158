/*
 * Loads the package of tables and cuts it into named blocks from which tables are built. Init
 * drops the previous tables, takes the bytes that Load fetched and has Split decode and inflate
 * each block into _dataConfigBytes. Claim then hands out a block by name, and File stores a table
 * and returns its index. Broken framing fails Init, while a block that does not inflate is
 * reported when it is claimed.
 */
#include "engine/datacfg/data_config_table_pool.h"

#include "engine/core/debug.h"
#include "engine/core/encrypt_helper.h"
#include "engine/platform/ombrix_platform.h"
#include "engine/res/res_bytes.h"
#include "engine/storage/storage.h"

namespace ombrix {
namespace {

constexpr std::string_view kPackageFile = OmbrixStorage::kTablesFile;

/// Reads a block's size; none when that fails or the block runs past the end.
std::optional<i32> ReadBlockSize(ByteArray& package) {
    const u32 size = package.ReadUInt32();
    // std::cmp_greater compares by value whatever the signs. In a 100-byte package a size of
    // 0xFFFFFFFF is refused here instead of becoming -1 in the cast.
    if (package.hasError() || std::cmp_greater(size, package.bytesAvailable())) {
        return std::nullopt;
    }
    return static_cast<i32>(size);
}

}  // namespace

std::string_view DataConfigTablePool::SecryptKey() {
    return EncryptHelper::dataConfigKey();
}

void DataConfigTablePool::Load() {
    // Bytes that Init has not yet taken are kept, so Load may run ahead of it.
    if (_dataBytes) {
        return;
    }
    if (_useLocalStorage && OmbrixPlatform::runtimeType() != RuntimeType::Editor) {
        _dataBytes = OmbrixStorage::LoadRes(kPackageFile);
    }
    // Must be set before the fallback, after which _dataBytes no longer tells where the bytes came
    // from.
    _downloaded = _dataBytes.has_value();
    if (!_dataBytes) {
        _dataBytes = LoadResBytes(ResType::DataTable, kPackageFile);
    }
    if (!_dataBytes) {
        OmbrixDebug::Error("Load Data Config Error: data config package is not exist.");
    }
}

bool DataConfigTablePool::Init() {
    Load();
    // The pointers registered here are cleared before the tables are destroyed, so that none is
    // left dangling.
    for (IDataConfigTable** table : _loadedTables) {
        *table = nullptr;
    }
    // The slots are emptied but not removed, so File never gives out an old index again.
    for (auto& table : _dataConfigPool) {
        table.reset();
    }
    _dataConfigBytes.emplace();
    _damaged = false;
    _loadedSinceInit = 0;
    ++_generation;

    // Moving the package out frees it when Init returns and makes the next Load read it anew.
    std::optional<ByteArray> package = std::exchange(_dataBytes, std::nullopt);
    if (package && Split(*package)) {
        return true;
    }
    // One broken block discards the ones read before it too; Claim then returns nullopt without
    // logging.
    _dataConfigBytes.reset();
    _damaged = true;
    return false;
}

bool DataConfigTablePool::Split(ByteArray& package) {
    while (package.bytesAvailable() > 0) {
        if (!ReadBlock(package)) {
            OmbrixDebug::Error("Load Data Config Error: data config package data error.");
            return false;
        }
    }
    return true;
}

bool DataConfigTablePool::ReadBlock(ByteArray& package) {
    std::string name = package.ReadString();
    const std::optional<i32> blockSize = ReadBlockSize(package);
    // The block size includes the header, so a smaller one would make streamSize negative.
    if (!blockSize || std::cmp_less(*blockSize, kBlockHeaderSize)) {
        return false;
    }
    package.ReadUInt32();
    ConfigBytes block{.bytes = ByteArray(), .indicesCount = package.ReadUInt32()};

    const i32 streamSize = *blockSize - static_cast<i32>(kBlockHeaderSize);
    // Decoding has to come before inflating, which needs the plain compressed stream.
    EncryptHelper::Decode(package, package.position(), SecryptKey());
    if (!package.TryUnCompressBytes(package.position(), streamSize, block.bytes)) {
        // The block stays in the map with its error flag set, so the other tables remain usable
        // and Claim can report this one.
        block.bytes.SetHasError(true);
    }
    package.SetPosition(package.position() + streamSize);
    // A later block of the same name replaces the earlier one.
    _dataConfigBytes->insert_or_assign(std::move(name), std::move(block));
    return true;
}

// Walks names and sizes alone and decodes nothing, so true means that the blocks fill the bytes
// exactly, not that each will inflate. The read position is moved along the way.
bool DataConfigTablePool::Verify(ByteArray& bytes) {
    while (bytes.bytesAvailable() > 0) {
        bytes.ReadString();
        const std::optional<i32> blockSize = ReadBlockSize(bytes);
        if (!blockSize) {
            return false;
        }
        bytes.SetPosition(bytes.position() + *blockSize);
    }
    return true;
}

std::optional<DataConfigTablePool::ConfigBytes> DataConfigTablePool::Claim(const std::string& cfgName) {
    if (!_dataConfigBytes) {
        return std::nullopt;
    }
    // extract removes the block, damaged or not, so a second claim of the same name finds nothing
    // until Init runs again.
    auto block = _dataConfigBytes->extract(cfgName);
    if (!block) {
        OmbrixDebug::Error("Load Data Config Error: data config[ {0} ] bytes not exist.", cfgName);
        return std::nullopt;
    }
    if (block.mapped().bytes.hasError()) {
        OmbrixDebug::Error("Load Data Config Error: data config[ {0} ] bytes not enough.", cfgName);
        _damaged = true;
        return std::nullopt;
    }
    return std::move(block.mapped());
}

u32 DataConfigTablePool::File(std::unique_ptr<IDataConfigTable> table) {
    _dataConfigPool.push_back(std::move(table));
    return static_cast<u32>(_dataConfigPool.size() - 1);
}

}  // namespace ombrix
