#pragma once

#include <algorithm>
#include <bit>
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>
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
        _indices.Reserve(std::min<size_t>(indicesCount, _bytes.length() / kSmallestIndexEntry));
        for (u32 i = 0; i < indicesCount; ++i) {
            RowIndex<K> index;
            index.Read(_bytes);
            if (_bytes.hasError() || !_indices.Add(std::move(index.keyValue), index.offset)) {
                throw std::runtime_error("row index is cut short or repeats a key.");
            }
        }
        _dataPosition = _bytes.position();
    }

    bool empty() const { return _indices.empty(); }

    /// Null when there is no such row.
    const V* GetData(const K& key) {
        Entry* entry = _indices.Find(key);
        if (!entry) {
            return nullptr;
        }
        if (!entry->row) {
            entry->row = Read(entry->offset);
        }
        return entry->row;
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
    /// Kind, a one-byte key and the offset: no count of entries can be more than the bytes over this.
    static constexpr size_t kSmallestIndexEntry = 6;

    struct Entry {
        const V* row = nullptr;  // null until decoded
        u32 offset = 0;
        bool used = false;  // whether this slot of the index holds a key
        K key{};
    };

    /// The index in one array of slots: open addressing with linear probing, the slot count a power of two and at
    /// least twice the keys, so that a lookup is one multiply and most often one slot. Keys are never removed.
    class Index {
    public:
        bool empty() const { return _count == 0; }

        void Reserve(size_t keys) {
            if (keys * 2 > _slots.size()) {
                Rehash(keys * 2);
            }
        }

        Entry* Find(const K& key) {
            if (_slots.empty()) {
                return nullptr;
            }
            for (size_t i = Home(key);; i = (i + 1) & (_slots.size() - 1)) {
                Entry& slot = _slots[i];
                if (!slot.used) {
                    return nullptr;
                }
                if (slot.key == key) {
                    return &slot;
                }
            }
        }

        /// False, changing nothing, when the key is there already.
        bool Add(K key, u32 offset) { return Insert(std::move(key), offset).second; }

        /// The key's entry, added without a row when it is not there.
        Entry& operator[](const K& key) { return *Insert(key, 0).first; }

    private:
        std::pair<Entry*, bool> Insert(K key, u32 offset) {
            if (Entry* found = Find(key)) {
                return {found, false};
            }
            if ((_count + 1) * 2 > _slots.size()) {
                Rehash((_count + 1) * 2);
            }
            size_t i = Home(key);
            while (_slots[i].used) {
                i = (i + 1) & (_slots.size() - 1);
            }
            _slots[i] = Entry{.row = nullptr, .offset = offset, .used = true, .key = std::move(key)};
            ++_count;
            return {&_slots[i], true};
        }

        void Rehash(size_t atLeast) {
            const size_t size = std::bit_ceil(std::max<size_t>(atLeast, 8));
            std::vector<Entry> old = std::exchange(_slots, std::vector<Entry>(size));
            _shift = 64 - std::countr_zero(size);
            for (Entry& entry : old) {
                if (entry.used) {
                    size_t i = Home(entry.key);
                    while (_slots[i].used) {
                        i = (i + 1) & (size - 1);
                    }
                    _slots[i] = std::move(entry);
                }
            }
        }

        /// Fibonacci hashing: the high bits of the key's hash times 2^64 over the golden ratio.
        size_t Home(const K& key) const {
            return static_cast<size_t>((static_cast<u64>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull) >> _shift);
        }

        std::vector<Entry> _slots;
        size_t _count = 0;
        int _shift = 64;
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
    Index _indices;
    std::deque<V> _rows;
    std::vector<const V*> _dataPool;
    bool _allLoaded = false;
};

}  // namespace ombrix
