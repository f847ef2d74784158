// The wild pet's capture, played by requests alone.

#include <gmock/gmock.h>

#include "game/data/data_config_factory.h"
#include "game/net/messages.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

constexpr u16 kMoonHare = 302;
constexpr u16 kHaresCall = 1052;  // the item that calls the Moon Hare

class PetsAnswersTest : public VeteranGameTest {
protected:
    u64 InSight() { return role().GetNumerical(NumericalType::MiscNumerical, MiscType::CaptureThePetID); }
    void Catch() { Ask(C2SUpdateNumericalMsg{NumericalType::MiscNumerical, ToNumber(MiscType::CaptureThePetID), 0}); }
};

// The pet stands its ground for every round of the battle, so that the catch can be thrown at any time; one that is not
// caught runs away and is still in sight; a catch brings the pet, ends the sighting and wins the battle.
TEST_F(PetsAnswersTest, TheWildPetOutlastsTheBattleUntilItIsCaught) {
    const DCSceneRule& meadow = *DataConfigFactory::GetSceneRule(SceneRuleType::CaptureThePet, 1);
    ASSERT_EQ(InSight(), kMoonHare);
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::CaptureThePet, 1});
    const auto fought = Sent<S2CSyncRoundDataMsg>();
    ASSERT_EQ(fought.size(), 1u);
    EXPECT_EQ(fought[0].datas.size(), meadow.passLimitRound);
    EXPECT_EQ(fought[0].resultType, BattleResultType::Failure);
    EXPECT_EQ(InSight(), kMoonHare);

    const u32 held = role().CountItems(kHaresCall);
    Ask(C2SSceneRuleEnterMsg{SceneRuleType::CaptureThePet, 1});
    _game->TakeOutgoing();
    Catch();
    const auto ended = Sent<S2CBattleResultMsg>();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].ruleType, SceneRuleType::CaptureThePet);
    EXPECT_EQ(ended[0].resultType, BattleResultType::Win);
    EXPECT_EQ(role().CountItems(kHaresCall), held + 1);
    EXPECT_EQ(InSight(), 0u);

    // With nothing in sight, a catch brings nothing.
    Catch();
    EXPECT_EQ(role().CountItems(kHaresCall), held + 1);
    EXPECT_TRUE(Sent<S2CBattleResultMsg>().empty());
}

}  // namespace
}  // namespace ombrix::sandbox
