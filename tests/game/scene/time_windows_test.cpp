/*
 * Drives the scene manager's timed windows and its periodic system tips from table rows and a
 * stepped clock. The fixture loads rules with a daily window and creates a main player. Each test
 * then starts the timers, moves the clock and reads the outcome back as group ids, window checks
 * or lines in the system chat channel. The timers have to be started before the clock moves, and
 * started again once tables are reloaded.
 */
#include "engine/time/ombrix_time.h"
#include "engine/time/timer_group_manager.h"
#include "game/data/game_constant.h"
#include "game/player/player_manager.h"
#include "game/scene/scene_manager.h"
#include "game/social/chat_manager.h"
#include "game/view/ui/ui_manager.h"
#include "support/engine/engine_fixture.h"
#include "support/game/main_player.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class TimeWindowsTest : public EngineTest {
protected:
    TimeWindowsTest() {
        // Both rows share one window and differ, apart from their type, only in the middle number
        // of needNumerical, 1 against 99. If one event is announced and the other is not, this
        // condition made the difference.
        LoadSampleTables({{"scene_rule", R"(
            type          index  needNumerical         limitTime
            TroopsBattle  1      #MiscNumerical|1|16   [*][*][*][09:10-09:20]
            XianMoDaZhan  1      #MiscNumerical|99|16  [*][*][*][09:10-09:20]
        )"}});
        UIManager::Inst().Init();
        GiveMainPlayer();
        // Ties the opening of the server to the test clock, so its age is the same in each run.
        PlayerManager::Inst().GetAccountData()->serverOpenTime = OmbrixTime::timestamp();
    }

    static SceneManager& scenes() { return SceneManager::Inst(); }

    static std::vector<std::string> SystemChat() {
        std::vector<std::string> lines;
        for (const ChatPtr& line : ChatManager::Inst().GetChatList(ChatChannelEnum::SystemChat)) {
            lines.push_back(line->message);
        }
        return lines;
    }
};

TEST_F(TimeWindowsTest, AnEventIsAnnouncedOnceAndOnlyOnAServerOldEnoughForIt) {
    scenes().InitTimerGroup();
    scenes().InitTimerGroup();
    const u32 war = scenes().GetSceneOpenTimerGroupID(SceneRuleType::TroopsBattle);
    EXPECT_FALSE(scenes().CheckTimeGroup(war));
    // PassLevel passes the same check before 09:10, so the false for the war above is not the
    // answer for every group.
    EXPECT_TRUE(scenes().CheckTimeGroup(scenes().GetSceneOpenTimerGroupID(SceneRuleType::PassLevel)));

    Step();
    // One second into the window of both rows. A single line may appear, although InitTimerGroup
    // ran twice and two events have begun.
    StepTo("2019-06-10 09:10:01");
    EXPECT_THAT(SystemChat(), ElementsAre(HasSubstr(TextOf(TextId{673}))));
    EXPECT_TRUE(scenes().CheckTimeGroup(war));
    // The event that was not announced is open all the same: the condition holds back the message,
    // not the window. Index 999 has no row and stays closed.
    EXPECT_TRUE(scenes().CheckSceneOpenTime(SceneRuleType::XianMoDaZhan, 1));
    EXPECT_FALSE(scenes().CheckSceneOpenTime(SceneRuleType::XianMoDaZhan, 999));
}

TEST_F(TimeWindowsTest, AGroupThatIsAskedForEarlyIsStartedOnlyOnce) {
    // These getters create their group on demand. InitTimerGroup has to keep such a group, or ids
    // handed out earlier would go stale.
    const u32 closing = scenes().GetFiledBossCloseGroupID();
    const u32 entries = scenes().GetXianDaoHuiApplyGroupID();
    EXPECT_NE(closing, 0u);
    scenes().InitTimerGroup();
    EXPECT_EQ(scenes().GetFiledBossCloseGroupID(), closing);
    EXPECT_EQ(scenes().GetXianDaoHuiApplyGroupID(), entries);
}

TEST_F(TimeWindowsTest, ATipIsPostedAfterASecondAndThenEveryFiveMinutes) {
    scenes().InitSystemBroadcastTimer();
    scenes().InitSystemBroadcastTimer();
    StepFor(1100);
    // Still one tip just before five minutes are up; the next 1.1 seconds bring the second. A
    // doubled timer would have posted two at the start.
    StepTo("2019-06-10 09:04:59");
    EXPECT_THAT(SystemChat(), SizeIs(1));
    StepFor(1100);
    EXPECT_THAT(SystemChat(), SizeIs(2));
}

TEST_F(TimeWindowsTest, TablesThatLoadAgainReplaceTheWindowsAndTipsOfTheOnesBefore) {
    scenes().InitTimerGroup();
    scenes().InitSystemBroadcastTimer();
    const u32 before = scenes().GetSceneOpenTimerGroupID(SceneRuleType::TroopsBattle);
    LoadSampleTables({{"scene_rule", "type  index  limitTime\nTroopsBattle  1  [*][*][*][09:30-09:40]"}});
    // The new table has a row for the war as well, but its id stays 0 until InitTimerGroup runs
    // again.
    EXPECT_EQ(scenes().GetSceneOpenTimerGroupID(SceneRuleType::TroopsBattle), 0u);
    EXPECT_FALSE(TimerGroupManager::Inst().GetGroup(before));
    GiveMainPlayer();
    StepFor(1100);
    EXPECT_THAT(SystemChat(), IsEmpty()) << "the tips of the tables before";

    scenes().InitTimerGroup();
    scenes().InitSystemBroadcastTimer();
    StepFor(1100);
    EXPECT_THAT(SystemChat(), SizeIs(1)) << "one tip, of these tables' timer alone";
    // 09:15 lies inside the old window, 09:10-09:20, and before the new one, 09:30-09:40, so an
    // open war would mean that the old times survived.
    StepTo("2019-06-10 09:15");
    EXPECT_FALSE(scenes().CheckTimeGroup(scenes().GetSceneOpenTimerGroupID(SceneRuleType::TroopsBattle)));
}

}  // namespace
}  // namespace ombrix
