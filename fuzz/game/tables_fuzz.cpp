#include <set>

#include "engine/datacfg/data_config_table_pool.h"
#include "game/data/data_config_extra_factory.h"
#include "game/data/derived_row_builders.h"
#include "game/data/table_list.h"
#include "host/assets/assets.h"
#include "pack/tables/table_block.h"
#include "pack/tables/table_packer.h"
#include "support/target.h"

namespace ombrix::fuzz {

/// The input is a data-configuration package or, since no mutation survives inflating, the number of a table, a row
/// count and that table's plain bytes. Every row is decoded and its cells are parsed.
class TablesTarget : public Target {
public:
    TablesTarget() {
        DataConfigTablePool::Inst().Load(ByteArray(Assets::Load<BinaryAsset>(pack::kPackageResource)->bytes()));
        Require(DataConfigFactory::Load(), "the sample tables load");
        DataConfigExtraFactory::Load();
    }

private:
    static constexpr u8 kWholePackage = 255;
    static constexpr size_t kSeedsPerTable = 4;

    /// A few rows of each table, and the first row of each type in those whose rows have one: the features write
    /// cells of their own shapes under their own types.
    Corpus Seeds() override {
        Corpus seeds;
        u8 number = 0;
        ForEachTable([&]<class Row>(std::type_identity<Row>, const char*) {
            const Rows<Row> rows = DataConfigTablePool::Inst().GetAllData<Row>();
            for (size_t at = 0; at < rows.size(); at += rows.size() / kSeedsPerTable + 1) {
                seeds.push_back(Prefixed(number, TableOf(*rows[at])));
            }
            if constexpr (requires(const Row& row) { row.type; }) {
                std::set<decltype(Row::type)> types;
                for (const Row* row : rows) {
                    if (types.insert(row->type).second) seeds.push_back(Prefixed(number, TableOf(*row)));
                }
            }
            ++number;
        });

        ByteArray package;
        pack::TableBlock block;
        block.Add(DCBadWord());
        block.WriteTo(package, "t_other");
        block.WriteTo(package, DCBadWord::tableName());
        seeds.push_back(Prefixed(kWholePackage, package.bytes()));
        return seeds;
    }

    void Run(sys::ByteView input) override {
        const u8 chosen = TakeByte(input);
        try {
            if (chosen == kWholePackage) return ReadPackage(input);
            u8 number = 0;
            ForEachTable([&]<class Row>(std::type_identity<Row>, const char*) {
                if (number++ == chosen) ReadTable<Row>(input);
            });
        } catch (const std::runtime_error&) {
            // as promised for an unsound index
        } catch (const std::invalid_argument&) {
            // and for a malformed cell
        }
    }

    template <class Row>
    static sys::Bytes TableOf(const Row& row) {
        ByteArray table;
        RowIndex<typename Row::Key>{row.GetKey()}.Write(table);
        WriteFields(table, row);
        return Prefixed(1, table.bytes());
    }

    static void ReadPackage(sys::ByteView input) {
        ByteArray package(CopyOf(input));
        DataConfigTablePool::Verify(package);

        DataConfigTablePool pool;
        pool.Load(ByteArray(CopyOf(input)));
        pool.Init();
        if (pool.Load<DCBadWord>(DCBadWord::tableName())) pool.GetAllData<DCBadWord>();
    }

    template <class Row>
    static void ReadTable(sys::ByteView input) {
        const u8 rowCount = TakeByte(input);
        DataConfigTable<typename Row::Key, Row> table(ByteArray(CopyOf(input)), rowCount);
        table.GetData(1);
        for (const Row* row : table.GetDataPool()) {
            std::apply([row](auto... builders) { (Derive(*row, builders), ...); }, kDerivedRowBuilders);
        }
    }

    template <class Row, class Base, class Derived>
    static void Derive(const Row& row, bool (*build)(const Base&, Derived&)) {
        if constexpr (std::same_as<Row, Base>) {
            Derived derived;
            build(row, derived);
        }
    }
};

OMBRIX_FUZZ_TARGET(TablesTarget)

}  // namespace ombrix::fuzz
