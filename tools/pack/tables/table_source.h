#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "pack/tables/column.h"

namespace ombrix::pack {

class Job;

/// One TSV file: a table, or one feature's share of it.
struct TableSource {
    std::string table;  // without the "t_": "item", "mall_goods"
    std::string file;   // for messages
    std::string text;
    bool replacesRows = false;  // its keys may repeat earlier ones, and then win
};

/// Every `<table>.tsv` and `<table>/**.tsv` below `tables/`, in path order.
std::vector<TableSource> ReadTableSources(Job& job);

/// Gets a row's cells and its place, "file:line". It throws to refuse the row.
using SourceRowSink = std::function<void(const std::vector<Cell>& cells, const std::string& place)>;

/// Hands every row of a source to `sink`. A bad line adds "file:line: reason" to `errors`, and reading goes on.
void ReadRows(const TableSource& source, std::span<const Column> columns, const SourceRowSink& sink,
              std::vector<std::string>& errors);

}  // namespace ombrix::pack
