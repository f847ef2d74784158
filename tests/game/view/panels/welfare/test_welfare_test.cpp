/*
 * Drives the gifts panel through the DynTaskManager singleton and checks what its widgets show and
 * what it sends. A test fills the manager with gifts, opens the panel at a tab, taps, then reads
 * the widget texts and takes the messages left in the fake link. Later changes reach the open
 * panel as a pushed server message or as a dispatched event, so data has to be in the manager
 * before the event goes out. The manager outlives a test, so the fixture clears it on both sides.
 */
#include "game/view/panels/welfare/test_welfare_panel.h"

#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/types/event_types.h"
#include "game/player/dyn_task_manager.h"
#include "host/ui/inspect.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum DynTaskType;

class TestWelfareTest : public PanelTest {
protected:
    // The reset comes before the player is given, so the player starts without gifts from an
    // earlier test.
    TestWelfareTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        GiveMainPlayer({.level = 30});
    }
    ~TestWelfareTest() override { DynTaskManager::Inst().Reset(); }

    /// A running gift; `counted` is its progress, in seconds online or in login days.
    static void Gift(DynTaskType type, u8 subtype, std::string name, bool completed, bool claimed = false,
                     i32 counted = 0) {
        // The definition goes in first and the status second, joined by the same type and subtype.
        DynTaskManager::Inst().UpdateDynTaskData(
            {{.type = type, .subtype = subtype, .name = std::move(name), .targets = "86|=3600", .rewards = "$2|50"}});
        // Progress is sent under OnlineTime even for login gifts, so `counted` matters to tests of
        // the online tab and stays 0 elsewhere.
        DynTaskManager::Inst().UpdateTaskData({.status = {.type = type,
                                                          .subtype = subtype,
                                                          .completed = completed,
                                                          .rewardStatus = claimed,
                                                          .progress = {{TaskTargetType::OnlineTime, 0, 0, counted}}}});
    }

    // Paths in the tests start at the returned "Panel" node. Messages sent while opening are
    // dropped here, so a later Take shows what the taps sent.
    ui::View OpenGifts(Args args = {}) {
        const ui::View root = Open(PanelEnum::TestWelfarePanel, std::move(args))["Panel"];
        link.TakeSent();
        return root;
    }

    // The node is dereferenced, so the path must lead to an existing widget; a hidden one is fine.
    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(TestWelfareTest, LoginGiftsShowFirstAndOnlyADoneOneCanBeClaimed) {
    Gift(TextLoginGift, 1, "Day one", /*completed=*/true);
    Gift(TextLoginGift, 2, "Day two", /*completed=*/false);
    const ui::View root = OpenGifts();
    const ui::View grid = root["GiftGroup/ScrollView/Grid"];
    EXPECT_FALSE(IsShown(root["LabTime"]));
    EXPECT_EQ(TextIn(grid.Child(0)["Lab"]), "Day one");
    EXPECT_EQ(TextIn(grid.Child(0)["ObtainBtn/Label"]), "Claim");
    EXPECT_EQ(TextIn(grid.Child(1)["ObtainBtn/Label"]), "Not yet");
    EXPECT_FALSE(IsShown(grid.Child(0)["Condition"]));

    // The unfinished gift is tapped first and the link read at once, so the single claim found
    // below can come from the finished gift alone.
    Tap(grid.Child(1)["ObtainBtn"]);
    EXPECT_TRUE(link.Take<C2SDynTaskRewardMsg>().empty());
    Tap(grid.Child(0)["ObtainBtn"]);
    const auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims.front().type, TextLoginGift);
    EXPECT_EQ(claims.front().subtype, 1);
}

TEST_F(TestWelfareTest, TheTitlePictureKeepsClearOfTheSidesOfTheListBelow) {
    Gift(TextLoginGift, 1, "Day one", /*completed=*/true);
    const ui::View root = OpenGifts();
    const Rect title = ui::ScreenRect(*root["TitleBg"].node());
    const Rect body = ui::ScreenRect(*root["GiftGroup"].node());
    // The smaller of the left and right margins has to reach 8. A list from 0 to 100 with a
    // picture from 10 to 95 gives min(10, 5) = 5 and fails, though the left side alone would pass.
    EXPECT_GE(std::min(title.x - body.x, body.max().x - title.max().x), 8);
}

