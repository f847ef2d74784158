#pragma once

#include <algorithm>
#include <deque>
#include <memory_resource>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/byte_array.h"
#include "engine/core/fields.h"
#include "engine/datacfg/data_config.h"
#include "engine/datacfg/row_index.h"

namespace ombrix {

class IDataConfigTable {
public:
    virtual ~IDataConfigTable() = default;
};

/// One inflated table. Only its index is read at first; a row is decoded when it is asked for and is then never freed.
template <class K, class V>
class DataConfigTable final : public IDataConfigTable {
public:
    /// Throws when the index is cut short, has keys of another type or has a key twice.
    DataConfigTable(ByteArray bytes, u32 indicesCount) : _bytes(std::move(bytes)) {
        _indices.reserve(std::min<size_t>(indicesCount, _bytes.length()));
        for (u32 i = 0; i < indicesCount; ++i) {
            RowIndex<K> index;
            index.Read(_bytes);
            if (_bytes.hasError() || !_indices.try_emplace(std::move(index.keyValue), index.offset).second) {
                throw std::runtime_error("row index is cut short or repeats a key.");
            }
        }
        _dataPosition = _bytes.position();
    }

    bool empty() const { return _indices.empty(); }

    /// Null when there is no such row.
    const V* GetData(const K& key) {
        const auto found = _indices.find(key);
        if (found == _indices.end()) {
            return nullptr;
        }
        Entry& entry = found->second;
        if (!entry.row) {
            entry.row = Read(entry.offset);
        }
        return entry.row;
    }

    /// Every row in stored order. Later lookups answer with these rows; those handed out before stay valid.
    Rows<V> GetDataPool() {
        if (!_allLoaded) {
            ReadAll();
            _allLoaded = true;
        }
        return _dataPool;
    }

private:
    struct Entry {
        u32 offset = 0;
        const V* row = nullptr;  // null until decoded
    };

    /// Fields that the bytes end before stay zero or empty.
    const V* Read(u32 pos) {
        _bytes.SetPosition(static_cast<i32>(std::min<i64>(i64{_dataPosition} + pos, _bytes.length())));
        _bytes.SetHasError(false);
        V& row = _rows.emplace_back();
        ReadFields(_bytes, row);
        return &row;
    }

    void ReadAll() {
        _bytes.SetPosition(_dataPosition);
        _bytes.SetHasError(false);
        // A row that is cut short is the last one: what is left of it is no further row.
        while (_bytes.bytesAvailable() > 0 && !_bytes.hasError()) {
            const V* row = Read(static_cast<u32>(_bytes.position() - _dataPosition));
            _indices[row->GetKey()].row = row;
            _dataPool.push_back(row);
        }
    }

    ByteArray _bytes;
    i32 _dataPosition = 0;
    // The index only grows, so its nodes come from an arena rather than from one allocation each.
    std::pmr::monotonic_buffer_resource _arena;
    std::pmr::unordered_map<K, Entry> _indices{&_arena};
    std::deque<V> _rows;
    std::vector<const V*> _dataPool;
    bool _allLoaded = false;
};

}  // namespace ombrix
