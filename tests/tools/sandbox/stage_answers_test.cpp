// The field's waves, played by requests alone.

#include <gmock/gmock.h>

#include "game/net/messages.h"
#include "support/tools/veteran_game.h"

namespace ombrix::sandbox {
namespace {

class StageAnswersTest : public VeteranGameTest {
protected:
    /// The causes of the gains sent since the last call: money and items alike.
    std::vector<TriggerType> GainTriggers() {
        std::vector<TriggerType> triggers;
        ForEachSent(*_game, [&](u16 key, ByteArray& body) {
            if (key == S2CUpdateMoneyMsg::kKey) triggers.push_back(ReadMessage<S2CUpdateMoneyMsg>(body).trigger);
            if (key == S2CAddItemMsg::kKey) triggers.push_back(ReadMessage<S2CAddItemMsg>(body).trigger);
            if (key == S2CUpdateItemMsg::kKey) triggers.push_back(ReadMessage<S2CUpdateItemMsg>(body).trigger);
        });
        return triggers;
    }
};

// A wave's drops come as the stage's spoils, which the client holds and lists when a wave ends, and not as gains of no
// cause, which it would announce one by one over whatever window is open.
TEST_F(StageAnswersTest, AWavesDropsComeAsTheStagesSpoils) {
    Ask(C2SUpdateNumericalMsg{NumericalType::ClientUseUpdate, ToNumber(ClientUseUpdateType::PassLevelReward), 0});
    const std::vector<TriggerType> triggers = GainTriggers();
    ASSERT_FALSE(triggers.empty());
    EXPECT_THAT(triggers, testing::Each(TriggerType::PassLevel));
}

}  // namespace
}  // namespace ombrix::sandbox
