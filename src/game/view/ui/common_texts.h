#pragma once

#include "game/types/text_id.h"

/// The texts that panels of several areas show. Any other is named beside its use.
namespace ombrix::CommonText {

inline constexpr TextId kTopLevel{10};
inline constexpr TextId kLevel{18};  // takes the number
inline constexpr TextId kLackDiamonds{19};
inline constexpr TextId kQualityColors{21};  // one part a colour for each quality, on light ground
inline constexpr TextId kItemTypeNames{22};  // one part an item type, from none on
inline constexpr TextId kSlotNames{26};      // one part an equipment slot
inline constexpr TextId kFriendActions{34};  // three parts: give, collect, unfollow
inline constexpr TextId kFollow{36};
inline constexpr TextId kPlace{61};  // takes the place
inline constexpr TextId kUnranked{62};
inline constexpr TextId kOutOf{63};           // takes a count and the whole
inline constexpr TextId kStage{69};           // takes the number
inline constexpr TextId kAutoLabels{71};      // two parts: the button while off, while on
inline constexpr TextId kLooksActivated{77};  // takes the count
inline constexpr TextId kLevelCaptions{80};   // three parts: this level, the next, how to learn it
inline constexpr TextId kOwnedCount{82};      // takes the count held
inline constexpr TextId kPowerLine{83};       // takes the figure
inline constexpr TextId kActivation{84};      // two parts: inactive, active
inline constexpr TextId kNoneOrSome{88};      // two parts: none, or the figure
inline constexpr TextId kStageLevel{94};      // takes the stage
inline constexpr TextId kNoSource{98};
inline constexpr TextId kProgress{114};             // takes the count and the whole
inline constexpr TextId kPlayerPower{118};          // takes a player's power
inline constexpr TextId kCompanionsActivated{124};  // takes the count
inline constexpr TextId kMaterialNeed{125};         // takes the material's name and the count it takes
inline constexpr TextId kOwned{126};                // takes the count held
inline constexpr TextId kCount{127};                // takes the count
inline constexpr TextId kSlotStates{135};           // two parts: empty, not yet open
inline constexpr TextId kOneSkillStaysOpen{140};
inline constexpr TextId kPower{147};        // takes the figure
inline constexpr TextId kBonusLevel{148};   // the level of a set bonus, heading its tips; takes the number
inline constexpr TextId kLevelsInAll{151};  // takes the sum
inline constexpr TextId kProfileLines{
    155};  // eight parts: name, apprentice's name, level, status, gender, guild, spouse, contribution
inline constexpr TextId kTalismanGrades{157};  // one part a grade
inline constexpr TextId kConfirmIn{172};       // takes the seconds left before the window closes by itself
inline constexpr TextId kNeeds{179};           // takes the name and the count
inline constexpr TextId kQualityNames{181};    // one part a quality
inline constexpr TextId kRankColors{182};      // by place from 1; part 4 below the third
inline constexpr TextId kActivateTotemFirst{195};
inline constexpr TextId kGenders{198};           // female; male
inline constexpr TextId kDeployOrWithdraw{204};  // two parts: a companion's fight button
inline constexpr TextId kClaimGoNotYet{240};     // three parts: a task row's button
inline constexpr TextId kPayInstead{257};        // takes the price
inline constexpr TextId kRowLevel{265};          // takes the level
inline constexpr TextId kRowPower{266};          // takes the figure
inline constexpr TextId kNameLength{285};
inline constexpr TextId kBoughtOfLimit{295};  // takes the count bought and the limit
inline constexpr TextId kVipTooLow{317};
inline constexpr TextId kAtFinest{329};
inline constexpr TextId kPassStage{330};     // takes the stage
inline constexpr TextId kRewardStates{338};  // three parts: so many to go, ready, claimed
inline constexpr TextId kNoneLeftToday{343};
inline constexpr TextId kMapStates{347};          // two parts: all cleared, under way
inline constexpr TextId kReachedTexts{359};       // two parts: reached, the daily reward
inline constexpr TextId kGoOrClaim{368};          // two parts: go, claim
inline constexpr TextId kFirstRunOrRewards{435};  // two parts: first run rewards, rewards
inline constexpr TextId kScore{448};              // takes the score
inline constexpr TextId kDiscount{458};           // takes the tenths of the price
inline constexpr TextId kClaimCaptions{461};      // four parts: go, claim, not yet, unfinished
inline constexpr TextId kRechargeLabels{465};     // four parts: recharge now, own level, own power, recharged
inline constexpr TextId kEventEndsIn{467};        // takes the time
inline constexpr TextId kClaimStates{476};        // four parts: recharge, claim, claimed, take
inline constexpr TextId kCardPower{485};          // takes the figure
inline constexpr TextId kEndsIn{496};             // three parts: an offer, an event, a challenge; each takes the time
inline constexpr TextId kDrawTimes{503};          // takes the number of draws
inline constexpr TextId kSummonsLeft{506};        // takes the count
inline constexpr TextId kCompanionKinds{518};     // sky god; spirit child; pet
inline constexpr TextId kAttrTitles{519};         // two parts: a sky god's, a spirit child's
inline constexpr TextId kSkillTitles{520};        // three parts: a sky god's, a spirit child's, a pet's
inline constexpr TextId kAllOthers{531};
inline constexpr TextId kTimeLeft{593};  // takes the time
inline constexpr TextId kTaskNotCompleted{595};
inline constexpr TextId kAllTasksDone{604};  // two parts: done, come back tomorrow
inline constexpr TextId kNotOpenNow{605};
inline constexpr TextId kJoinGuildFirst{637};
inline constexpr TextId kCampNames{702};        // one part a camp, from neutral on
inline constexpr TextId kActivateOrRaise{724};  // two parts: activate, raise
inline constexpr TextId kSpendDiamonds{747};    // two parts: the questions before paying diamonds for a material
inline constexpr TextId kTooFewLevels{797};
inline constexpr TextId kInvitationSent{798};
inline constexpr TextId kNextCaptions{835};  // three parts: next, done, give
inline constexpr TextId kNoSummonsLeft{867};
inline constexpr TextId kClassNames{934};  // one part a card class, from none on
inline constexpr TextId kAdvanceRules{4000};
inline constexpr TextId kCrossBossRules{4010};
inline constexpr TextId kCloudNineRules{4017};

}  // namespace ombrix::CommonText