TEST_F(TestWelfareTest, ATabLosesItsDotWithTheClaimOfItsLastGift) {
    Gift(TextLoginGift, 0, "Login gifts", /*completed=*/false);
    Gift(TextLoginGift, 1, "Day one", /*completed=*/true);
    // The status comes through the link this time, taking the route of a server message instead of
    // a direct call on the manager.
    link.Push(S2CDynTaskStatusMsg{{{.status = {.type = TextLoginGift, .subtype = 1, .completed = true}}}});
    const ui::View dot = OpenGifts()["Toggles/Grid/Login/PromptComponent"];
    ASSERT_TRUE(IsShown(dot));
    // Completed stays true and the reward status alone changes, so it is the claim that clears the
    // dot. The same widget is read again without reopening the panel.
    link.Push(
        S2CDynTaskStatusMsg{{{.status = {.type = TextLoginGift, .subtype = 1, .completed = true, .rewardStatus = true}}}});
    EXPECT_FALSE(IsShown(dot));
}

TEST_F(TestWelfareTest, TheOnlineTabCountsTheLongestTimeAndSortsClaimedGiftsLast) {
    // The claimed gift has the lowest subtype and would lead the list by number; the test expects
    // it in the last row, Child(2). Its 600 seconds must not set the clock either: the longest of
    // 600, 2400 and 2400 is 2400 seconds, shown as 0h 40m.
    Gift(TextOnLineGift, 1, "Ten minutes", true, /*claimed=*/true, 600);
    Gift(TextOnLineGift, 2, "An hour", false, false, 2400);
    Gift(TextOnLineGift, 3, "Two hours", false, false, 2400);
    const ui::View root = OpenGifts({TextTabType::OnLine});
    const ui::View grid = root["GiftGroup/ScrollView/Grid"];
    EXPECT_TRUE(IsShown(root["LabTime"]));
    EXPECT_EQ(TextIn(root["LabTime"]), "Online for 0h 40m");
    EXPECT_EQ(TextIn(grid.Child(0)["Lab"]), "An hour");
    EXPECT_EQ(TextIn(grid.Child(2)["Lab"]), "Ten minutes");
    EXPECT_TRUE(IsShown(grid.Child(2)["FinishImg"]));
    EXPECT_FALSE(IsShown(grid.Child(2)["ObtainBtn"]));
    EXPECT_TRUE(IsShown(grid.Child(0)["ObtainBtn"]));
}

TEST_F(TestWelfareTest, SwitchingTabsHidesTheRowsTheOtherTabDoesNotFill) {
    for (u8 day = 1; day <= 3; ++day) Gift(TextLoginGift, day, "Login", true);
    Gift(TextOnLineGift, 1, "Online", true);
    const ui::View root = OpenGifts();
    const ui::View grid = root["GiftGroup/ScrollView/Grid"];
    ASSERT_EQ(grid->childCount(), 3);

    // One online gift fills the first row. The other two rows remain children of the grid, so they
    // have to be hidden or login gifts would still show under this tab.
    Tap(root["Toggles/Grid/OnLine"]);
    EXPECT_TRUE(IsShown(grid.Child(0)));
    EXPECT_FALSE(IsShown(grid.Child(1)));
    EXPECT_FALSE(IsShown(grid.Child(2)));

    // With no online gift running, no login gift stays there to be claimed.
    DynTaskManager::Inst().Reset();
    // The event names the online type, which is the tab on show, and the step lets the list redraw
    // from the emptied manager.
    Dispatch<EventTypes::UpdateDynTask>(TextOnLineGift, Subtype(1));
    host().Step();
    for (int i = 0; i < grid->childCount(); ++i) EXPECT_FALSE(IsShown(grid.Child(i)));

    // Another type's update leaves the list alone.
    Gift(TextOnLineGift, 1, "Online", true);
    // The manager holds an online gift again, so a redraw would show a row. The list staying empty
    // proves that the login event was passed over.
    Dispatch<EventTypes::UpdateDynTask>(TextLoginGift, Subtype(1));
    host().Step();
    EXPECT_FALSE(IsShown(grid.Child(0)));
}

}  // namespace
}  // namespace ombrix
