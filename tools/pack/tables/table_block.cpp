#include "pack/tables/table_block.h"

#include "engine/core/encrypt_helper.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "host/system/compression.h"

namespace ombrix::pack {

void TableBlock::WriteTo(ByteArray& package, std::string_view tableName) const {
    ByteArray table = _index;
    table.WriteBytes(_rows);
    sys::Bytes stream = sys::Deflate(table.bytes());

    // The reader unscrambles a key's length of bytes even where that runs into the next block. Padding, which zlib
    // ignores, keeps the scrambled bytes of a tiny table within its own.
    const std::string_view key = DataConfigTablePool::SecryptKey();
    stream.resize(std::max(stream.size(), key.size()));
    EncryptHelper::EncryptBytes(key, stream);

    package.WriteString(tableName);
    package.WriteUInt32(DataConfigTablePool::kBlockHeaderSize + static_cast<u32>(stream.size()));
    package.WriteUInt32(static_cast<u32>(table.length()));  // no reader looks at it
    package.WriteUInt32(_count);
    package.WriteBytes(stream);
}

}  // namespace ombrix::pack
