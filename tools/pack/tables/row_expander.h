#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "pack/tables/column.h"

namespace ombrix::pack {

/// A cell as it is written, with the position of its column in the row class.
struct WrittenCell {
    size_t column = 0;
    std::string text;
};

using RowSink = std::function<void(const std::vector<Cell>& cells)>;

/// Hands `sink` every row that one line stands for: one for each combination of its lists and ranges, with formulas
/// worked out and names resolved. Throws std::invalid_argument, naming the column, for a bad cell.
void ExpandLine(std::span<const Column> columns, std::span<const WrittenCell> line, const RowSink& sink);

}  // namespace ombrix::pack
