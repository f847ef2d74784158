#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/byte_array.h"
#include "engine/core/singleton.h"
#include "engine/datacfg/data_config_table.h"

namespace ombrix {

/// Finds the data-configuration package, splits it into tables and routes typed lookups to them.
///
/// The package is a run of blocks: table name, u32 size of the rest, an unused u32, u32 index count, and the table as a
/// zlib stream whose head is scrambled. Load runs on the main thread; Init, Load<V> and Finish on one worker; lookups
/// on the main thread again, once that worker has reported.
class DataConfigTablePool : public OmbrixSingleton<DataConfigTablePool> {
public:
    /// Scrambles the head of every block; a setting of the build.
    static std::string_view SecryptKey();
    /// The part of a block's size that comes before its compressed table.
    static constexpr u32 kBlockHeaderSize = 8;

    /// Takes the downloaded package, else the one built into the app, unless one is held already.
    void Load();
    /// Holds this package in place of the stored ones.
    void Load(ByteArray package) {
        _dataBytes = std::move(package);
        _downloaded = false;
    }
    bool hasPackage() const { return _dataBytes.has_value(); }
    /// Whether the package last held came from the resource folder rather than from the app.
    bool downloaded() const { return _downloaded; }

    /// Drops all tables and splits the package into blocks. False when it is damaged or missing.
    bool Init();
    /// Releases the blocks that no table has claimed.
    void Finish() { _dataConfigBytes.reset(); }
    /// Whether anything since Init was unreadable. A table without a block is not damage.
    bool damaged() const { return _damaged; }
    /// The tables built since Init.
    u32 loadedTables() const { return _loadedSinceInit; }
    /// Whether the tables have loaded since the load that `seen` holds, which then holds this one: a list made of
    /// rows is made again then, since the rows it holds have gone.
    bool ReloadedSince(u32& seen) const { return std::exchange(seen, _generation) != _generation; }

    void UseStorage(bool value) { _useLocalStorage = value; }

    /// Whether the blocks from the cursor on fit the buffer exactly. Inflates nothing; any thread may call it.
    static bool Verify(ByteArray& bytes);

    /// Builds V's table from the block `cfgName`. Throws when its index is unsound.
    template <class V>
    bool Load(const std::string& cfgName) {
        std::optional<ConfigBytes> block = Claim(cfgName);
        if (!block) {
            return false;
        }
        auto table = std::make_unique<Table<V>>(std::move(block->bytes), block->indicesCount);
        if (V::tableKey == 0) {
            _loadedTables.push_back(&loaded<V>);
        }
        loaded<V> = table.get();
        V::tableKey = File(std::move(table));
        ++_loadedSinceInit;
        return true;
    }

    template <class V>
    const V* GetData(const typename V::Key& key) {
        Table<V>* table = Find<V>();
        return table ? table->GetData(key) : nullptr;
    }

    /// Empty while the table is not loaded.
    template <class V>
    Rows<V> GetAllData() {
        Table<V>* table = Find<V>();
        return table ? table->GetDataPool() : Rows<V>();
    }

    template <class V>
    bool HasRows() {
        const Table<V>* table = Find<V>();
        return table && !table->empty();
    }

private:
    template <class V>
    using Table = DataConfigTable<typename V::Key, V>;

    /// An inflated block that waits for its table; the error flag marks one that did not inflate.
    struct ConfigBytes {
        ByteArray bytes;
        u32 indicesCount = 0;
    };

    /// V's table as filed under V::tableKey, kept beside the key so that a lookup reaches it in one step. Init clears
    /// it with the tables it drops, and each load of V's table sets it again.
    template <class V>
    static inline IDataConfigTable* loaded = nullptr;

    template <class V>
    static Table<V>* Find() {
        return static_cast<Table<V>*>(loaded<V>);
    }

    bool Split(ByteArray& package);
    bool ReadBlock(ByteArray& package);
    std::optional<ConfigBytes> Claim(const std::string& cfgName);
    u32 File(std::unique_ptr<IDataConfigTable> table);

    /// By table key. Slot 0 stays empty for the tables that never loaded, and no key is given out twice.
    std::vector<std::unique_ptr<IDataConfigTable>> _dataConfigPool = decltype(_dataConfigPool)(1);
    /// The `loaded` slot of every row type whose table has loaded at least once.
    std::vector<IDataConfigTable**> _loadedTables;
    /// None after a damaged package and after Finish.
    std::optional<std::map<std::string, ConfigBytes>> _dataConfigBytes{std::in_place};
    std::optional<ByteArray> _dataBytes;
    bool _useLocalStorage = true;
    bool _damaged = false;
    bool _downloaded = false;
    u32 _loadedSinceInit = 0;
    u32 _generation = 0;
};

}  // namespace ombrix
