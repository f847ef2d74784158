#pragma once

#include "game/data/derived_rows.h"

// What a capital in a list of conditions asks about.
namespace ombrix {

inline bool NamesNumerical(const ConfigCapital& capital, NumericalType type) {
    return capital.type == CapitalType::Numerical && NumericalTypeOf(capital) == type;
}

/// The day of the server's life, counted from its opening.
inline bool NamesOpenServerDay(const ConfigCapital& capital) {
    return NamesNumerical(capital, NumericalType::MiscNumerical) &&
           capital.level.value == ToNumber(MiscType::OpenServerDay);
}

}  // namespace ombrix
