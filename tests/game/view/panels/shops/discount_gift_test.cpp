/*
 * Tests the discount gift panel: which packs it lists, in what order, and how rows change as
 * purchases and the clock move on. Packs are put into the task manager one at a time, and purchase
 * counts come as server messages, which make an open panel redraw its list. Subtype 0 acts as the
 * event's header: it gets no row, and its window drives the countdown. Rows are found by their
 * place in the grid, so a row has to be looked up again after a redraw that may reorder the list.
 */
#include "game/net/account_data.h"
#include "game/net/messages/task_messages.h"
#include "game/net/records/task_records.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/param_binder.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

constexpr DynTaskType kFate = DynTaskType::MingGeDiscount;

class DiscountGiftPanelTest : public PanelTest {
protected:
    DiscountGiftPanelTest() {
        LoadSampleTables();
        DynTaskManager::Inst().Reset();
        GiveMainPlayer({.money = {{MoneyType::Diamond, 1000}}});
        // Opened this evening: a window of the first server day alone ends at midnight, in two hours.
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-10 22:00");
    }

    // Each call adds one pack and keeps those defined before. The defaults give a pack on sale for
    // the first seven server days that can be bought once; the price label shows the part after
    // the bar, 60, and the icon value 3 becomes "3/10 of the price".
    void Define(u8 subtype, std::string name, std::string price = "$1|60", std::string days = "o1-o7",
                u32 limit = 1) {
        DynTaskManager::Inst().UpdateDynTaskData({{.type = kFate,
                                                   .subtype = subtype,
                                                   .name = std::move(name),
                                                   .needCapitals = std::move(price),
                                                   .rewards = "1001|5",
                                                   .maxCount = limit,
                                                   .limitServerTime = std::move(days),
                                                   .icon = "3",
                                                   .desc = "Fate Discount Week"}});
    }

    // `times` is the total bought so far, not an increase. A total of 0 leaves the pack unbought
    // and serves to make the panel redraw.
    void Bought(u8 subtype, u32 times) {
        link.Push(S2CDynTaskStatusMsg{{{.status = {.type = kFate, .subtype = subtype, .rewardCount = times}}}});
        Step();
    }

    void OpenPanel() {
        // The activity type is passed as the panel's argument; opened without it, the panel closes
        // itself.
        panel = Open(PanelEnum::DiscountGiftPanel, {kFate})["Panel"];
        grid = panel["DisCountGroup/ScrollView/Grid"];
        Step();
    }

    FakeLink link;
    ui::View panel;
    ui::View grid;
};

TEST_F(DiscountGiftPanelTest, BoughtUpPacksGoLastAndCountWhatWasTaken) {
    Define(0, "header");
    Define(1, "First");
    Define(2, "Second");
    Define(3, "Third", /*price=*/"");
    OpenPanel();
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Fate Discount Week");
    EXPECT_THAT(ShownTexts(grid, "LabName"), ElementsAre("First", "Second", "Third"));
    EXPECT_EQ(TextIn(grid.Child(0)["Bg/DiscountLab"]), "3/10 of the price");
    EXPECT_EQ(TextIn(grid.Child(0)["CurrentPrice/CapitalCount"]), "60");
    EXPECT_EQ(TextIn(grid.Child(2)["CurrentPrice/CapitalCount"]), "") << "no price leaves the label as it was";

    // One purchase reaches the limit of 1, so Second drops behind Third although its subtype is
    // lower.
    Bought(2, 1);
    EXPECT_THAT(ShownTexts(grid, "LabName"), ElementsAre("First", "Third", "Second"));
    const ui::View second = grid.Child(2);
    EXPECT_EQ(TextIn(second["LabBuyCount"]), "Bought 1 of 1") << "the count is the times bought";
    EXPECT_TRUE(second["HasBtn"]->active());
    EXPECT_FALSE(second["BuyBtn"]->active());
    EXPECT_EQ(TextIn(grid.Child(0)["LabBuyCount"]), "Bought 0 of 1");
    EXPECT_TRUE(grid.Child(0)["BuyBtn"]->active());
}

