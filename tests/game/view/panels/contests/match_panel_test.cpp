/*
 * Tests the matchmaking popup, which asks the server for a match when opened and scrolls a column
 * of portraits until a rival is found. A fake link collects what the popup sends and pushes the
 * server's answers: a completed match or a status. The checks rest on virtual time, since the
 * column scrolls once a second and gains a slot with each scroll.
 */
#include "game/view/panels/contests/match_panel.h"

#include <gmock/gmock.h>

#include "game/net/messages.h"
#include "host/ui/inspect.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

// Offers the popup's two inputs, a found match and a status change, as helpers. Both step a frame
// after pushing, so the popup has reacted before the test reads it.
class MatchPanelTest : public PanelTest {
protected:
    MatchPanelTest() {
        LoadSampleTables();
        GiveMainPlayer({.level = 120});
    }

    // Opens the popup for one kind of match; the extra step lets the search begin, so its start
    // message is already waiting in the link afterwards.
    ui::View OpenSearch() {
        const ui::View panel = Open(PanelEnum::MatchPanel, {CrossMatchType::XianMoDaZhan})["Panel"];
        Step();
        return panel;
    }
    void Found(CrossMatchType type, std::vector<StDefier> players) {
        link.Push(S2CMatchCompletedMsg{.ruleType = type, .datas = std::move(players)});
        Step();
    }
    void Status(MatchStatus status) {
        link.Push(S2CMatchStausMsg{status});
        Step();
    }
    static int Slots(ui::View panel) { return panel["EnemyGroup/Portraits/Grid"]->childCount(); }
    static bool IsOpen() { return UIManager::Inst().HasPanelOpened(PanelEnum::MatchPanel); }

    FakeLink link;
};

const StDefier kRival{.playerID = 20003, .name = "Shen", .job = JobType::RenZu, .sex = SexType::Male,
                      .fightPower = 603100};

TEST_F(MatchPanelTest, TheSearchStartsOnceAndGrowsTheColumnOneSlotPerScroll) {
    const ui::View panel = OpenSearch();
    const auto starts = link.Take<C2SStartMatchMsg>();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].ruleType, CrossMatchType::XianMoDaZhan);
    EXPECT_EQ(Slots(panel), 3);  // the one in view, the next, and the one the first scroll brings

    // From three slots, three scrolls at one a second give 3 + 3 = 6. The extra 100 ms keep the
    // count clear of the third scroll's edge.
    StepFor(3100);  // three scrolls of a second
    EXPECT_EQ(Slots(panel), 6);
    // Opening it again while it is live only shows it.
    Open(PanelEnum::MatchPanel, {CrossMatchType::XianMoDaZhan});
    Step();
    EXPECT_TRUE(link.Take<C2SStartMatchMsg>().empty());
    EXPECT_TRUE(ui::IsShown(*panel["CancelBtn"].node()));
}

TEST_F(MatchPanelTest, TheRivalStopsTheScrollInViewAndOtherKindsOrEmptyListsAreIgnored) {
    const ui::View panel = OpenSearch();
    const ui::View column = panel["EnemyGroup/Portraits/Grid"];
    // Where a slot is in view: where the second one stands before the first scroll.
    const float inView = column->localPosition().y + column.Child(1)->localPosition().y;
    // A match of another kind and a match without players must both leave the name empty and the
    // search running.
    Found(CrossMatchType::None, {kRival});
    Found(CrossMatchType::XianMoDaZhan, {});
    EXPECT_EQ(TextIn(panel["EnemyGroup/NameLab"]), "");

    StepFor(1500);
    // Arrives half a second into a scroll, so the popup has to finish that movement before it can
    // stop on the rival.
    Found(CrossMatchType::XianMoDaZhan, {kRival});
    EXPECT_EQ(TextIn(panel["EnemyGroup/NameLab"]), "Shen");
    EXPECT_EQ(TextIn(panel["EnemyGroup/PowerLab"]), "Power: 603100");
    const int slots = Slots(panel);
    // The rival takes the last slot at the moment of the find. The node itself is kept because
    // another slot is added below it later.
    const Ref<Node> rival = column.Child(slots - 1).node();
    StepFor(3000);
    // One more slot below the rival's, no further scroll, and the rival's slot in view.
    EXPECT_EQ(Slots(panel), slots + 1);
    EXPECT_TRUE(ui::IsShown(*panel["StartDesc"].node()));
    EXPECT_FALSE(ui::IsShown(*panel["CancelBtn"].node()));
    const float stopped = column->localPosition().y;
    // Two more scroll periods: the column must stay exactly where it stopped.
    StepFor(2000);
    EXPECT_EQ(column->localPosition().y, stopped);
    // The same sum as for inView, now for the rival's slot, with one unit of tolerance for the end
    // of the movement.
    EXPECT_NEAR(stopped + rival->localPosition().y, inView, 1);
}

TEST_F(MatchPanelTest, OnlyTheStartStatusKeepsItOpenCancelLeavesTheQueueAndCloseDoesNot) {
    OpenSearch();
    Status(MatchStatus::MatchStart);
    EXPECT_TRUE(IsOpen());
    Status(MatchStatus::OutTime);
    EXPECT_FALSE(IsOpen());

    const ui::View panel = OpenSearch();
    // Clears the start message, so that what follows comes from the cancel button.
    link.TakeSent();
    Tap(panel["CancelBtn"]);
    Step();
    EXPECT_EQ(link.Take<C2SQuitMatchMsg>().size(), 1u);
    EXPECT_FALSE(IsOpen());

    // The close button only puts the popup away.
    Tap(OpenSearch()["CloseBtn"]);
    Step();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(link.Take<C2SQuitMatchMsg>().empty());
}

TEST_F(MatchPanelTest, WithoutAKindItDoesNothing) {
    // No match kind is passed here, and two seconds later still no start request has gone out.
    Open(PanelEnum::MatchPanel);
    StepFor(2000);
    EXPECT_TRUE(link.Take<C2SStartMatchMsg>().empty());
}

}  // namespace
}  // namespace ombrix
