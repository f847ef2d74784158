/*
 * Covers the hero page, the skill page, the card of another player and the suit tips. OpenPage
 * reopens the player panel and returns the page inside a named group, while OpenCard opens a card
 * and then dispatches the profile that would answer its query. Tests change the player directly
 * and dispatch an event, or push a server message through the link, and then read the same views
 * again, so they check that an open panel redraws itself.
 */
#include "engine/event/event_manager.h"
#include "game/net/messages.h"
#include "game/player/display_player.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "host/ui/inspect.h"
#include "host/ui/label.h"
#include "host/ui/sprite.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

class RolePanelsTest : public PanelTest {
protected:
    RolePanelsTest() { LoadSampleTables(); }

    ui::View OpenPage(std::string_view group, Args args) {
        ClosePanel(PanelEnum::PlayerPanel);
        // The page is the first child of its group, so it can be reached without knowing its own
        // name.
        return Open(PanelEnum::PlayerPanel, std::move(args))["Panel"][group].Child(0);
    }

    /// Of player 7, of the guild Storm.
    ui::View OpenCard(u32 level) {
        // The card is opened by name and its view is taken before the profile arrives; the event
        // then fills in that same view.
        const ui::View card = Open(PanelEnum::RoleMsgPanel, {false, 0, "Lian"})["Panel/TopGroup/RoleMsgGroup"];
        const auto profile = std::make_shared<DisplayPlayer>();
        profile->playerID = 7;
        profile->job = JobType::XianZu;
        profile->level = level;
        profile->troopsName = "Storm";
        Dispatch<EventTypes::SuccessQueryPlayer>(profile);
        return card;
    }

    FakeLink link;
};

TEST_F(RolePanelsTest, TheLevelUpButtonNeedsMoreThanTheExactExperience) {
    constexpr u64 kNeed = 105'679;
    PlayerUnit& player = GiveMainPlayer({.level = 120});
    const ui::View bottom = OpenPage("PlayerPanelGroup", {})["BottomGroup"];
    for (const u64 exp : {kNeed - 1, kNeed, kNeed + 1}) {
        player.SetExp(exp);
        Dispatch<EventTypes::UpdateExp>();
        // At exactly the needed experience neither state shows: the disabled mark is for less and
        // the button for more.
        EXPECT_EQ(bottom["Disable"]->active(), exp < kNeed);
        EXPECT_EQ(bottom["LvUPBtn"]->active(), exp > kNeed);
    }
    link.TakeSent();
    // This depends on the loop ending with one point more than needed, which leaves the button
    // visible.
    Tap(bottom["LvUPBtn"]);
    EXPECT_EQ(link.Take<C2SUpdateNumericalMsg>().at(0).subtype, ToNumber(ClientUseUpdateType::UpgradePlayerLevel));
}

// Short of experience, the hero is marked as raised by hand from level 100 on, and not below it.
TEST_F(RolePanelsTest, TheManualLevelMarkStartsAtItsLevel) {
    for (const u16 level : {99, 100, 101}) {
        GiveMainPlayer({.level = level});
        const ui::View bottom = OpenPage("PlayerPanelGroup", {})["BottomGroup"];
        EXPECT_EQ(bottom["Disable"]->active(), level >= 100) << "at level " << level;
    }
}

// A level that the server raises redraws the level and the experience that the next one needs.
TEST_F(RolePanelsTest, TheServersLevelRedrawsTheLevelAndItsNeed) {
    PlayerUnit& player = GiveMainPlayer({.level = 120});
    // This is one more than level 120 needs, so the button shows at first. The same experience no
    // longer suffices at 121, which proves that the need was read again.
    player.SetExp(105'680);
    const ui::View bottom = OpenPage("PlayerPanelGroup", {})["BottomGroup"];
    ASSERT_TRUE(bottom["LvUPBtn"]->active());
    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::Level, .subtype = 0, .value = 121});
    EXPECT_EQ(TextIn(bottom["LvLab"]), "121");
    EXPECT_FALSE(bottom["LvUPBtn"]->active());
}

TEST_F(RolePanelsTest, ALockedTabClosesThePanelAtStart) {
    GiveMainPlayer();
    Open(PanelEnum::PlayerPanel, {PlayerTabType::Wing});
    EXPECT_FALSE(HasPanelOpened(PanelEnum::PlayerPanel));
}

TEST_F(RolePanelsTest, UpgradeAllShowsWhatTheCoinsWouldPayFor) {
    // Level n costs n hundred, so the steps are 400, 500, 600 and 600; the third skill is at the player's level.
    // The selected first skill's own step is 600. A price that the coins do not cover is in the lacking colour.
    const auto lacking = [](const std::string& amount) { return "[DB0000]" + amount + "[-]"; };
    const struct {
        u64 coins;
        std::string one, all;
    } cases[]{
        {9999, "600", "2100"},        {1499, "600", "900"},         {600, "600", "400"},
        {599, lacking("600"), "400"}, {400, lacking("600"), "400"}, {399, lacking("600"), lacking("600")},
    };
    for (const auto& [coins, one, all] : cases) {
        SCOPED_TRACE(coins);
        GiveMainPlayer({.level = 6, .money = {{MoneyType::Money, coins}}, .skills = {{101, 5}, {102, 3}, {103, 6}}});
        const ui::View page = OpenPage("SkillPanelGroup", {PlayerTabType::Skill});
        // The label's own text is read, because the colour tag is part of what is checked.
        EXPECT_EQ(page["UpgradeMsg/MoneyIconL/Label"]->Get<ui::Label>()->text(), one);
        EXPECT_EQ(page["UpgradeMsg/MoneyIconR/Label"]->Get<ui::Label>()->text(), all);
    }
}

