/*
 * Checks the friend panel's lists, pages, sort orders, gift buttons and limits by pushing server
 * messages and reading the rows back. A test first makes the main player with the numericals it
 * needs, then pushes a list for a tab, opens the panel on that tab and taps. The lists live in the
 * FriendManager singleton, so they outlast a closed panel, and tests that run several cases reset
 * them in between. Requests are read from the fake link, refusals from the shown notices.
 */
#include "engine/core/format.h"
#include "engine/time/ombrix_time.h"
#include "game/data/game_constant.h"
#include "game/social/friend_manager.h"
#include "host/ui/inspect.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The list opens at level 5.
constexpr u16 kLevel = 5;

// Looks a text up by its number, so that notices can be compared without repeating their wording
// here.
std::string Text(u32 id) {
    return TextOf(TextId{id});
}

class FriendPanelTest : public PanelTest {
protected:
    // Makes no main player: the tests differ in the numericals they need, so each makes its own
    // before it opens the panel.
    FriendPanelTest() { LoadSampleTables(); }

    // An offlineTime of 0 makes the entry online. Another value is the moment the player left, as
    // a timestamp and not as a duration, so callers pass now - 90 for someone away for 90 seconds.
    static StFriendData Entry(u32 id, std::string name, u32 power, u32 offlineTime = 0,
                              FriendGiveType gift = FriendGiveType::Give) {
        return {.id = id,
                .job = JobType::RenZu,
                .name = std::move(name),
                .power = power,
                .onlineStatus = offlineTime == 0,
                .giveStatus = gift,
                .offlineTime = offlineTime};
    }

    /// Players 1 to `count`, the later the weaker, all online.
    static std::vector<StFriendData> Players(u32 count, FriendGiveType gift = FriendGiveType::Give) {
        std::vector<StFriendData> players;
        for (u32 id = 1; id <= count; ++id) {
            // Power falls with the id, P1 having 999 and P7 993, so sorting by power keeps the
            // order of ids. The subtraction is unsigned and would wrap beyond 1000 players.
            players.push_back(Entry(id, Format("P{0}", id), 1000 - id, 0, gift));
        }
        return players;
    }

    // The panel opens on the followed list, so only another tab needs a tap; its toggle is found
    // by the enum's number as child index. Messages sent up to then are dropped, and tests see
    // only what they cause afterwards.
    ui::View OpenOn(FriendType tab) {
        const ui::View panel = Open(PanelEnum::FriendPanel)["Panel"];
        if (tab != FriendType::Attention) Tap(panel["TogglesGroup"].Child(ToNumber(tab)));
        link.TakeSent();
        return panel;
    }

    // Rows are numbered from 1, as on screen, so row 1 is child 0.
    static ui::View Row(ui::View panel, int n) { return panel["ListGroup/Grid"].Child(n - 1); }

    FakeLink link;
};

TEST_F(FriendPanelTest, PagesHoldSixRowsAndARemovalStepsBackFromAVanishedPage) {
    GiveMainPlayer({.level = kLevel});
    // The edges of a page: an empty list still counts as one page, six rows fill a page exactly,
    // and the seventh starts a second.
    const std::pair<u32, std::string> cases[]{{0, "1/1"}, {6, "1/1"}, {7, "1/2"}};
    for (const auto& [count, pages] : cases) {
        // Without the reset a case would start with the list of the one before. The seven players
        // of the last case stay in the manager and are used again after the loop.
        FriendManager::Inst().Reset();
        link.Push(S2CSyncFriendListMsg{Players(count), FriendType::Attention});
        const ui::View panel = OpenOn(FriendType::Attention);
        EXPECT_EQ(TextIn(panel["PageGroup/PageLab"]), pages) << count;
        EXPECT_EQ(ShownTexts(panel["ListGroup/Grid"], "Name").size(), std::min<u32>(count, 6)) << count;
        ClosePanel(PanelEnum::FriendPanel);
    }

    const ui::View panel = OpenOn(FriendType::Attention);
    Tap(panel["PageGroup/NextBtn"]);
    EXPECT_THAT(ShownTexts(panel["ListGroup/Grid"], "Name"), ElementsAre("P7"));
    // The second page is the last, so another tap leaves it at 2/2.
    Tap(panel["PageGroup/NextBtn"]);
    EXPECT_EQ(TextIn(panel["PageGroup/PageLab"]), "2/2");

    // P7 was the only row on page 2. With six players left that page no longer exists, and the
    // panel must fall back to page 1 instead of showing an empty one.
    link.Push(S2CDeleteFriendMsg{7, FriendType::Attention});
    EXPECT_EQ(TextIn(panel["PageGroup/PageLab"]), "1/1");
    EXPECT_EQ(ShownTexts(panel["ListGroup/Grid"], "Name").size(), 6u);
    EXPECT_EQ(TextIn(panel["CountGroup/RightLab"]), "Following: 6/30");
}

