#include "support/game/tables.h"

#include <regex>
#include <stdexcept>

#include "engine/core/string_extension.h"
#include "engine/datacfg/data_config_table_pool.h"
#include "engine/datacfg/string_data_parser.h"
#include "game/data/data_config_extra_factory.h"
#include "game/net/login_manager.h"
#include "host/assets/assets.h"
#include "pack/pack.h"
#include "pack/tables/table_packer.h"

namespace ombrix {
namespace {

std::string ToTsv(std::string_view rows) {
    static const std::regex kGap(" {2,}");
    std::string tsv;
    for (const std::string& line : StringDataParser::Cut(rows, '\n')) {
        const std::string tabbed = std::regex_replace(std::string(StringExtension::Trim(line)), kGap, "\t");
        for (const std::string& cell : StringDataParser::Cut(tabbed, '\t')) tsv += (cell == "-" ? "" : cell) + '\t';
        tsv += '\n';
    }
    return tsv;
}

// The managers keep rows of the tables that go, so they forget the last role first, as at a user switch, and once
// more after, so that the lists they make of the tables are made of the new ones.
void LoadPackage(ByteArray package) {
    LoginManager::ForgetWorldAndRole();
    DataConfigTablePool::Inst().Load(std::move(package));
    if (!DataConfigFactory::Load()) throw std::runtime_error("the tables did not load");
    DataConfigExtraFactory::Load();
    LoginManager::ForgetWorldAndRole();
}

void PackAndLoad(std::vector<pack::TableSource> sources, const std::vector<InlineTable>& tables) {
    for (const InlineTable& table : tables) {
        sources.push_back({table.name, "inline " + table.name, ToTsv(table.rows), true});
    }
    LoadPackage(pack::PackTables(sources));
}

}  // namespace

void LoadTables(const std::vector<InlineTable>& tables) {
    PackAndLoad({}, tables);
}

void LoadSampleTables(const std::vector<InlineTable>& changes) {
    if (changes.empty()) {
        const auto packed = Assets::Load<BinaryAsset>(pack::kPackageResource);
        if (!packed) throw std::runtime_error("the sample tables have not been packed");
        return LoadPackage(ByteArray(packed->bytes()));
    }
    const sys::TempFolder noOutput;
    pack::Job job(OMBRIX_CONTENT_SOURCES, noOutput.path());
    PackAndLoad(pack::ReadTableSources(job), changes);
}

}  // namespace ombrix
