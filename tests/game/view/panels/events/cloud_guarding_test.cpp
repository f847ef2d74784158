/*
 * Checks the panel of the four guarded posts: its countdowns, its rewards, moving between posts
 * and redrawing on server updates. OpenWith turns a short description of the posts into the
 * player's numericals and opens the panel; the tests then step the clock, tap or push new values.
 * Requests are compared as whole frames taken from the fake link. Several tests compare the number
 * of live timers before and after, so a countdown that outlasts its end or its panel makes them
 * fail.
 */
#include <algorithm>

#include "engine/time/ombrix_time.h"
#include "engine/time/timer_manager.h"
#include "game/net/messages/item_messages.h"
#include "game/view/ui/game_helper.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/widgets.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr u32 kGod = 902;
/// The request for opponents of the seek tab.
constexpr std::string_view kOpponents = "00 06 05 02 20 00";

class CloudGuardingTest : public PanelTest {
protected:
    CloudGuardingTest() { LoadSampleTables(); }

    // What a test says about one post. The defaults give a post of level 1 with no god and no time
    // running.
    struct Post {
        u32 level = 1;
        u32 god = 0;
        // Signed, so that an end in the past can be given: -60 is a minute ago. The sum with the
        // current time is made in 64 bits and only then narrowed.
        i64 patrolIn = 0;  // seconds from now; 0 or less has ended
        i64 occupyIn = 0;
    };

    /// The four posts, and whether the event offers opponents.
    ui::View OpenWith(std::vector<Post> posts, bool offersOpponents = false) {
        const u32 now = OmbrixTime::timestamp();
        std::vector<TestRole::Numerical> values{
            {MiscNumerical, ToNumber(MiscType::GuardingCloudTime), offersOpponents ? 1u : 0u}};
        const NumericalType types[]{GuardingCloud1, GuardingCloud2, GuardingCloud3, GuardingCloud4};
        for (size_t k = 0; k < posts.size(); ++k) {
            const Post& post = posts[k];
            // The subtypes of a post: 0 its level, 1 its god, 2 the end of the patrol and 3 the
            // end of the occupation. Both ends are points in time, not lengths.
            values.push_back({types[k], 0, post.level});
            values.push_back({types[k], 1, post.god});
            values.push_back({types[k], 2, static_cast<u32>(now + post.patrolIn)});
            values.push_back({types[k], 3, static_cast<u32>(now + post.occupyIn)});
        }
        GiveMainPlayer({.level = 100, .numericals = values});
        link.TakeSent();
        return Open(PanelEnum::GuardLingXiaoPanel)["Panel"];
    }

    // Empties the link and counts the frames equal to `frame`, so each call covers the time since
    // the last one.
    size_t Sent(std::string_view frame) {
        sent = link.TakeSent();
        return static_cast<size_t>(std::ranges::count(sent, frame));
    }

    // Upgrade and reward buttons share a place: alone, a button stands at 0; with both shown, the
    // upgrade button moves to -140.
    static float X(ui::View widget) { return widget->localPosition().x; }
    static bool Enabled(ui::View button) { return button.Find<ui::Graphic>("")->tint() == GameHelper::GetEnableColor(true); }

    FakeLink link;
    // Kept beyond the call so that a failed count can print every frame that was sent.
    std::vector<std::string> sent;
};

