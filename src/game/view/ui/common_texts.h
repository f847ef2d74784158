#pragma once

#include "game/types/text_id.h"

/// The texts that panels of several areas show. Any other is named beside its use.
namespace ombrix::CommonText {

inline constexpr TextId kTopLevel{10};
inline constexpr TextId kLevel{18};  // takes the number
inline constexpr TextId kLackDiamonds{19};
inline constexpr TextId kStage{69};       // takes the number
inline constexpr TextId kActivation{84};  // two parts: inactive, active

}  // namespace ombrix::CommonText
