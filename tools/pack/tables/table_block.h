#pragma once

#include <string_view>

#include "engine/core/byte_array.h"
#include "engine/core/fields.h"
#include "engine/datacfg/row_index.h"

namespace ombrix::pack {

/// Collects the rows of one table and writes them as a block of the data-configuration package.
class TableBlock {
public:
    template <class Row>
    void Add(const Row& row) {
        RowIndex<typename Row::Key>{row.GetKey(), static_cast<u32>(_rows.length())}.Write(_index);
        WriteFields(_rows, row);
        ++_count;
    }

    void WriteTo(ByteArray& package, std::string_view tableName) const;

private:
    ByteArray _index;
    ByteArray _rows;
    u32 _count = 0;
};

}  // namespace ombrix::pack
