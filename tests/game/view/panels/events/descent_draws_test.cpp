/*
 * Checks the draws and the record list of the sky god panel by comparing the bytes sent with
 * expected hex text. A test sets the free-draw flag and the money, opens the panel and taps a
 * button; pushed server messages then change the flag or add records while the panel stays open.
 * Tests that care only about taps empty the link once more after opening, because the opening
 * itself sends a query.
 */
#include <algorithm>

#include "game/net/messages/item_messages.h"
#include "game/net/messages/social_messages.h"
#include "game/view/ui/ui_manager.h"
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

constexpr u32 kSkyGod = ToNumber(MiscType::TianShenJiangLin);
constexpr std::string_view kSkyGodQuery = "00 08 04 13 01 00 01 00";
constexpr std::string_view kFreeOnce = "00 0B 04 04 85 24 00 01 00 00 00";

class DescentDrawsTest : public PanelTest {
protected:
    DescentDrawsTest() { LoadSampleTables(); }

    // A flag of 0 leaves the free draw open and 1 marks it as used. Coins are ten times the
    // diamonds, so 0 empties both purses. The link is emptied before the opening, so what the
    // opening sends is still there for the caller.
    ui::View OpenSkyGod(u32 freeFlag, u64 money) {
        GiveMainPlayer({.level = 100,
                        .money = {{MoneyType::Diamond, money}, {MoneyType::Money, money * 10}},
                        .numericals = {{MiscNumerical, kSkyGod, freeFlag}}});
        link.TakeSent();
        return Open(PanelEnum::SkyGodComingPanel)["Panel"];
    }

    FakeLink link;
};

TEST_F(DescentDrawsTest, TheFreeDrawAsksNothingAndThePaidOneChecksTheBag) {
    const ui::View panel = OpenSkyGod(0, 0);
    link.TakeSent();
    EXPECT_TRUE(panel["BtnGroup/Once/Free"]->active());
    EXPECT_FALSE(panel["TimeLab"]->active());
    Tap(panel["BtnGroup/Once"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre(kFreeOnce));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::ReminderPanel));

    // The server's value replaces the flag in the open panel: the free mark gives way to the price
    // and the countdown appears.
    link.Push(S2CUpdateNumericalMsg{.type = MiscNumerical, .subtype = static_cast<u16>(kSkyGod), .value = 1});
    EXPECT_FALSE(panel["BtnGroup/Once/Free"]->active());
    EXPECT_TRUE(panel["BtnGroup/Once/PayMoney"]->active());
    EXPECT_TRUE(panel["TimeLab"]->active());
    EXPECT_THAT(TextIn(panel["TimeLab"]), testing::StartsWith("Free again in "));
    Tap(panel["BtnGroup/Once"]);
    EXPECT_THAT(link.TakeSent(), IsEmpty());  // no diamonds, and the empty records are not asked for again
}

TEST_F(DescentDrawsTest, ACoinDrawNeverAsksWhileADiamondDrawDoes) {
    const ui::View panel = OpenSkyGod(1, 5'000);
    link.TakeSent();
    Tap(panel["BtnGroup/Coins"]);
    EXPECT_THAT(link.TakeSent(), ElementsAre("00 0B 04 04 85 24 00 03 00 00 00"));
    // 5,000 diamonds pass the balance check, so the empty link shows that the draw is waiting for
    // an answer to the reminder.
    Tap(panel["BtnGroup/Multiple"]);
    EXPECT_THAT(link.TakeSent(), IsEmpty());
    EXPECT_TRUE(HasPanelOpened(PanelEnum::ReminderPanel));
}

TEST_F(DescentDrawsTest, RecordsAreAskedForOnceAndOnlyTheirOwnAreAdded) {
    GiveMainPlayer({.level = 100});
    link.TakeSent();
    const ui::View grid = Open(PanelEnum::SkyGodComingPanel)["Panel/RecordView/Grid"];
    const auto queries = link.TakeSent();
    // Counts one query among the messages instead of comparing the whole list, since the opening
    // may send others.
    EXPECT_EQ(std::ranges::count(queries, kSkyGodQuery), 1) << testing::PrintToString(queries);

    link.Push(S2CQueryRecordMsg{.type = RecordType::Treasure, .subType = 1, .records = {Win("Lian", 21201), Win("Bao", 21202)}});
    EXPECT_THAT(ShownTexts(grid, ""), ElementsAre("Lian drew Storm Marshal from the sky", "Bao drew Cloud Warden from the sky"));
    // Subtype 3 belongs to another draw, so the grid must stay at two rows.
    link.Push(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = 3, .record = Win("Yue", 21501)});
    EXPECT_EQ(grid->childCount(), 2);
    link.Push(S2CAddRecordMsg{.type = RecordType::Treasure, .subType = 1, .record = Win("Yue", 21203)});
    EXPECT_EQ(ShownTexts(grid, "").back(), "Yue drew Flame General from the sky");
    EXPECT_EQ(std::ranges::count(link.TakeSent(), kSkyGodQuery), 0);
}

}  // namespace
}  // namespace ombrix
