#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "host/base/types.h"

namespace ombrix {

class ByteArray;

/// Every row of a table, in table order.
template <class V>
using Rows = std::span<const V* const>;

/// The name of a row class's table: DCSkillUpgrade is stored as "t_skill_upgrade".
std::string TableNameOf(const std::type_info& rowClass);

/// The text ids of a row whose texts are kept in the language tables.
class LanguageFields {
public:
    /// Reads a cell of text ids separated by ';' and keeps them. An empty cell gives none and changes nothing.
    /// Throws std::invalid_argument for an id that is no number.
    std::span<const u32> ReadLanguage(ByteArray& bytes);

protected:
    std::string Translate(std::string_view tableName, std::string_view fieldName) const;

private:
    std::vector<u32> _languages;
};

/// Base of the row class V, whose key is a K. V supplies its columns (OMBRIX_FIELDS) and `K GetKey() const`.
template <class K, class V>
class DataConfig : public LanguageFields {
public:
    using Key = K;

    /// Where the pool keeps V's table; 0 until it has loaded.
    static inline u32 tableKey = 0;

    static const std::string& tableName() {
        static const std::string name = TableNameOf(typeid(V));
        return name;
    }

    /// The translation of one of the row's language fields; empty when there is none.
    std::string Translate(std::string_view fieldName) const {
        return LanguageFields::Translate(tableName(), fieldName);
    }
};

}  // namespace ombrix