TEST_F(RolePanelsTest, AStepAnsweredAsTheServerDoesRedrawsTheRowAndWhatTheRestWouldCost) {
    GiveMainPlayer({.level = 6, .money = {{MoneyType::Money, 1000}}, .skills = {{101, 5}, {102, 3}, {103, 6}}});
    const ui::View page = OpenPage("SkillPanelGroup", {PlayerTabType::Skill});
    // With 1000 coins the steps of 400 and 500 fit and the next 600 does not.
    EXPECT_EQ(TextIn(page["UpgradeMsg/MoneyIconR/Label"]), "900");

    // The second skill's step took 400 of the coins.
    link.Push(S2CUpdateMoneyMsg{.type = MoneyType::Money, .money = 600});
    link.Push(S2CUpdateSkillMsg{.skillID = 102, .level = 4});
    EXPECT_EQ(TextIn(page["SkillBg/SkillGroup"].Child(1)["Open/Level/Label"]), "4");
    // With 600 left and the skill at level 4, its next step of 500 fits and leaves 100, too little
    // for more.
    EXPECT_EQ(TextIn(page["UpgradeMsg/MoneyIconR/Label"]), "500");
    EXPECT_EQ(page["UpgradeMsg/MoneyIconL/Label"]->Get<ui::Label>()->text(), "600");
}

TEST_F(RolePanelsTest, AnUnlearnedSkillShowsWhatItNeeds) {
    GiveMainPlayer({.level = 6, .skills = {{101, 5}}});
    const ui::View page = OpenPage("SkillPanelGroup", {PlayerTabType::Skill});
    // The fourth row is not among the player's skills, so the condition takes the place of the
    // prices.
    Tap(page["SkillBg/SkillGroup"].Child(3));
    EXPECT_FALSE(page["UpgradeMsg"]->active());
    EXPECT_EQ(TextIn(page["ActiveConditionDesc"]), "Learned at level 15");
}

TEST_F(RolePanelsTest, AnotherPlayersCardShowsTheirGuildAndHeedsOnlyTheirEvents) {
    GiveMainPlayer();
    const ui::View card = OpenCard(10);
    EXPECT_EQ(TextIn(card["TroopsLab"]), "Guild: Storm");
    // Player 8 is not the one on this card, so the label must not change; the same event for
    // player 7 turns it.
    Dispatch<EventTypes::AddFriend>(FriendType::Attention, 8u);
    EXPECT_EQ(TextIn(card["AttentionBtn/Label"]), "Follow");
    Dispatch<EventTypes::AddFriend>(FriendType::Attention, 7u);
    EXPECT_EQ(TextIn(card["AttentionBtn/Label"]), "Unfollow");
}

TEST_F(RolePanelsTest, OnlyAHoldersCardLeadsToTheMonthCard) {
    GiveMainPlayer({.numericals = {{NumericalType::MonthCard, 0, 1}}});
    const ui::View own = Open(PanelEnum::RoleMsgPanel, {true})["Panel/TopGroup/RoleMsgGroup"];
    EXPECT_TRUE(ui::TouchPoint(*own["WelfareBtn"].node()));

    ClosePanel(PanelEnum::RoleMsgPanel);
    // The main player still holds the month card here, so it is the other player's card that makes
    // the button untouchable.
    EXPECT_FALSE(ui::TouchPoint(*OpenCard(10)["WelfareBtn"].node()));
}

TEST_F(RolePanelsTest, AnApprenticeIsAtLeastThreeLevelsBelow) {
    GiveMainPlayer({.level = 50, .money = {{MoneyType::Money, 1000}}});
    // Level 48 is two below 50 and is refused; 47 is three below and goes through.
    Tap(OpenCard(48)["ShouTuBtn"]);
    EXPECT_EQ(link.Take<C2SRecruitNotifyMsg>().size(), 0u);
    Tap(OpenCard(47)["ShouTuBtn"]);
    EXPECT_EQ(link.Take<C2SRecruitNotifyMsg>().size(), 1u);
}

TEST_F(RolePanelsTest, SuitTipsFollowTheSuitFromInactiveToItsTop) {
    struct Case {
        std::string_view view;
        u32 level;
        std::string_view figures;
        float height;
        std::string_view stateMarkup;
    };
    for (const Case& one : {Case{"inactive", 0, "( 3/5 )", 363, "[A8D7E7]"},
                            {"", 2, "( 13/15 )", 486, "[06fe00]"},
                            {"top", 10, "Max level", 486, "[06fe00]"}}) {
        constexpr auto kKind = NumericalType::IntensifyLevel;
        // The progress is five times the suit level plus 3, so it stays 3 past the last stage:
        // level 2 gives 13 of the 15 for the next. At level 10 the figures give way to the top
        // text.
        GiveMainPlayer({.numericals = {{NumericalType::SuitAttr, kKind, one.level}, {kKind, 9, one.level * 5 + 3}}});
        const ui::View panel = Open(PanelEnum::SuitTipsPanel, {kKind})["Panel"];
        EXPECT_EQ(TextIn(panel["SuitLab"]), one.figures);
        // The inactive suit has a shorter background than the other two states.
        EXPECT_EQ(panel.Find<ui::Sprite>("Bg")->size().y, one.height);
        EXPECT_TRUE(panel.Find<ui::Label>("ActiveStage")->text().starts_with(one.stateMarkup));
        Audit(PanelEnum::SuitTipsPanel, one.view);
        Tap(panel["CloseMask"]);
        EXPECT_FALSE(HasPanelOpened(PanelEnum::SuitTipsPanel));
    }
}

}  // namespace
}  // namespace ombrix