// The count is compared with each pack's own limit: 1 of 2 leaves the buy button, while 1 against
// a limit of 0 already shows the pack as bought up. Twice therefore keeps the first row.
TEST_F(DiscountGiftPanelTest, APackIsBoughtUpOnlyAtItsLimit) {
    Define(1, "Twice", "$1|60", "o1-o7", /*limit=*/2);
    Define(2, "Unlimited", "$1|60", "o1-o7", /*limit=*/0);
    OpenPanel();
    Bought(1, 1);
    Bought(2, 1);
    const struct {
        const char* name;
        const char* count;
        bool boughtUp;
    } rows[]{{"Twice", "Bought 1 of 2", false}, {"Unlimited", "Bought 1 of 0", true}};
    for (int index = 0; index < 2; ++index) {
        const ui::View row = grid.Child(index);
        ASSERT_EQ(TextIn(row["LabName"]), rows[index].name);
        EXPECT_EQ(TextIn(row["LabBuyCount"]), rows[index].count);
        EXPECT_EQ(row["HasBtn"]->active(), rows[index].boughtUp) << rows[index].name;
        EXPECT_EQ(row["BuyBtn"]->active(), !rows[index].boughtUp) << rows[index].name;
    }
    Bought(1, 2);
    EXPECT_TRUE(grid.Child(1)["HasBtn"]->active()) << "the second purchase ends it";
}

TEST_F(DiscountGiftPanelTest, BuyingAsksForOneAndAShorterListHidesAndUnbindsItsLastRow) {
    Define(0, "header");
    Define(1, "First");
    // This window closes at midnight, two hours after the fixture's clock, while First stays on
    // sale to day seven.
    Define(2, "Second", "$1|60", /*days=*/"o1-o1");
    OpenPanel();
    Tap(grid.Child(1)["BuyBtn"]);
    Step();
    const auto bought = link.Take<C2SDynTaskBuyMsg>();
    ASSERT_EQ(bought.size(), 1);
    EXPECT_EQ(bought[0].type, kFate);
    EXPECT_EQ(bought[0].subtype, 2);
    EXPECT_EQ(bought[0].count, 1);

    // Past midnight the second pack is off sale; the update of another pack redraws the list.
    StepTo("2019-06-11 00:00:01");
    Bought(1, 0);
    EXPECT_THAT(ShownTexts(grid, "LabName"), ElementsAre("First"));
    // A hidden row stays in the grid, so its button must let go of the pack, or it would still
    // hold one that is off sale.
    EXPECT_EQ(OmbrixParamBinder::GetParam<DynTaskPtr>(grid.Child(1)["BuyBtn"]), nullptr);

    // The list goes on past the pack off sale, so a third one takes the hidden row again.
    Define(3, "Third");
    // The zero count brings the redraw that shows Third. The child count of 2 afterwards proves
    // that the hidden row was used again and no third one was made.
    Bought(3, 0);
    EXPECT_THAT(ShownTexts(grid, "LabName"), ElementsAre("First", "Third"));
    EXPECT_EQ(grid->childCount(), 2);
}

TEST_F(DiscountGiftPanelTest, TheCountdownEndsWithTheEventsWindow) {
    // The two windows differ on purpose: a countdown taken from First would run for days, so
    // 02:00:00 can come just from the header.
    Define(0, "header", "", /*days=*/"o1-o1");
    Define(1, "First");
    OpenPanel();
    EXPECT_EQ(TextIn(panel["ActivationTime"]), "Event ends in 02:00:00");
    StepFor(1000);
    EXPECT_EQ(TextIn(panel["ActivationTime"]), "Event ends in 01:59:59");
    StepTo("2019-06-11 00:00:01");
    // One more second passes after midnight to let the countdown tick again and clear its text.
    StepFor(1000);
    EXPECT_EQ(TextIn(panel["ActivationTime"]), "");
}

TEST_F(DiscountGiftPanelTest, WithoutATypeThePanelCloses) {
    Open(PanelEnum::DiscountGiftPanel);
    Step();
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::DiscountGiftPanel));
}

}  // namespace
}  // namespace ombrix
