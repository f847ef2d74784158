// The sandbox's opening-server beast challenges, played by requests alone.

#include <gmock/gmock.h>

#include "game/net/messages.h"
#include "sandbox/battle.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

// The fire ape's big gift, as its challenge lists it.
constexpr u16 kBigGift = 1024;
constexpr u32 kBigGiftCount = 2;
constexpr u16 kLastStage = 10;

class OpenServerAnswersTest : public VeteranGameTest {
protected:
    void Fight(u16 stage) { Ask(C2SSceneRuleEnterMsg{SceneRuleType::ChiYanMoCopymap, stage}); }
    // Each stage has a record of its own, under a key made from the rule and the stage; anything
    // but 0 is a pass.
    bool IsPassed(u16 stage) {
        return role().GetNumerical(NumericalType::RuleEntered, RuleKey(SceneRuleType::ChiYanMoCopymap, stage)) != 0;
    }
};

TEST_F(OpenServerAnswersTest, TheFirstPassOfTheLastStagePaysTheBigGiftOnce) {
    // Marks stages 1 to 8 as passed without fighting them, which leaves 9 and 10 to be fought.
    for (u16 stage = 1; stage < kLastStage - 1; ++stage) {
        role().SetNumerical(NumericalType::RuleEntered, RuleKey(SceneRuleType::ChiYanMoCopymap, stage), 1);
    }
    const u32 held = role().CountItems(kBigGift);
    Fight(kLastStage - 1);
    // A lost fight would pay nothing either, so the pass is made sure of before the gifts are
    // counted.
    ASSERT_TRUE(IsPassed(kLastStage - 1));
    EXPECT_EQ(role().CountItems(kBigGift), held);

    Fight(kLastStage);
    ASSERT_TRUE(IsPassed(kLastStage));
    EXPECT_EQ(role().CountItems(kBigGift), held + kBigGiftCount);
    // The stage is already passed, so this fight adds nothing to the two gifts.
    Fight(kLastStage);
    EXPECT_EQ(role().CountItems(kBigGift), held + kBigGiftCount);
}

}  // namespace
}  // namespace ombrix::sandbox
