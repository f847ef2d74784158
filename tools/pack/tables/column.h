#pragma once

#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "host/base/enum.h"
#include "host/base/numbers.h"

namespace ombrix::pack {

/// What the packer needs to know of one field of a row class.
struct Column {
    enum class Kind { Text, Bool, Integer, Real };

    std::string_view name;
    Kind kind = Kind::Text;
    i64 min = 0;
    i64 max = 0;
    const EnumTable* members = nullptr;  // the names that may stand for its numbers
};

/// A cell's value, in the member that its column's kind uses.
struct Cell {
    std::string text;
    i64 integer = 0;
    double real = 0;
};

template <class T>
Column ColumnOf(std::string_view name) {
    if constexpr (Enumeration<T>) {
        Column column = ColumnOf<std::underlying_type_t<T>>(name);
        if constexpr (NamedEnum<T>) column.members = &EnumTableOf<T>();
        return column;
    } else if constexpr (std::same_as<T, bool>) {
        return {name, Column::Kind::Bool, 0, 1};
    } else if constexpr (std::integral<T>) {
        using Limits = std::numeric_limits<T>;
        return {name, Column::Kind::Integer, Limits::min(), SaturateCast<i64>(Limits::max())};
    } else {
        return {name, std::floating_point<T> ? Column::Kind::Real : Column::Kind::Text};
    }
}

template <class Row>
std::vector<Column> ColumnsOf() {
    std::vector<Column> columns;
    Row row;
    ForEachField(row, [&]<class T>(std::string_view name, T&) { columns.push_back(ColumnOf<T>(name)); });
    return columns;
}

/// `cells` has one cell for each of ColumnsOf<Row>.
template <class Row>
Row RowFromCells(const std::vector<Cell>& cells) {
    Row row;
    auto next = cells.begin();
    ForEachField(row, [&]<class T>(std::string_view, T& field) {
        const Cell& cell = *next++;
        if constexpr (std::same_as<T, std::string>) {
            field = cell.text;
        } else if constexpr (std::floating_point<T>) {
            field = static_cast<T>(cell.real);
        } else {
            field = static_cast<T>(cell.integer);
        }
    });
    return row;
}

}  // namespace ombrix::pack
