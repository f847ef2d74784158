/*
 * Builds the package of data tables from the authors' sources. For each known table the matching
 * sources are read into typed rows, checked with the builders that derive further rows from them,
 * and written as one block in key order. Errors are collected across the tables and thrown
 * together at the end, in place of a package. Meanwhile references resolve against the rows being
 * packed, through a callback that ReferScope swaps in.
 */
#include "pack/tables/table_packer.h"

#include <map>
#include <set>
#include <stdexcept>

#include "engine/datacfg/data_config_table_pool.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/derived_row_builders.h"
#include "game/data/table_list.h"
#include "host/assets/asset.h"
#include "host/base/log.h"
#include "pack/pack.h"
#include "pack/tables/table_block.h"

namespace ombrix::pack {
namespace {

using Errors = std::vector<std::string>;

template <class Row>
struct PlacedRow {
    Row row;
    std::string place;
};

template <class Row>
using RowsByKey = std::map<typename Row::Key, PlacedRow<Row>>;

std::string BlockNameOf(const TableSource& source) {
    return "t_" + source.table;
}

/// Runs `build` as the game would later. It fails with what the parsers logged, since that names the cell.
void CheckCells(const std::function<bool()>& build) {
    std::string logged;
    const console::Capture capture([&](console::Level, std::string_view line) { logged = line; });
    try {
        if (build()) return;
    } catch (const std::exception&) {
        // An exception without any logged line is passed on; otherwise the last line logged
        // replaces it.
        if (logged.empty()) throw;
    }
    // Without a ']' find gives npos, and adding 1 wraps to 0, so the whole line is kept.
    throw std::invalid_argument(logged.substr(logged.find(']') + 1));  // without the time stamp
}

template <class Row, class Base, class Derived>
void CheckWith(const Row& row, bool (*build)(const Base&, Derived&)) {
    // Builders for other row classes compile to nothing, so CheckDerivedRow can offer a row to the
    // full list.
    if constexpr (std::same_as<Row, Base>) {
        CheckCells([&] {
            Derived derived;
            return build(row, derived);
        });
    }
}

template <class Row>
void CheckDerivedRow(const Row& row) {
    std::apply([&](auto... builders) { (CheckWith(row, builders), ...); }, kDerivedRowBuilders);
}

template <class Row>
RowsByKey<Row> ReadTable(std::span<const TableSource> sources, Errors& errors) {
    const std::vector<Column> columns = ColumnsOf<Row>();
    RowsByKey<Row> rows;
    for (const TableSource& source : sources) {
        if (BlockNameOf(source) != Row::tableName()) continue;

        const auto addRow = [&](const std::vector<Cell>& cells, const std::string& place) {
            const Row row = RowFromCells<Row>(cells);
            // A source that replaces rows must come after the one it overrides; in the other order
            // the source without the flag fails on the repeated key.
            if (const auto earlier = rows.find(row.GetKey()); earlier != rows.end() && !source.replacesRows) {
                throw std::invalid_argument("repeats the key of " + earlier->second.place);
            }
            CheckDerivedRow(row);
            rows[row.GetKey()] = {row, place};
        };
        ReadRows(source, columns, addRow, errors);
    }
    return rows;
}

/// While it lives, ref(id) answers from the rows being packed rather than from the loaded tables.
class ReferScope {
public:
    explicit ReferScope(std::span<const TableSource> sources) {
        Errors reportedLater;
        // The rows are read before the callback is swapped, and the callback then owns them. An
        // unknown id gives an empty text.
        OmbrixDataFunc::RegisterCallback(
            [rows = ReadTable<DCRefer>(sources, reportedLater)](u16 id) {
                return rows.contains(id) ? rows.at(id).row.content : std::string();
            },
            DataConfigExtraFactory::ParseCapitalData);
    }

    // A copy's destructor would put the usual callback back while the other scope was still in
    // use.
    ReferScope(const ReferScope&) = delete;
    ReferScope& operator=(const ReferScope&) = delete;

    // Also runs when PackTables throws. It registers the usual lookup by name, not whatever was
    // registered before.
    ~ReferScope() {
        OmbrixDataFunc::RegisterCallback(DataConfigExtraFactory::GetReferContent,
                                         DataConfigExtraFactory::ParseCapitalData);
    }
};

void ThrowIfAny(const Errors& errors) {
    std::string message;
    for (const std::string& error : errors) message += (message.empty() ? "" : "\n") + error;
    if (!message.empty()) throw std::runtime_error(message);
}

}  // namespace

ByteArray PackTables(std::span<const TableSource> sources) {
    // Must precede the loop over the tables, whose row checks may ask for references.
    const ReferScope refers(sources);
    ByteArray package;
    Errors errors;
    std::set<std::string> tables;
    ForEachTable([&]<class Row>(std::type_identity<Row>, const char* name) {
        TableBlock block;
        for (const auto& [key, placed] : ReadTable<Row>(sources, errors)) block.Add(placed.row);
        // A table without sources still gets a block, with a row count of zero.
        block.WriteTo(package, name);
        tables.insert(name);
    });
    for (const TableSource& source : sources) {
        // ReadTable silently skips sources of other tables, so a misspelt table name would go
        // unnoticed without this check.
        if (!tables.contains(BlockNameOf(source))) {
            errors.push_back(source.file + ":1: there is no table '" + source.table + "'");
        }
    }
    ThrowIfAny(errors);
    package.SetPosition(0);
    return package;
}

void PackTableStep(Job& job) {
    job.DefineFacts("tableKey", [](const std::string&) { return std::string(DataConfigTablePool::SecryptKey()); });
    job.Cached("tables", [&] {
        // The blocks are encrypted with this key, so the cached result has to depend on it.
        job.DependOn("tableKey", {});
        job.WriteResource(kPackageResource, BinaryAsset::kKind, PackTables(ReadTableSources(job)).bytes());
    });
}

}  // namespace ombrix::pack
