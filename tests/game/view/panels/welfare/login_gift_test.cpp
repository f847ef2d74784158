#include "game/view/panels/welfare/login_gift_panel.h"

#include "game/net/messages.h"
#include "game/player/task_manager.h"
#include "host/ui/inspect.h"
#include "host/ui/sprite.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

// The sample login days: 33600 to 33606 are days 1 to 7 of the first chapter, 33607 to 33610 days 30 to 33 of the
// second.
constexpr u16 kFirstDay = 33600;
constexpr u16 kSecondChapter = 33607;

StTaskData Day(u16 id, u32 loggedIn, u32 day, bool claimed = false) {
    return {id, loggedIn >= day, claimed, {{TaskTargetType::LoginDay, 0, 0, static_cast<i32>(std::min(loggedIn, day))}}};
}

class LoginGiftTest : public PanelTest {
protected:
    LoginGiftTest() {
        LoadSampleTables();
        TaskManager::Inst().Reset();
        GiveMainPlayer({.level = 30});
    }

    ui::View OpenGifts() {
        const ui::View root = Open(PanelEnum::LoginGiftPanel)["Panel"];
        link.TakeSent();
        return root;
    }

    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    /// Every sample day has a row; the one of `day`.
    static Row RowOf(ui::View root, u32 day) {
        const ui::View grid = root["ScrollView/Grid"];
        for (int i = 0; i < grid->childCount(); ++i) {
            if (TextIn(grid.Child(i)["DayLab"]) == std::to_string(day)) return grid.Child(i);
        }
        ADD_FAILURE() << "no row for day " << day;
        return grid.Child(0);
    }

    FakeLink link;
};

TEST_F(LoginGiftTest, DaysToWaitShowAsACountFromTwoOnAndAsTomorrowForOne) {
    // Progress is sent up to the day asked for; a value above it must not wrap into a huge count.
    struct Case {
        u32 loggedIn, day;
        bool remain, tomorrow, claim;
        std::string text;
    };
    const Case kCases[]{
        {3, 5, true, false, false, "Days to go: 2"},
        {4, 5, false, true, false, ""},
        {5, 5, false, false, true, ""},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.loggedIn);
        link.Push(S2CTaskListMsg{{Day(kFirstDay + 4, test.loggedIn, test.day)}});
        const Row row = RowOf(OpenGifts(), test.day);
        EXPECT_EQ(IsShown(row["RemainDayLab"]), test.remain);
        if (test.remain) {
            EXPECT_EQ(TextIn(row["RemainDayLab"]), test.text);
        }
        EXPECT_EQ(IsShown(row["TomorrowImg"]), test.tomorrow);
        EXPECT_EQ(IsShown(row["ObtainBtn"]), test.claim);
        UIManager::Inst().CloseAllPanel(true);
        host().Step();
        TaskManager::Inst().Reset();
    }
}

TEST_F(LoginGiftTest, CurrentValueAboveTheDayShowsNoDaysToWait) {
    StTaskData task = Day(kFirstDay + 1, 9, 2);
    task.progress.front().value = 9;
    link.Push(S2CTaskListMsg{{task}});
    const Row row = RowOf(OpenGifts(), 2);
    EXPECT_FALSE(IsShown(row["RemainDayLab"]));
    EXPECT_FALSE(IsShown(row["TomorrowImg"]));
}

TEST_F(LoginGiftTest, TheSecondChapterShowsOnceTheLastFirstChapterDayInOrderIsDoneAndBannersFollowTheDays) {
    // Two days logged in: day 3 of the first chapter is still open, so the second chapter waits.
    link.Push(S2CTaskListMsg{{Day(kFirstDay, 2, 1), Day(kFirstDay + 1, 2, 2), Day(kFirstDay + 2, 2, 3),
                              Day(kSecondChapter, 2, 30)}});
    ui::View root = OpenGifts();
    const ui::View grid = root["ScrollView/Grid"];
    EXPECT_EQ(TextIn(grid.Child(2)["DayLab"]), "3");
    EXPECT_FALSE(IsShown(RowOf(root, 30)));
    EXPECT_EQ(root.Find<ui::Sprite>("LoginDayGift")->spriteName(), "ImgLoginday2");
    EXPECT_EQ(root.Find<ui::Sprite>("LoginPrize")->spriteName(), "ImgLoginReward1");

    // A claimed first-chapter day sorts last and, being done, lets the second chapter show, even while day 3 is
    // still open.
    link.Push(S2CUpdateTaskMsg{{Day(kFirstDay, 3, 1, /*claimed=*/true), Day(kFirstDay + 1, 3, 2),
                                Day(kFirstDay + 2, 2, 3), Day(kSecondChapter, 3, 30)}});
    host().Step();
    EXPECT_EQ(TextIn(grid.Child(0)["DayLab"]), "2");
    const Row claimed = grid.Child(grid->childCount() - 1);
    EXPECT_EQ(TextIn(claimed["DayLab"]), "1");
    EXPECT_TRUE(IsShown(claimed["FinishImg"]));
    EXPECT_FALSE(IsShown(claimed["ObtainBtn"]));
    EXPECT_TRUE(IsShown(RowOf(root, 30)));
    EXPECT_EQ(root.Find<ui::Sprite>("LoginDayGift")->spriteName(), "ImgLoginday7");
    EXPECT_EQ(root.Find<ui::Sprite>("LoginPrize")->spriteName(), "ImgLoginReward2");
}

TEST_F(LoginGiftTest, AClaimIsSentForADoneDayOnly) {
    link.Push(S2CTaskListMsg{{Day(kFirstDay, 1, 1), Day(kFirstDay + 1, 1, 2)}});
    const ui::View grid = OpenGifts()["ScrollView/Grid"];
    EXPECT_FALSE(IsShown(grid.Child(1)["ObtainBtn"]));  // day 2 is not done
    Tap(grid.Child(0)["ObtainBtn"]);
    const auto claims = link.Take<C2STaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims.front().taskID, kFirstDay);
}

}  // namespace
}  // namespace ombrix
