#pragma once

#include "host/base/enum.h"

namespace ombrix {

/// What a cost, a reward or a condition is counted in.
OMBRIX_ENUM(CapitalType, u8, None, Money, Item, ItemPack, Numerical, Module, Max);

}  // namespace ombrix
