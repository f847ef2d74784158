/*
 * Covers two panels of the god beast event: the goal list with its claims and time window, and the
 * taming with its price and records. The fixture puts the clock and the server's opening at the
 * same moment, so the windows counted in server days have known dates. Goals are defined first,
 * then given a status, then shown; a status changed while the panel is open appears only after the
 * matching event is dispatched. Taming is paid from the bag the fixture fills.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/net/account_data.h"
#include "game/net/messages/item_messages.h"
#include "game/net/messages/social_messages.h"
#include "game/net/messages/task_messages.h"
#include "game/player/dyn_task_manager.h"
#include "game/player/player_manager.h"
#include "game/types/event_types.h"
#include "game/view/panels/events/god_beast_panels.h"
#include "game/view/ui/param_binder.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/label.h"
#include "host/ui/sprite.h"
#include "support/game/draw_records.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using enum NumericalType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr DynTaskType kEvent = DynTaskType::GodBeastComing;
constexpr u16 kBell = 24350;
constexpr u16 kWhetstone = 1001;
constexpr std::string_view kRecordQuery = "00 08 04 13 01 00 02 00";
constexpr std::string_view kTaming = "00 0B 04 04 85 25 00 01 00 00 00";

class GodBeastTest : public PanelTest {
protected:
    GodBeastTest() {
        LoadSampleTables();
        // The manager is shared by all tests, so goals defined by an earlier one have to go before
        // new ones are defined.
        DynTaskManager::Inst().Reset();
        // The bells stand first in the bag, which lets a test remove their whole stack by serial
        // number 1.
        GiveMainPlayer({.level = 60,
                        .numericals = {{CounsumeMoney, ToNumber(kEvent), 1280}},
                        .items = {{kBell, 2}, {kWhetstone, 3}}});
        // Opening at 22:00 makes 10 June the first server day with two hours left, which is where
        // the "2h 0m" countdown comes from.
        PlayerManager::Inst().GetAccountData()->serverOpenTime = LocalTime("2019-06-10 22:00");
        StepTo("2019-06-10 22:00");
        link.TakeSent();
    }

    /// The event runs to the end of the first server day; each goal may be claimed once.
    static void DefineGoals(std::string_view window = "o1-o1") {
        // The entry with subtype 0 keeps the first-day window whatever the argument says; the
        // argument moves only goals 1 to 3.
        DynTaskManager::Inst().UpdateDynTaskData({{.type = kEvent, .subtype = 0, .limitServerTime = "o1-o1"}});
        for (const u8 goal : {1, 2, 3}) {
            DynTaskManager::Inst().UpdateDynTaskData({{.type = kEvent,
                                                       .subtype = goal,
                                                       .name = Format("Goal {0}", goal),
                                                       .manual = true,
                                                       .rewards = "24350|1",
                                                       .maxCount = 1,
                                                       .limitServerTime = std::string(window)}});
        }
    }

    // The status comes by value and gets its type and subtype here, so callers name only the
    // progress fields. It changes the manager alone; an open panel needs Notify as well.
    static void SetStatus(DynTaskType type, u8 subtype, StDynTaskStatus status) {
        status.type = type;
        status.subtype = subtype;
        DynTaskManager::Inst().UpdateTaskData({status});
    }

    void Notify(DynTaskType type, u8 subtype) {
        Dispatch<EventTypes::UpdateDynTask>(type, Subtype(subtype));
        Step();
    }

    // Gives the text with its colour codes, which the other text helpers leave out.
    static std::string RawText(ui::View label) { return label.Find<ui::Label>("")->text(); }

    FakeLink link;
};

TEST_F(GodBeastTest, GoalsWithClaimsLeftComeFirstAndOnlyAReachedOneIsClaimed) {
    DefineGoals();
    // One claim of the one allowed is used up, so goal 1 goes last. Goal 2 is reached but
    // unclaimed, and goal 3 has no status at all, which counts as not reached.
    SetStatus(kEvent, 1, {.rewardCount = 1, .completed = true, .rewardStatus = true});
    SetStatus(kEvent, 2, {.completed = true});
    const ui::View panel = Open(PanelEnum::GodBeastComingPanel)["Panel"];
    const ui::View grid = panel["ScrollView/Grid"];
    Step();
    EXPECT_THAT(ShownTexts(grid, "Lab"), ElementsAre("Goal 2", "Goal 3", "Goal 1"));
    EXPECT_EQ(TextIn(panel["Consume"]), "Diamonds spent during the event: 1280");
    EXPECT_EQ(TextIn(panel["ResetTime/Label"]), "2h 0m");
    EXPECT_EQ(TextIn(panel["ActivityTime/Label"]), "2019.6.10-2019.6.11");

    const ui::View reached = grid.Child(0);
    const ui::View open = grid.Child(1);
    const ui::View claimed = grid.Child(2);
    EXPECT_TRUE(reached["ObtainBtn/Prompt"]->active());
    EXPECT_FALSE(reached["ObtainBtn/UnComplete"]->active());
    EXPECT_TRUE(open["ObtainBtn/UnComplete"]->active());
    EXPECT_FALSE(open["ObtainBtn/Prompt"]->active());
    EXPECT_TRUE(claimed["FinishImg"]->active());
    EXPECT_FALSE(claimed["ObtainBtn"]->active());

    // Goal 3 still has its claim left but is not reached, so the tap must send nothing.
    Tap(open["ObtainBtn"]);
    Step();
    EXPECT_THAT(link.Take<C2SDynTaskRewardMsg>(), IsEmpty());
    Tap(reached["ObtainBtn"]);
    Step();
    const auto claims = link.Take<C2SDynTaskRewardMsg>();
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0].type, kEvent);
    EXPECT_EQ(claims[0].subtype, 2);
}

TEST_F(GodBeastTest, OnlyTheEventsOwnUpdatesRedrawIt) {
    DefineGoals();
    SetStatus(kEvent, 2, {.completed = true});
    const ui::View panel = Open(PanelEnum::GodBeastComingPanel)["Panel"];
    const ui::View grid = panel["ScrollView/Grid"];
    Step();
    // A reached goal gets no lead over an open one: only used-up claims change the order, and the
    // rest stay sorted by number.
    EXPECT_THAT(ShownTexts(grid, "Lab"), ElementsAre("Goal 1", "Goal 2", "Goal 3"));

    SetStatus(kEvent, 2, {.rewardCount = 1, .completed = true, .rewardStatus = true});
    // The subtype matches but the event type does not, so the list must keep its old order even
    // though the manager already holds the new status.
    Notify(DynTaskType::HeavenGift, 2);
    EXPECT_THAT(ShownTexts(grid, "Lab"), ElementsAre("Goal 1", "Goal 2", "Goal 3"));
    Notify(kEvent, 2);
    EXPECT_THAT(ShownTexts(grid, "Lab"), ElementsAre("Goal 1", "Goal 3", "Goal 2"));
    // The redraw reuses the rows; a count above 3 would mean that new ones were added behind the
    // old.
    EXPECT_EQ(grid->childCount(), 3);
    EXPECT_TRUE(grid.Child(2)["FinishImg"]->active());

    // The neighbouring subtype counts spending for something else and must not touch this label.
    link.Push(S2CUpdateNumericalMsg{.type = CounsumeMoney, .subtype = ToNumber(kEvent) + 1, .value = 9});
    EXPECT_EQ(TextIn(panel["Consume"]), "Diamonds spent during the event: 1280");
    link.Push(S2CUpdateNumericalMsg{.type = CounsumeMoney, .subtype = ToNumber(kEvent), .value = 3100});
    EXPECT_EQ(TextIn(panel["Consume"]), "Diamonds spent during the event: 3100");
}

TEST_F(GodBeastTest, AGoalWhoseWindowEndsLeavesNoRowBehindToClaim) {
    // The third goal ends with the first server day, the others a day later.
    DynTaskManager::Inst().UpdateDynTaskData({{.type = kEvent,
                                               .subtype = 3,
                                               .name = "Goal 3",
                                               .manual = true,
                                               .rewards = "24350|1",
                                               .maxCount = 1,
                                               .limitServerTime = "o1-o1"}});
    // This defines goal 3 again with the longer window, yet the checks below need the window given
    // first to hold, so the order of the two definitions matters.
    DefineGoals("o1-o2");
    SetStatus(kEvent, 3, {.completed = true});
    const ui::View grid = Open(PanelEnum::GodBeastComingPanel)["Panel/ScrollView/Grid"];
    Step();
    ASSERT_THAT(ShownTexts(grid, "Lab"), ElementsAre("Goal 1", "Goal 2", "Goal 3"));

    // The second server day has begun: o1-o1 is over while o1-o2 still runs. The clock alone
    // redraws nothing, so an update of goal 1 follows.
    StepTo("2019-06-11 10:00");
    Notify(kEvent, 1);
    EXPECT_THAT(ShownTexts(grid, "Lab"), ElementsAre("Goal 1", "Goal 2"));
    const ui::View gone = grid.Child(2);
    EXPECT_FALSE(gone->active());
    // The spare row stays in the grid as a hidden child, so its button must also let go of the
    // ended goal; otherwise it would still hold a task to claim.
    EXPECT_EQ(OmbrixParamBinder::GetParam<DynTaskPtr>(gone["ObtainBtn"].node()), nullptr);
}

TEST_F(GodBeastTest, WithoutARunningGoalThePanelCloses) {
    // The clock stands on day 1, so no goal is running yet although the event's own entry is. The
    // panel may open but has to be gone after a step.
    DefineGoals("o2-o3");
    Open(PanelEnum::GodBeastComingPanel);
    Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::GodBeastComingPanel));
}

TEST_F(GodBeastTest, ThePriceFollowsTheBellsAndATamingNeedsOne) {
    const ui::View panel = Open(PanelEnum::TameGodBeastPanel)["Panel"];
    Step();
    EXPECT_EQ(SpriteIn(panel["NeedCapitalIcon"]), "ItemTamingBell");
    // The label reads held/needed, so 2 bells against a price of 1. The held number has its own
    // colour code, which changes when the bells run short.
    EXPECT_EQ(RawText(panel["NeedCapitalLab"]), "[006080][009500]2[-]/1");
    EXPECT_EQ(SpriteIn(panel["RewardsGroup/Prize1/ItemIcon"]), "ItemQilinHorn");

    Tap(panel["TameBtn"]);
    Step();
    EXPECT_EQ(std::ranges::count(link.TakeSent(), kTaming), 1);
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));
    // The taming leaves its treasure type and button in the player manager, so both are checked
    // there after the message is sent.
    EXPECT_EQ(PlayerManager::Inst().GetTreasureType(), MiscType::ShenShouJiangLin);
    EXPECT_EQ(PlayerManager::Inst().GetTreasureBtnType(), TreasureBtnType::Once);

    // The last bell leaves the bag: the price shows none held, and a taming stops at the bag check.
    link.Push(S2CRemoveItemMsg{.type = ItemContainerType::ItemBag, .sn = 1});
    EXPECT_EQ(RawText(panel["NeedCapitalLab"]), "[006080][DB0000]0[-]/1");
    Tap(panel["TameBtn"]);
    Step();
    EXPECT_EQ(std::ranges::count(link.TakeSent(), kTaming), 0);
    // A lack of bells leads to the panel for obtaining materials, not to a reminder.
    EXPECT_TRUE(HasPanelOpened(PanelEnum::MaterialObtainPanel));
}

TEST_F(GodBeastTest, RecordsAreTheTamingsOwnWithTheLevelOfEquipment) {
    const ui::View grid = Open(PanelEnum::TameGodBeastPanel)["Panel/TreasureRecords/Grid"];
    Step();
    EXPECT_EQ(std::ranges::count(link.TakeSent(), kRecordQuery), 1);

    // The three records cover equipment, which shows its level, an item without a level, and an id
    // that yields an empty text but still takes up a row.
    link.Push(S2CQueryRecordMsg{.type = RecordType::Treasure,
                                .subType = 2,
                                .records = {Win("Lian", 12400), Win("Yue", 24351), Win("Mo", 999)}});
    EXPECT_THAT(ShownTexts(grid, ""), ElementsAre("Lian won Jade Sword Lv.30", "Yue won Qilin Horn", ""));
    // The level is part of the prize, in its colour.
    EXPECT_TRUE(RawText(grid.Child(0)).ends_with("]Jade Sword Lv.30[-]"));

    // Subtype 0 is not the taming's 2, so the row count must not move.
    link.Push(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = 0, .record = Win("Yue", 24001)});
    EXPECT_EQ(grid->childCount(), 3);
    for (int k = 0; k < 20; ++k) {
        link.Push(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = 2, .record = Win("Yue", 24355)});
    }
    // The 3 rows from the query plus 20 added ones: none of the older rows is dropped to make
    // room.
    EXPECT_EQ(grid->childCount(), 23);
    EXPECT_EQ(ShownTexts(grid, "").back(), "Yue won Beast Hair");
    EXPECT_EQ(std::ranges::count(link.TakeSent(), kRecordQuery), 0);
}

}  // namespace
}  // namespace ombrix
