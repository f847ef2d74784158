#pragma once

#include "game/data/derived_rows.h"

// What the capitals in a list of costs or conditions ask for.
namespace ombrix {

/// The amount of a list's first capital, or 0.
inline u32 FirstCount(const OmbrixDataFunc& list) {
    const ConfigCapital* first = list.GetCapital();
    return first ? first->count.value : 0;
}

inline bool NamesNumerical(const ConfigCapital& capital, NumericalType type) {
    return capital.type == CapitalType::Numerical && NumericalTypeOf(capital) == type;
}

/// The day of the server's life, counted from its opening.
inline bool NamesOpenServerDay(const ConfigCapital& capital) {
    return NamesNumerical(capital, NumericalType::MiscNumerical) &&
           capital.level.value == ToNumber(MiscType::OpenServerDay);
}

}  // namespace ombrix