TEST_F(CloudGuardingTest, AnEndedCountdownEmptiesItsLabelAndStopsWithOneRedraw) {
    // The second post ends after three seconds and is the South page. The first runs for an hour,
    // so a countdown is still alive when the second one stops.
    const ui::View panel = OpenWith({{.occupyIn = 3600}, {.occupyIn = 3}, {}, {}}, /*offersOpponents=*/true);
    const ui::View east = panel["DoorGroup/DoorView/DoorGrid/South"];
    EXPECT_FALSE(east["RewardBtn"]->active());
    EXPECT_EQ(TextIn(east["TimeLab"]), "Time left: 00:00:03");

    Tap(panel["TogglesGroup/GuardLingXiao"]);
    EXPECT_EQ(Sent(kOpponents), 1u) << testing::PrintToString(sent);
    // Its end re-shows the seek tab once, and with it the one request.
    StepFor(5'000);
    EXPECT_EQ(Sent(kOpponents), 1u);
    EXPECT_EQ(TextIn(east["TimeLab"]), "");
    // Another five seconds bring no request, which shows that the ended countdown does not fire
    // again.
    StepFor(5'000);
    EXPECT_EQ(Sent(kOpponents), 0u);

    // Back on the posts, the page whose time is up offers its income.
    Tap(panel["TogglesGroup/GuardDoor"]);
    EXPECT_TRUE(east["RewardBtn"]->active());
    EXPECT_EQ(TextIn(east["TimeLab"]), "");
}

TEST_F(CloudGuardingTest, PatrolAndPagesOfferTheirRewardsWhenTheirTimeRunsOut) {
    // Patrol and occupation of the same post end together, so the step below takes both past their
    // end.
    const ui::View panel = OpenWith({{.god = kGod, .patrolIn = 2, .occupyIn = 2}, {}, {}, {}});
    const ui::View patrol = panel["DoorGroup/PatrolGroup"];
    const ui::View east = panel["DoorGroup/DoorView/DoorGrid/East"];
    EXPECT_FALSE(patrol["PatrolTitleGroup/GetRewardBtn"]->active());
    EXPECT_TRUE(patrol["PatrolTitleGroup/PatrolTimeLab"]->active());
    EXPECT_FALSE(east["RewardBtn"]->active());
    EXPECT_EQ(X(east["UpgradeBtn"]), 0);
    const int timers = TimerManager::Inst().timerCount();

    StepFor(4'000);
    EXPECT_TRUE(patrol["PatrolTitleGroup/GetRewardBtn"]->active());
    EXPECT_FALSE(patrol["PatrolTitleGroup/PatrolTimeLab"]->active());
    EXPECT_TRUE(east["RewardBtn"]->active());
    EXPECT_EQ(X(east["UpgradeBtn"]), -140);
    // Countdowns that ran out must give their timers back; the exact number is left open.
    EXPECT_LT(TimerManager::Inst().timerCount(), timers);

    // Clears what was sent while the time ran, so that the claim has to be the one frame left.
    link.TakeSent();
    Tap(patrol["PatrolTitleGroup/GetRewardBtn"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 0B 04 04 A9 02 00 00 00 00 00"));
}

TEST_F(CloudGuardingTest, LeftAndRightRedrawTheWholePostAndStopAtTheEnds) {
    // The posts differ in level, god and time left, so a part that failed to redraw would still
    // show the first post's state.
    const ui::View panel = OpenWith({{.level = 2, .god = kGod, .occupyIn = 60}, {.level = 5, .occupyIn = -60}, {}, {}});
    const ui::View door = panel["DoorGroup"];
    EXPECT_FALSE(Enabled(door["Header/LastBtn"]));
    EXPECT_TRUE(door["PatrolGroup/RewardItem"]->active());
    EXPECT_TRUE(door["DoorView/DoorGrid/South/UpgradeBtn"]->active());  // the upgrade follows the current post

    Tap(door["Header/NextBtn"]);
    EXPECT_EQ(TextIn(door["Header/LevelLab"]), "South Cloud Gate Lv.5");
    EXPECT_TRUE(door["PatrolGroup/AddBtn"]->active());
    EXPECT_FALSE(door["PatrolGroup/RewardItem"]->active());
    EXPECT_FALSE(door["DoorView/DoorGrid/South/UpgradeBtn"]->active());  // no level beyond 5
    // With no upgrade button beside it, the reward button takes the middle.
    EXPECT_EQ(X(door["DoorView/DoorGrid/South/RewardBtn"]), 0);
    EXPECT_TRUE(Enabled(door["Header/LastBtn"]));

    // These two taps reach the fourth post, where the way on is disabled. Its level is the default
    // 1.
    Tap(door["Header/NextBtn"]);
    Tap(door["Header/NextBtn"]);
    EXPECT_FALSE(Enabled(door["Header/NextBtn"]));
    EXPECT_EQ(TextIn(door["Header/LevelLab"]), "North Cloud Gate Lv.1");
}

TEST_F(CloudGuardingTest, ClosingLeavesNoCountdownRunning) {
    // Taken before the panel opens, so the final comparison covers the whole life of the panel.
    const int before = TimerManager::Inst().timerCount();
    OpenWith({{.god = kGod, .patrolIn = 60, .occupyIn = 60}, {.occupyIn = 60}, {.occupyIn = 60}, {.occupyIn = 60}});
    // One patrol and four occupations have their end a minute ahead. This is a lower bound, so
    // further timers of the panel do not matter.
    EXPECT_GE(TimerManager::Inst().timerCount(), before + 6);
    ClosePanel(PanelEnum::GuardLingXiaoPanel, false);
    StepFor(1'000);
    // The count must be back to exactly what it was, although no countdown had reached its end
    // when the panel closed.
    EXPECT_EQ(TimerManager::Inst().timerCount(), before);
}

TEST_F(CloudGuardingTest, OtherPostsAndMissingLevelsLeaveTheViewAlone) {
    const ui::View panel = OpenWith({{.level = 2, .god = kGod, .occupyIn = 60}, {}, {}, {}});
    const ui::View door = panel["DoorGroup"];
    // The panel shows the first post, so a change to the second must not touch it. Each check
    // comes right after its push, with no step between: the redraw happens while the message is
    // handled.
    link.Push(S2CUpdateNumericalMsg{.type = GuardingCloud2, .subtype = 1, .value = kGod});
    EXPECT_TRUE(door["PatrolGroup/RewardItem"]->active());
    link.Push(S2CUpdateNumericalMsg{.type = GuardingCloud1, .subtype = 1, .value = 0});
    EXPECT_TRUE(door["PatrolGroup/AddBtn"]->active());
    link.Push(S2CUpdateNumericalMsg{.type = GuardingCloud1, .subtype = 0, .value = 3});
    EXPECT_EQ(TextIn(door["Header/LevelLab"]), "East Cloud Gate Lv.3");
    // The tables have no level 40 for the post, so the view keeps the last level it could show.
    link.Push(S2CUpdateNumericalMsg{.type = GuardingCloud1, .subtype = 0, .value = 40});
    EXPECT_EQ(TextIn(door["Header/LevelLab"]), "East Cloud Gate Lv.3");
}

TEST_F(CloudGuardingTest, ARaisedPostShowsTheYieldOfItsNewLevelAndNoWayUpFromTheLast) {
    const ui::View panel = OpenWith({{.level = 0}, {}, {}, {}});
    const ui::View door = panel["DoorGroup"];
    const ui::View east = door["DoorView/DoorGrid/East"];
    // Level 0 already yields something. The counts checked here fit 4 x (level + 1): 4 at level 0,
    // 8 at level 1 and 24 at level 5.
    EXPECT_EQ(TextIn(door["Header/RewardGrid/IconItem/Count"]), "4");
    link.Push(S2CUpdateNumericalMsg{.type = GuardingCloud1, .subtype = 0, .value = 1});
    EXPECT_EQ(TextIn(door["Header/LevelLab"]), "East Cloud Gate Lv.1");
    EXPECT_EQ(TextIn(door["Header/RewardGrid/IconItem/Count"]), "8");
    EXPECT_TRUE(east["UpgradeBtn"]->active());
    // The fifth level is the last: one short of it the way up stays, at it the way goes.
    link.Push(S2CUpdateNumericalMsg{.type = GuardingCloud1, .subtype = 0, .value = 4});
    EXPECT_TRUE(east["UpgradeBtn"]->active());
    link.Push(S2CUpdateNumericalMsg{.type = GuardingCloud1, .subtype = 0, .value = 5});
    EXPECT_EQ(TextIn(door["Header/RewardGrid/IconItem/Count"]), "24");
    EXPECT_FALSE(east["UpgradeBtn"]->active());
}

}  // namespace
}  // namespace ombrix
