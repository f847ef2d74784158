/*
 * Derives a table's stored name from its row class and resolves texts that a row keeps as ids.
 * ReadLanguage fills the id list from a cell; Translate uses the table and field names to pick one
 * id from it and fetch the text.
 */
#include "engine/datacfg/data_config.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

#include "engine/core/byte_array.h"
#include "engine/core/language.h"
#include "engine/core/string_extension.h"
#include "engine/datacfg/strict_number.h"
#include "engine/datacfg/string_data_parser.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

constexpr std::string_view kRowClassPrefix = "DC";

std::string UnqualifiedName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw type name is then used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon rfind gives npos, and npos + 1 is 0, so the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

std::string TableNameOf(const std::type_info& rowClass) {
    std::string name = "t";
    // Two characters are cut without a look at them, so row classes must carry the prefix.
    for (const unsigned char c : UnqualifiedName(rowClass).substr(kRowClassPrefix.size())) {
        if (std::isupper(c)) {
            name += '_';
        }
        name += static_cast<char>(std::tolower(c));
    }
    return name;
}

std::span<const u32> LanguageFields::ReadLanguage(ByteArray& bytes) {
    const std::string cell = bytes.ReadString();
    if (StringExtension::Trim(cell).empty()) {
        return {};
    }
    std::vector<u32> ids;
    for (const std::string& id : StringDataParser::Cut(cell, ';')) {
        ids.push_back(ParseStrict<u32>(id));
    }
    // The ids are gathered in a local first, so a bad one throws before the list changes. The
    // returned span is valid until the next read replaces it.
    _languages = std::move(ids);
    return _languages;
}

std::string LanguageFields::Translate(std::string_view tableName, std::string_view fieldName) const {
    if (_languages.empty()) {
        return {};
    }
    const u32 textID = ValueAt(_languages, OmbrixLanguage::Translate(tableName, fieldName));
    return textID != 0 ? OmbrixLanguage::Translate(textID) : std::string();
}

}  // namespace ombrix
