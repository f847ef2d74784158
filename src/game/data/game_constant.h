#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "game/types/table_enums.h"
#include "game/types/text_id.h"
#include "host/base/numbers.h"

namespace ombrix {

/// The language table and the constant table. What is absent reads as the empty text or 0.
class GameConstant {
public:
    /// The denominator of rates and odds.
    static constexpr i32 MIRIADE = 10000;
    /// Screens scan the subtypes of an activity from 1 to below this, until one is missing.
    static constexpr u32 MAX_DYN_TASK_SUBTYPE = 65535;

    static const std::string& GetText(TextId textID);
    /// One of the text's parts, which are separated by ';' and counted from 0.
    static std::string GetText(TextId textID, i64 idx);
    static std::vector<std::string> GetTexts(TextId textID);

    /// For an integer type the number is rounded, halves to even, and held to the type's range.
    template <class T = u32>
    static T GetValue(ConstantType type) {
        if constexpr (std::integral<T>) {
            return RoundHalfEven<T>(GetNumber(type));
        } else {
            return GetNumber(type);
        }
    }

    static const std::string& GetStr(ConstantType type);
    static std::string GetStr(ConstantType type, i64 idx);
    /// The value of a constant without a row.
    static float GetDefaultValue(ConstantType type);

private:
    static float GetNumber(ConstantType type);
};

/// A table text with its placeholders filled: `TextOf(kNeedLevel, level)`.
template <class... Arguments>
std::string TextOf(TextId id, const Arguments&... arguments) {
    if constexpr (sizeof...(arguments) == 0) {
        return GameConstant::GetText(id);
    } else {
        return Format(GameConstant::GetText(id), arguments...);
    }
}

/// The same for one part of a text, chosen by a number, a bool or an enumeration: `TextPart(kQualityNames, quality)`.
template <class Index, class... Arguments>
requires std::integral<Index> || Enumeration<Index> std::string TextPart(TextId id, Index part,
                                                                         const Arguments&... arguments) {
    std::string text = GameConstant::GetText(id, static_cast<i64>(part));
    if constexpr (sizeof...(arguments) == 0) {
        return text;
    } else {
        return Format(text, arguments...);
    }
}

}  // namespace ombrix
