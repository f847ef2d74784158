// Each wait between two requests, at its very end: the request is refused in the last moment of the wait and goes
// out at its first allowed moment.

#include <functional>

#include "engine/time/ombrix_time.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/chat_manager.h"
#include "game/view/ui/ui_manager.h"
#include "support/engine/engine_fixture.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::HasSubstr;

class CoolDownsTest : public EngineTest {
protected:
    CoolDownsTest() {
        LoadSampleTables();
        UIManager::Inst().Init();
        GiveMainPlayer({.numericals = {{NumericalType::BackpackGridCount, 0, 100}}});
        UIManager::Inst().OpenPanel(PanelEnum::BroadcastPanel);
        Step();
        link.TakeSent();
    }
    // The managers outlive the test: no wait is left running for the next.
    ~CoolDownsTest() override {
        ChatManager::Inst().chatTimeOver();
        PlayerManager::Inst().ResetRole();
    }

    /// Whether the request went out, and so started the wait again.
    bool Sent() { return !link.TakeSent().empty(); }

    FakeLink link;
};

TEST_F(CoolDownsTest, EachWaitRefusesItsLastMomentAndAllowsItsEnd) {
    int line = 0;
    const std::string lines[] = {"Hello", "Anyone for the boss?", "Bamboo Pass at eight", "Who has a peach",
                                 "Thanks all"};
    const auto say = [&] {
        ChatManager::Inst().SendChatMessage(lines[line++ % std::size(lines)], ChatChannelEnum::WorldChat);
    };
    const auto enterCloudNine = [] { SceneManager::Inst().RequestSceneRule(SceneRuleType::CloudNine, 1, false); };
    const struct {
        const char* what;
        /// The milliseconds from the request that starts the wait to the first moment that allows another.
        i64 wait;
        std::function<void()> ask;
        /// The seconds left that the refusal names, if it names them.
        const char* left;
    } cases[] = {
        // Refused while its time, three seconds on, has not passed: the first allowed second is the fourth.
        {"a chat line", 4'000, say, nullptr},
        {"showing an item", 5'000, [] { PlayerManager::Inst().ShowItem(1, false); }, "1"},
        {"showing a companion", 5'000, [] { PlayerManager::Inst().ShowAssistUnit(20); }, "1"},
        {"a mentor search", 180'000, [] { PlayerManager::Inst().LookForMentor(); }, nullptr},
    };
    for (const auto& [what, wait, ask, left] : cases) {
        SCOPED_TRACE(what);
        // From the start of a second, so that the clock's seconds and its milliseconds agree.
        StepFor(1'000 - static_cast<i64>(OmbrixTime::millitimestamp() % 1'000));
        ask();
        ASSERT_TRUE(Sent());
        StepFor(wait - 1);
        ask();
        EXPECT_FALSE(Sent()) << "a moment before the end";
        if (left) {
            EXPECT_THAT(ShownNotices(), testing::Contains(HasSubstr(left)));
        }
        Step(1);
        ask();
        EXPECT_TRUE(Sent()) << "at the end";
        StepFor(wait + 1'000);
    }

    // The cloud climb's wait is the server's: the climb opens again at the second that it names.
    const u32 readyAt = OmbrixTime::timestamp() + 30;
    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, MiscType::CloudNineCoolTime, readyAt);
    StepFor(static_cast<i64>(readyAt) * 1'000 - static_cast<i64>(OmbrixTime::millitimestamp()) - 1);
    enterCloudNine();
    EXPECT_FALSE(Sent()) << "the climb, a moment before its second";
    EXPECT_THAT(ShownNotices(), testing::Contains(HasSubstr("1")));
    Step(1);
    enterCloudNine();
    EXPECT_TRUE(Sent()) << "the climb, at its second";
}

}  // namespace
}  // namespace ombrix