TEST_F(FriendPanelTest, ARemovedFollowerIsCountedOnTheLineThatCountsFollowers) {
    // The 3 given here comes out on the right-hand line as gifts collected, 3/20. The removal
    // below must change the left-hand line only.
    GiveMainPlayer({.level = kLevel, .numericals = {{NumericalType::FriendCorrelation, 0, 3}}});
    link.Push(S2CSyncFriendListMsg{Players(2), FriendType::Fans});
    const ui::View counts = OpenOn(FriendType::Fans)["CountGroup"];
    EXPECT_EQ(TextIn(counts["LeftLab"]), "Followers: 2/50");

    link.Push(S2CDeleteFriendMsg{2, FriendType::Fans});
    EXPECT_EQ(TextIn(counts["LeftLab"]), "Followers: 1/50");
    EXPECT_EQ(TextIn(counts["RightLab"]), "Gifts collected today: 3/20");
}

TEST_F(FriendPanelTest, TheDaysCapRefusesGiftsOneByOneAndAllAtOnce) {
    const u32 cap = GameConstant::GetValue<u32>(ConstantType::MaxGiveCount);
    // One below the cap, at it and above it. The case below the cap has to come first, because it
    // expects that no notice has been shown yet.
    for (const u32 given : {cap - 1, cap, cap + 1}) {
        GiveMainPlayer({.level = kLevel, .numericals = {{NumericalType::FriendCorrelation, 1, given}}});
        FriendManager::Inst().Reset();
        link.Push(S2CSyncFriendListMsg{Players(1), FriendType::Attention});
        const ui::View panel = OpenOn(FriendType::Attention);
        // Notices add up over the loop, so the count before the taps is subtracted from the one
        // after.
        const size_t notices = ShownNotices().size();
        Tap(Row(panel, 1)["FirstBtn"]);
        Tap(panel["BottomGroup/OneKeyBtn"]);
        const size_t sent = link.Take<C2SGiveGiftMsg>().size();
        // Below the cap both buttons send, one message each. No answer is pushed between the taps,
        // so the first gift does not use up the last place before the second.
        EXPECT_EQ(sent, given < cap ? 2u : 0u) << given;
        const std::vector<std::string> shown = ShownNotices();
        EXPECT_EQ(shown.size() - notices, given < cap ? 0u : 2u) << given;
        EXPECT_EQ(shown.empty() ? "" : shown.back(), given < cap ? "" : Text(44)) << given;
        ClosePanel(PanelEnum::FriendPanel);
    }
}

