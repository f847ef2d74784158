#pragma once

#include <string>
#include <string_view>
#include <vector>

// Tables for tests. Loading drops the tables and rows that were loaded before, and with them the world and the role
// that the managers keep, as a user switch does.
namespace ombrix {

/// Rows written inside a test, in the notation of docs/tables.md. Two or more blanks separate cells as a tab does,
/// a lone `-` is an empty cell, and indentation is ignored:
///
///     LoadTables({{"item", R"(
///         id    name        type   saleCapitals
///         1001  Iron Sword  Equip  $1|20
///         1002  Herb        Item   -
///     )"}});
struct InlineTable {
    std::string name;  // "item", "mall_goods"
    std::string_view rows;
};

/// Loads these rows and nothing else; every other table is empty. Throws when a row does not pack.
void LoadTables(const std::vector<InlineTable>& tables);

/// Loads the sample game's tables, with `changes` added to them or replacing the rows of the same keys.
/// With changes the tables are packed anew, which takes a moment.
void LoadSampleTables(const std::vector<InlineTable>& changes = {});

}  // namespace ombrix
