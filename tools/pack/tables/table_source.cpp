/*
 * Reads the `.tsv` files below `tables/` and turns their text into typed rows. `ReadTableSources`
 * loads the files whole; `ReadRows` then goes through one of them line by line. The latest header
 * decides which column a cell belongs to, `ExpandLine` makes rows of the line, and the sink
 * receives them. Exceptions from any of these steps become entries in `errors`.
 */
#include "pack/tables/table_source.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/string_extension.h"
#include "engine/datacfg/string_data_parser.h"
#include "pack/pack.h"
#include "pack/tables/row_expander.h"

namespace ombrix::pack {
namespace {

using Texts = StringDataParser::Pieces;
/// For each cell of a line, the position of its column in the row class.
using Header = std::vector<size_t>;

/// Empty cells at the end are dropped, so editors may keep or strip trailing tabs.
Texts CellsOf(std::string_view line) {
    // A line of only tabs gives `npos`, and `npos + 1` is 0, so the cut text is empty. Gaps inside
    // a line stay: "a", tab, tab, "b", tab gives "a", "" and "b".
    return StringDataParser::Cut(line.substr(0, line.find_last_not_of("\t\r") + 1), '\t');
}

bool IsColumnName(std::span<const Column> columns, std::string_view name) {
    return std::ranges::find(columns, name, &Column::name) != columns.end();
}

Header ReadHeader(const Texts& names, std::span<const Column> columns) {
    Header header;
    for (const std::string& name : names) {
        const auto index = static_cast<size_t>(std::ranges::find(columns, name, &Column::name) - columns.begin());
        if (index == columns.size()) throw std::invalid_argument(Format("there is no column '{0}'", name));
        if (std::ranges::count(header, index) > 0) throw std::invalid_argument(Format("'{0}' is named twice", name));
        header.push_back(index);
    }
    return header;
}

// A line may be shorter than its header; columns without a cell are simply not passed on.
std::vector<WrittenCell> UnderHeader(const Texts& cells, const Header& header) {
    if (cells.size() > header.size()) {
        throw std::invalid_argument(Format("{0} cells under a header of {1}", cells.size(), header.size()));
    }
    std::vector<WrittenCell> line;
    for (size_t i = 0; i < cells.size(); ++i) line.push_back({header[i], cells[i]});
    return line;
}

}  // namespace

std::vector<TableSource> ReadTableSources(Job& job) {
    constexpr std::string_view kFolder = "tables";
    std::vector<TableSource> sources;
    for (const std::string& file : job.Sources(kFolder, ".tsv")) {
        // "mall_goods/spring" belongs to "mall_goods". Without a slash `find` gives `npos`, and
        // the whole stem is the table.
        const std::string stem = StemBelow(kFolder, file);
        sources.push_back({stem.substr(0, stem.find('/')), file, job.ReadText(file)});
    }
    return sources;
}

void ReadRows(const TableSource& source, std::span<const Column> columns, const SourceRowSink& sink,
              std::vector<std::string>& errors) {
    Header header;
    int lineNumber = 0;
    for (const std::string& line : StringDataParser::Cut(source.text, '\n')) {
        // Counted before blank lines and `#` lines are skipped, so messages give the line an
        // editor shows.
        ++lineNumber;
        if (StringExtension::Trim(line).empty() || line.starts_with('#')) continue;

        const std::string place = Format("{0}:{1}", source.file, lineNumber);
        const Texts cells = CellsOf(line);
        // A later line whose first cell is a column name replaces the header, so one file can
        // change its columns midway.
        const bool isHeader = header.empty() || IsColumnName(columns, cells.front());
        try {
            if (isHeader) {
                header = ReadHeader(cells, columns);
            } else {
                ExpandLine(columns, UnderHeader(cells, header), [&](const auto& row) { sink(row, place); });
            }
        } catch (const std::exception& error) {
            errors.push_back(Format("{0}: {1}", place, error.what()));
            if (isHeader) return;  // every line below it would fail too
        }
    }
}

}  // namespace ombrix::pack