TEST_F(FriendPanelTest, OnlinePlayersComeFirstAndDeletingListsTheLongestAwayNext) {
    GiveMainPlayer({.level = kLevel});
    const u32 now = OmbrixTime::timestamp();
    link.Push(S2CSyncFriendListMsg{{Entry(1, "Away long", 900, now - 9000), Entry(2, "Weak", 100),
                                    Entry(3, "Away briefly", 950, now - 90), Entry(4, "Strong", 500)},
                                   FriendType::Attention});
    const ui::View panel = OpenOn(FriendType::Attention);
    // Being online outranks power: "Weak" with 100 stands above "Away briefly" with 950. The two
    // who are away follow with the latest departure first.
    EXPECT_THAT(ShownTexts(panel["ListGroup/Grid"], "Name"), ElementsAre("Strong", "Weak", "Away briefly", "Away long"));
    // Times are cut down to whole units: 90 seconds read as 1m, and 9000 seconds, two and a half
    // hours, as 2h.
    EXPECT_EQ(TextIn(Row(panel, 3)["Status"]), "Offline for 1m");
    EXPECT_EQ(TextIn(Row(panel, 4)["Status"]), "Offline for 2h");

    Tap(panel["BottomGroup/DeleteBtn"]);
    EXPECT_THAT(ShownTexts(panel["ListGroup/Grid"], "Name"), ElementsAre("Strong", "Weak", "Away long", "Away briefly"));
    // Row 1 is "Strong", id 4. The delete request is read only after the tips panel has been
    // confirmed.
    Tap(Row(panel, 1)["SecondBtn"]);
    Tap(UIManager::Inst().GetPanelObject(PanelEnum::DeleteFriendTipsPanel)->Find("Panel/ConfirmBtn"));
    EXPECT_EQ(link.Take<C2SDeleteFriendMsg>().at(0).playerID, 4u);

    // Still deleting, in the deleting order; the one-key button ends it without a request.
    link.Push(S2CDeleteFriendMsg{4, FriendType::Attention});
    EXPECT_THAT(ShownTexts(panel["ListGroup/Grid"], "Name"), ElementsAre("Weak", "Away long", "Away briefly"));
    Tap(panel["BottomGroup/OneKeyBtn"]);
    EXPECT_THAT(ShownTexts(panel["ListGroup/Grid"], "Name"), ElementsAre("Weak", "Away briefly", "Away long"));
    // The one-key button gives gifts in the normal mode, so here it must do no more than leave the
    // deleting mode.
    EXPECT_THAT(link.TakeSent(), IsEmpty());
}

TEST_F(FriendPanelTest, GiftButtonsAndLabelsFollowTheGiftFromRowToRow) {
    using enum FriendGiveType;
    GiveMainPlayer({.level = kLevel});
    // Player 1 is on both lists with a gift status of its own in each, Give as followed and NoGive
    // as follower. The powers 3 and 2 fix the order of the rows.
    link.Push(S2CSyncFriendListMsg{{Entry(1, "A", 3, 0, Give), Entry(2, "B", 2, 0, HasGive)}, FriendType::Attention});
    link.Push(S2CSyncFriendListMsg{{Entry(1, "A", 3, 0, NoGive), Entry(3, "C", 2, 0, CanGet)}, FriendType::Fans});
    const ui::View panel = OpenOn(FriendType::Attention);
    EXPECT_TRUE(Row(panel, 1)["FirstBtn"]->active());
    EXPECT_FALSE(Row(panel, 1)["GiftLab"]->active());
    EXPECT_FALSE(Row(panel, 2)["FirstBtn"]->active());
    EXPECT_EQ(TextIn(Row(panel, 2)["GiftLab"]), "Gift sent");
    EXPECT_TRUE(Row(panel, 2)["GiftLab"]->active());

    // A fan who has given nothing offers neither; one who has, the button until it is taken.
    Tap(panel["TogglesGroup/Fans"]);
    EXPECT_FALSE(Row(panel, 1)["FirstBtn"]->active());
    EXPECT_FALSE(Row(panel, 1)["GiftLab"]->active());
    // The second button of a follower follows them back. Player 1 is followed already and gets
    // none, while player 3 does.
    EXPECT_FALSE(Row(panel, 1)["SecondBtn"]->active());
    EXPECT_TRUE(Row(panel, 2)["SecondBtn"]->active());
    Tap(Row(panel, 2)["FirstBtn"]);
    EXPECT_EQ(link.Take<C2SGetGiftMsg>().at(0).playerID, 3u);
    // The collected state arrives as a pushed message, which must turn the button into the label
    // on the row already shown.
    link.Push(S2CUpdateGiveStatusMsg{{3}, FriendType::Fans, HasGet});
    EXPECT_FALSE(Row(panel, 2)["FirstBtn"]->active());
    EXPECT_EQ(TextIn(Row(panel, 2)["GiftLab"]), "Collected");
    EXPECT_TRUE(Row(panel, 2)["GiftLab"]->active());

    // Following player 3 changes the followed list, yet the open followers tab has to redraw as
    // well and drop the follow button.
    link.Push(S2CAddFriendMsg{Entry(3, "C", 2), FriendType::Attention});
    EXPECT_FALSE(Row(panel, 2)["SecondBtn"]->active());
}

