#pragma once

#include "host/base/types.h"

namespace ombrix {

/// The number of a text in the language table. Name it beside its use: `constexpr TextId kSoldOut{420};`.
/// game/data/game_constant.h turns it into text.
enum class TextId : u32 {};

}  // namespace ombrix
