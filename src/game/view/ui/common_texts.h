#pragma once

#include "game/types/text_id.h"

/// The texts that panels of several areas show. Any other is named beside its use.
namespace ombrix::CommonText {

inline constexpr TextId kTopLevel{10};
inline constexpr TextId kLevel{18};  // takes the number
inline constexpr TextId kLackDiamonds{19};
inline constexpr TextId kPlace{61};  // takes the place
inline constexpr TextId kUnranked{62};
inline constexpr TextId kStage{69};              // takes the number
inline constexpr TextId kActivation{84};         // two parts: inactive, active
inline constexpr TextId kMaterialNeed{125};      // takes the material's name and the count it takes
inline constexpr TextId kOwned{126};             // takes the count held
inline constexpr TextId kPower{147};             // takes the figure
inline constexpr TextId kBonusLevel{148};        // the level of a set bonus, heading its tips; takes the number
inline constexpr TextId kLevelsInAll{151};       // takes the sum
inline constexpr TextId kNeeds{179};             // takes the name and the count
inline constexpr TextId kDeployOrWithdraw{204};  // two parts: a companion's fight button
inline constexpr TextId kClaimGoNotYet{240};     // three parts: a task row's button
inline constexpr TextId kNoneLeftToday{343};
inline constexpr TextId kTimeLeft{593};  // takes the time
inline constexpr TextId kTaskNotCompleted{595};
inline constexpr TextId kAllTasksDone{604};  // two parts: done, come back tomorrow
inline constexpr TextId kNotOpenNow{605};
inline constexpr TextId kJoinGuildFirst{637};
inline constexpr TextId kCampNames{702};      // one part a camp, from neutral on
inline constexpr TextId kSpendDiamonds{747};  // two parts: the questions before paying diamonds for a material

}  // namespace ombrix::CommonText