TEST_F(FriendPanelTest, TheRoseOfAFollowedPlayerStandsClearOfTheButtonsBesideIt) {
    GiveMainPlayer({.level = kLevel});
    link.Push(S2CSyncFriendListMsg{Players(1), FriendType::Attention});
    const ui::View row = Row(OpenOn(FriendType::Attention), 1);
    // Asserted first, since a hidden rose would make the overlap checks pointless.
    ASSERT_TRUE(row["FlowerImg"]->active());
    const Rect rose = ui::ScreenRect(*row["FlowerImg"].node());
    for (const char* other : {"DeleteBtn", "FirstBtn", "GiftLab", "Name"}) {
        EXPECT_TRUE(rose.Intersection(ui::ScreenRect(*row[other].node())).empty()) << other;
    }
}

TEST_F(FriendPanelTest, AFullFollowedListRefusesEveryWayToFollow) {
    GiveMainPlayer({.level = kLevel});
    // Fills the list exactly to its cap. The ids 90 and 91 pushed next lie outside the followed
    // ones, so the refusals cannot come from following somebody twice.
    link.Push(S2CSyncFriendListMsg{Players(GameConstant::GetValue<u32>(ConstantType::MaxAttentionCount)),
                                   FriendType::Attention});
    link.Push(S2CSyncFriendListMsg{{Entry(90, "New", 1)}, FriendType::Recommend});
    link.Push(S2CSyncFriendListMsg{{Entry(91, "Fan", 1)}, FriendType::Fans});
    ui::View panel = OpenOn(FriendType::Recommend);
    Tap(Row(panel, 1)["FirstBtn"]);
    Tap(panel["BottomGroup/OneKeyBtn"]);
    Tap(panel["TogglesGroup/Fans"]);
    Tap(Row(panel, 1)["SecondBtn"]);
    EXPECT_THAT(link.Take<C2SAddFriendMsg>(), IsEmpty());
    // One notice for each way: the row button, the one-key button and the follow-back button on
    // the followers tab.
    EXPECT_THAT(ShownNotices(), ElementsAre(Text(47), Text(47), Text(47)));
}

TEST_F(FriendPanelTest, TheFriendShopTakesThePlaceOfTheListAndGivesItBackOnClosing) {
    GiveMainPlayer({.level = kLevel});
    const ui::View panel = OpenOn(FriendType::Attention);
    Tap(panel["BottomGroup/MallBtn"]);
    // The swap of panels is checked after a step, both here and on the way back.
    Step();
    EXPECT_TRUE(HasPanelOpened(PanelEnum::SingleMallPanel));
    EXPECT_FALSE(HasPanelOpened(PanelEnum::FriendPanel));

    Tap(UIManager::Inst().GetPanelObject(PanelEnum::SingleMallPanel)->Find("Panel/CloseBtn"));
    Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::SingleMallPanel));
    EXPECT_TRUE(HasPanelOpened(PanelEnum::FriendPanel));
}

}  // namespace
}  // namespace ombrix
