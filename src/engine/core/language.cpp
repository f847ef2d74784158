/*
 * Picks the current language, from the device if asked, and passes each translation request to the
 * hook installed for its kind of content. The language is handed over on every call, so a change
 * takes effect with the next request, but nothing already translated is redone here.
 */
#include "engine/core/language.h"

#include <algorithm>
#include <optional>

#include "host/system/environment.h"

namespace ombrix {
namespace {

using enum LanguageType;

/// Locales by their ISO 639 language; one with a region stands ahead of its language's general entry.
constexpr std::pair<std::string_view, LanguageType> kLocales[] = {
    {"af", AF}, {"ar", AR}, {"be", BE},    {"bg", BG},    {"ca", CA}, {"cs", CS}, {"da", DA},    {"de", DE},
    {"el", EL}, {"en", EN}, {"es", ES},    {"et", ET},    {"eu", EU}, {"fi", FI}, {"fo", FO},    {"fr", FR},
    {"he", IW}, {"hr", SR}, {"hu", HU},    {"id", ID},    {"is", IS}, {"it", IT}, {"ja", JA},    {"ko", KO},
    {"lt", LT}, {"lv", LV}, {"nb", NO},    {"nl", NL},    {"nn", NO}, {"no", NO}, {"pl", PL},    {"pt", PT},
    {"ro", RO}, {"ru", RU}, {"sk", SK},    {"sl", SL},    {"sr", SR}, {"sv", SV}, {"th", TH},    {"tr", TR},
    {"uk", UK}, {"vi", VI}, {"zh_HK", TW}, {"zh_TW", TW}, {"zh", CN}, {"C", EN},  {"POSIX", EN},
};

// Tries the full locale and its part before the underscore in a single walk, so table order
// decides: "zh_HK" stops at its own entry, while "zh_SG" falls through to "zh" and gives `CN`.
std::optional<LanguageType> DeviceLanguage() {
    const std::string locale = sys::Environment::locale();
    const std::string language = locale.substr(0, locale.find('_'));
    for (const auto& [name, type] : kLocales) {
        if (name == locale || name == language) return type;
    }
    return std::nullopt;
}

}  // namespace

void OmbrixLanguage::Init(LanguageType type) {
    _language = type == Max ? DeviceLanguage().value_or(_language) : type;
}

std::string OmbrixLanguage::Translate(u32 languageID) {
    // Calling an empty `std::function` throws, so each hook is tested first.
    return _translator ? _translator(_language, languageID) : "";
}

std::string OmbrixLanguage::Translate(std::string_view spriteName) {
    return _atlasTranslator ? _atlasTranslator(_language, spriteName) : "";
}

void OmbrixLanguage::Translate(ui::Texture& tex, std::string_view textureName) {
    if (_textureTranslator) _textureTranslator(_language, tex, textureName);
}

// Zero could be a real column index, so a missing hook answers -1.
i32 OmbrixLanguage::Translate(std::string_view tableName, std::string_view fieldName) {
    return _fieldTranslator ? _fieldTranslator(_language, tableName, fieldName) : -1;
}

}  // namespace ombrix
