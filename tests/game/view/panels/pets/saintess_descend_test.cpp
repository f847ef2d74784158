/*
 * Checks the three states of the descent offer: done, still open and already claimed. Show pushes
 * the task as the server would, opens the panel and discards what was sent so far, so that a later
 * count covers just the tap.
 */
#include "game/net/messages.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

constexpr u16 kDescent = 33409;  // the reward of VIP 9

class SaintessDescendTest : public PanelTest {
protected:
    SaintessDescendTest() { LoadSampleTables(); }

    ui::View Show(StTaskData offer) {
        ClosePanel(PanelEnum::SaintessDescendPanel);
        host().Step();
        GiveMainPlayer();
        // The task has to reach the client before the panel opens, since the first look at the
        // button already depends on it.
        link.Push(S2CTaskListMsg{{offer}});
        const ui::View bottom = Open(PanelEnum::SaintessDescendPanel)["Panel/BottomGroup"];
        link.TakeSent();
        return bottom;
    }

    FakeLink link;
};

TEST_F(SaintessDescendTest, TheButtonClaimsADoneOfferAndLeadsToRechargingBefore) {
    const ui::View done = Show({.id = kDescent, .completed = true});
    EXPECT_EQ(TextIn(done["BuyBtn/Label"]), "Claim");
    Tap(done["BuyBtn"]);
    EXPECT_EQ(link.Take<C2STaskRewardMsg>().size(), 1u);
    EXPECT_TRUE(HasPanelOpened(PanelEnum::SaintessDescendPanel));

    const ui::View open = Show({.id = kDescent});
    EXPECT_EQ(TextIn(open["BuyBtn/Label"]), "Recharge");
    Tap(open["BuyBtn"]);
    // The tap on an open offer closes this panel without a reward request; the step lets that
    // closing take effect before it is checked.
    host().Step();
    EXPECT_TRUE(link.Take<C2STaskRewardMsg>().empty());
    EXPECT_FALSE(HasPanelOpened(PanelEnum::SaintessDescendPanel));

    // Once the reward is taken, the description replaces the button, although the task is still
    // marked completed.
    const ui::View claimed = Show({.id = kDescent, .completed = true, .rewardStatus = true});
    EXPECT_FALSE(claimed["BuyBtn"]->active());
    EXPECT_TRUE(claimed["LabDesc"]->active());
}

}  // namespace
}  // namespace ombrix
