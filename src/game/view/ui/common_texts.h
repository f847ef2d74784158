#pragma once

#include "game/types/text_id.h"

/// The texts that panels of several areas show. Any other is named beside its use.
namespace ombrix::CommonText {

inline constexpr TextId kTopLevel{10};
inline constexpr TextId kLevel{18};  // takes the number
inline constexpr TextId kLackDiamonds{19};
inline constexpr TextId kStage{69};          // takes the number
inline constexpr TextId kActivation{84};     // two parts: inactive, active
inline constexpr TextId kMaterialNeed{125};  // takes the material's name and the count it takes
inline constexpr TextId kOwned{126};         // takes the count held
inline constexpr TextId kPower{147};         // takes the figure
inline constexpr TextId kBonusLevel{148};    // the level of a set bonus, heading its tips; takes the number
inline constexpr TextId kLevelsInAll{151};   // takes the sum

}  // namespace ombrix::CommonText
