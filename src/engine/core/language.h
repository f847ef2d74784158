#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "host/base/enum.h"

namespace ombrix {

namespace ui {
class Texture;
}

/// `CN` is simplified Chinese and `TW` traditional.
OMBRIX_ENUM(LanguageType, i32, AF, AR, BE, BG, EU, CA, CS, DA, DE, EL, EN, ES, ET, FO, FI, FR, HR, HU, ID, IS, IT, IW,
            JA, KO, LT, LV, MK, NL, NO, PL, PT, RO, RU, SH, SK, SL, SQ, SR, SV, TH, TR, UK, VI, CN, TW, Max);

/// The current language, and the hooks that translate content made for another. It only routes: without its hook, a
/// translation is the empty text.
class OmbrixLanguage {
public:
    using Translator = std::function<std::string(LanguageType, u32 languageID)>;
    using AtlasTranslator = std::function<std::string(LanguageType, std::string_view spriteName)>;
    using TextureTranslator = std::function<void(LanguageType, ui::Texture& tex, std::string_view textureName)>;
    using FieldTranslator = std::function<i32(LanguageType, std::string_view tableName, std::string_view fieldName)>;

    /// `Max` asks for the device's language; one that is not supported changes nothing.
    static void Init(LanguageType type);

    static LanguageType language() { return _language; }
    static void SetLanguage(LanguageType type) { _language = type; }
    static bool IsNeedTranslate(LanguageType lang) { return lang != _language; }

    /// The languages registered as available.
    static const std::set<LanguageType>& languages() { return _languages; }
    static void Register(LanguageType type) { _languages.insert(type); }
    static bool Contains(LanguageType type) { return _languages.contains(type); }

    // An empty handler removes the hook.
    static void SetTranslator(Translator handler) { _translator = std::move(handler); }
    static void SetAtlasTranslator(AtlasTranslator handler) { _atlasTranslator = std::move(handler); }
    static void SetTextureTranslator(TextureTranslator handler) { _textureTranslator = std::move(handler); }
    static void SetFieldTranslator(FieldTranslator handler) { _fieldTranslator = std::move(handler); }

    static std::string Translate(u32 languageID);
    /// The sprite to show instead.
    static std::string Translate(std::string_view spriteName);
    /// Has the widget's image replaced.
    static void Translate(ui::Texture& tex, std::string_view textureName);
    /// The index of the field's text column; -1 without the hook.
    static i32 Translate(std::string_view tableName, std::string_view fieldName);

private:
    static inline LanguageType _language = LanguageType::CN;
    static inline std::set<LanguageType> _languages;
    static inline Translator _translator;
    static inline AtlasTranslator _atlasTranslator;
    static inline TextureTranslator _textureTranslator;
    static inline FieldTranslator _fieldTranslator;
};

}  // namespace ombrix
