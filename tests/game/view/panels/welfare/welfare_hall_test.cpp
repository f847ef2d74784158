/*
 * Opens the welfare hall at one tab after another and checks its pages against player numericals,
 * tasks and rank lists. A test sets up the player and reports tasks, opens the hall, then taps or
 * changes the data and compares widgets, notices and sent messages. Opening drops its own
 * messages, so what is taken later belongs to the taps. Changes after opening arrive through
 * events, pushed server messages or direct manager calls, and some need a step before the page is
 * read.
 */
#include "game/view/panels/welfare/welfare_hall_panel.h"

#include <gmock/gmock.h>

#include "engine/event/event_manager.h"
#include "game/data/game_constant.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/player/task_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/types/event_types.h"
#include "host/ui/inspect.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/task_fixture.h"

namespace ombrix {
namespace {

using enum WelfareTabType;
using testing::Contains;
using testing::ElementsAre;

// The sample tasks of the hall: level gifts for levels 20, 40 ... 160; the money tree's boxes for 1, 3, 6 and 10
// shakes; the pilgrims' boxes for 25, 50, 75 and 100 activation.
constexpr u16 kLevelGift20 = 33660;
// The level gifts have consecutive ids, 33660 + level / 20 - 1, so level 60 gives 33662. The test
// with all gifts claimed counts through them on that rule.
constexpr u16 kLevelGift40 = 33661;
constexpr u16 kLevelGift60 = 33662;
constexpr u16 kShakeBox1 = 33670;
constexpr u16 kShakeBox3 = 33671;
constexpr u16 kPilgrimBox25 = 33680;

// `value` is the progress counted against the target. The default target suits level gifts; the
// money tree and pilgrim boxes have to name their own.
void Report(u16 id, bool completed, i32 value, bool claimed = false, TaskTargetType target = TaskTargetType::Level) {
    ReportTask(id, completed, value, claimed, target);
}

class WelfareHallTest : public TaskPanelTest {
protected:
    // The rank lists live in a singleton, so players added by one test would otherwise fill the
    // pilgrims' slots in the next.
    WelfareHallTest() { RankListManager::Inst().ClearRankList(); }
    ~WelfareHallTest() override { RankListManager::Inst().ClearRankList(); }

    // Without arguments the hall opens at its sign-in page; otherwise the argument names the tab.
    ui::View OpenHall(Args args = {}) {
        const ui::View root = Open(PanelEnum::WelfareHallPanel, std::move(args))["Panel"];
        link.TakeSent();
        return root;
    }

    // The value is written before the event goes out, so a page that redraws on the event reads
    // the new number.
    static void SetValue(NumericalType type, Subtype subtype, u32 value) {
        MainPlayer()->SetNumerical(type, subtype, value);
        Dispatch<EventTypes::UpdateNumerical>(type, subtype);
    }

    // Taking empties the queue of that message type, so each call reports what was sent since the
    // one before.
    std::vector<C2SUpdateNumericalMsg> Numericals() { return link.Take<C2SUpdateNumericalMsg>(); }
    std::vector<C2STaskRewardMsg> Claims() { return link.Take<C2STaskRewardMsg>(); }

    static bool IsShown(ui::View widget) { return ui::IsShown(*widget.node()); }

    FakeLink link;
};

TEST_F(WelfareHallTest, TheCalendarChecksInOnlyTheDayAfterThoseDoneAndOnlyOnceADay) {
    // Three days are done, so children 0 to 2 carry the finish mark, child 3 (day 4) is the one
    // allowed, and child 4 carries neither.
    GiveMainPlayer({.level = 30, .numericals = {{NumericalType::MiscNumerical, MiscType::CheckIn, 3}}});
    const ui::View root = OpenHall({WelfareSignIn});
    const ui::View days = root["WelfareSginInGroup/ScrollView/Grid"];
    ASSERT_EQ(days->childCount(), 28);
    for (int day = 0; day < 5; ++day) {
        EXPECT_EQ(IsShown(days.Child(day)["Finish"]), day < 3) << day;
        EXPECT_EQ(IsShown(days.Child(day)["Allow"]), day == 3) << day;
    }

    // A day done and a day still to come send nothing, each with its own refusal; the next one checks in.
    Tap(days.Child(1));
    // Child 4 is day 5, the number in the second notice. The notices are compared in order, so the
    // refusal of the finished day must come first.
    Tap(days.Child(4));
    EXPECT_TRUE(Numericals().empty());
    EXPECT_THAT(ShownNotices(), ElementsAre(TextOf(TextId{326}), TextOf(TextId{327}, 5u)));
    Tap(days.Child(3));
    const auto sent = Numericals();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().type, NumericalType::MiscNumerical);
    EXPECT_EQ(sent.front().subtype, ToNumber(MiscType::CheckIn));

    // Once today's is done, no day waits and the next one sends nothing.
    SetValue(NumericalType::NumericalMask, NumericalMaskSubType::DailyCheckInMask, 1);
    // The count of days done is still 3, so child 3 remains the next day. It is the daily mask
    // that closes it.
    for (int day = 0; day < days->childCount(); ++day) EXPECT_FALSE(IsShown(days.Child(day)["Allow"])) << day;
    Tap(days.Child(3));
    EXPECT_TRUE(Numericals().empty());
    // Contains is used because the notices of the earlier taps may stand beside this one; 4 is the
    // day of child 3.
    EXPECT_THAT(ShownNotices(), Contains(TextOf(TextId{327}, 4u)));
}

TEST_F(WelfareHallTest, AClaimedLevelGiftGoesToTheEndWithItsMark) {
    GiveMainPlayer({.level = 50});
    Report(kLevelGift20, true, 20);
    Report(kLevelGift40, true, 40);
    // The progress equals the player's level, 50 of the 60 needed, and the row shows both numbers
    // in place of a claim button.
    Report(kLevelGift60, false, 50);
    const ui::View root = OpenHall({LevelGift});
    const ui::View gifts = root["LevelGiftGroup/ScrollView/Grid"];
    EXPECT_EQ(TextIn(gifts.Child(0)["Lab"]), "Level 20 gift");
    EXPECT_TRUE(IsShown(gifts.Child(0)["ObtainBtn/RedPoint"]));
    EXPECT_FALSE(IsShown(gifts.Child(2)["ObtainBtn"]));
    EXPECT_EQ(TextIn(gifts.Child(2)["Condition"]), "Level 50/60");

    Tap(gifts.Child(0)["ObtainBtn"]);
    const auto claims = Claims();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims.front().taskID, kLevelGift20);

    // The manager is told of the claim directly, in place of a server answer. The step lets the
    // list sort itself again before it is read.
    TaskManager::Inst().SuccessGetTaskReward(kLevelGift20);
    host().Step();
    // The hall also lists the sample gifts above level 60, so the last row is found from the child
    // count and not taken to be row 2.
    const Row last = gifts.Child(gifts->childCount() - 1);
    EXPECT_EQ(TextIn(last["Lab"]), "Level 20 gift");
    EXPECT_TRUE(IsShown(last["FinishImg"]));
    EXPECT_FALSE(IsShown(last["ObtainBtn"]));
    EXPECT_EQ(TextIn(gifts.Child(0)["Lab"]), "Level 40 gift");
}

TEST_F(WelfareHallTest, OpenedAtLevelGiftsWithAllClaimedTheListShowsWithoutItsTab) {
    GiveMainPlayer({.level = 200});
    // Ids 33660 to 33667 are the eight gifts for levels 20 to 160. Leaving one unclaimed would
    // give the tab a reason to stay.
    for (u16 id = kLevelGift20; id <= kLevelGift20 + 7; ++id) Report(id, true, 200, /*claimed=*/true);
    const ui::View root = OpenHall({LevelGift});
    // The toggle is gone, yet the argument still selects the group. The page must not depend on
    // its toggle being there.
    EXPECT_FALSE(root["Toggles/Grid/LevelGift"]->active());
    ASSERT_TRUE(IsShown(root["LevelGiftGroup"]));
    const ui::View gifts = root["LevelGiftGroup/ScrollView/Grid"];
    ASSERT_EQ(gifts->childCount(), 8);
    for (int index = 0; index < gifts->childCount(); ++index) {
        EXPECT_TRUE(IsShown(gifts.Child(index)["FinishImg"])) << index;
        EXPECT_FALSE(IsShown(gifts.Child(index)["ObtainBtn"])) << index;
        EXPECT_FALSE(IsShown(gifts.Child(index)["Condition"])) << index;
    }
}

TEST_F(WelfareHallTest, AnEmptyGiftCodeIsRefusedAndKeptOutOfTheInput) {
    GiveMainPlayer({.level = 30});
    const ui::View root = OpenHall({ActuvatuinCode});
    Tap(root["ActivationCodeGroup/ObtainBtn"]);
    EXPECT_THAT(ShownNotices(), ElementsAre(TextOf(TextId{322})));
    // Messages of whatever type would show here, so the refusal is proved to come before anything
    // is sent.
    EXPECT_TRUE(link.TakeSent().empty());
}

TEST_F(WelfareHallTest, ATabBeyondTheHallsShowsOnlyTheTitle) {
    GiveMainPlayer({.level = 30});
    // The value names none of the hall's tabs. The hall has to open without choosing a group and
    // without failing.
    const ui::View root = OpenHall({WelfareTabType{12}});
    for (const char* group : {"SginInGroup", "WelfareSginInGroup", "GiftIngotsGroup", "LevelGiftGroup", "ShakeMoneyGroup",
                              "MonthCardGroup", "ForeverCardGroup", "WelfareXiYouGroup", "ActivationCodeGroup",
                              "NoticeGroup"}) {
        EXPECT_FALSE(IsShown(root[group])) << group;
    }
    EXPECT_TRUE(IsShown(root["TitleBg"]));
    EXPECT_TRUE(IsShown(root["DragBg"]));
}

TEST_F(WelfareHallTest, TheMonthCardTabFollowsTheCard) {
    GiveMainPlayer({.level = 30});
    const ui::View card = OpenHall({MonthCard})["MonthCardGroup/MonthCardPanelComponent"];
    EXPECT_TRUE(IsShown(card["BtnBuy"]));
    EXPECT_TRUE(IsShown(card["ScrollView/Grid/FirstBonus"]));
    EXPECT_FALSE(IsShown(card["Time"]));

    // The value is the number of days left. Going from unset to 29 turns the buy button and first
    // bonus off and the remaining time on, on the event alone and without a step.
    SetValue(NumericalType::MonthCard, 0, 29);
    EXPECT_FALSE(IsShown(card["BtnBuy"]));
    EXPECT_FALSE(IsShown(card["ScrollView/Grid/FirstBonus"]));
    EXPECT_EQ(TextIn(card["Time"]), "Month card days left: 29");
}

TEST_F(WelfareHallTest, TheSignInPageShowsTheStepOnShowAndClaimsOnlyWhatIsDue) {
    struct Case {
        // With seven login days, state 2 leaves step 7 claimable, while state 1 moves the page on
        // to step 8, which is not yet due.
        u32 state;  // of the cumulative login reward
        std::string step;
        bool enabled;
        std::string reward;  // the step's reward comes from the row of the day before it: 0 to 6, then 7 to 14
    };
    // Step 7 reads the row of day 6, the last of the first range, and step 8 the row of day 7, the
    // first of the second. The two cases thus stand on either side of the change of range.
    for (const Case& c :
         {Case{2, "Reward at login day 7", true, "5"}, Case{1, "Reward at login day 8", false, "80"}}) {
        SCOPED_TRACE(c.state);
        // The player is given anew in each pass because the pass before ended with DailyLogin set
        // to 1. At 2 the daily reward can be claimed; at 1 it is marked as taken.
        GiveMainPlayer({.level = 30,
                        .numericals = {{NumericalType::MiscNumerical, MiscType::LoginDays, 7},
                                       {NumericalType::NumericalMask, NumericalMaskSubType::AddUpLogin, c.state},
                                       {NumericalType::NumericalMask, NumericalMaskSubType::DailyLogin, 2}}});
        const ui::View page = OpenHall()["SginInGroup/EverySignInComponent"];
        EXPECT_EQ(TextIn(page["SginInDay"]), "Days logged in: 7");
        EXPECT_EQ(TextIn(page["AllDay"]), c.step);
        EXPECT_EQ(TextIn(page["IconItem/Count"]), c.reward);
        Tap(page["Grid/Login/ObtainBtn"]);
        // The step's button is tapped only where it is due. The daily claim accounts for one
        // message and the step for a second, so the counts are 2 and 1.
        if (c.enabled) Tap(page["ObtainBtn"]);
        const auto sent = Numericals();
        ASSERT_EQ(sent.size(), c.enabled ? 2u : 1u);
        // The daily button was tapped first, so its message is at the front in both cases.
        EXPECT_EQ(sent.front().subtype, ToNumber(NumericalMaskSubType::DailyLogin));
        // The VIP row not earned sends nothing.
        Tap(page["Grid/VipLogin/ObtainBtn"]);
        EXPECT_TRUE(Numericals().empty());

        SetValue(NumericalType::NumericalMask, NumericalMaskSubType::DailyLogin, 1);
        EXPECT_FALSE(IsShown(page["Grid/Login/ObtainBtn"]));
        EXPECT_TRUE(IsShown(page["Grid/Login/FinishImg"]));
        // Closing and stepping lets the next pass open a new page that reads the new player.
        ClosePanel(PanelEnum::WelfareHallPanel);
        host().Step();
    }
}

TEST_F(WelfareHallTest, TheMoneyTreeCountsShakesLeftAndBoxesNeverBelowNone) {
    // At VIP 1 the limit is four shakes, so one made reads 1/4. The crit of 3 appears twice below:
    // as the factor in the pay text and as the ending of the icon's name.
    GiveMainPlayer({.level = 30,
                    .vipLevel = 1,
                    .numericals = {{NumericalType::MiscNumerical, MiscType::MoneyTreeDailyCount, 1},
                                   {NumericalType::MiscNumerical, MiscType::MoneyTreeCrit, 3},
                                   {NumericalType::MiscNumerical, MiscType::MoneyTreeIncomeLevel, 0}}});
    // The first box is claimed, which makes the box for three shakes the one the tree counts
    // towards.
    Report(kShakeBox1, true, 1, /*claimed=*/true, TaskTargetType::MoneyTreeCount);
    // Progress beyond the box's count, with the box not yet done: none to go, not a wrapped number.
    Report(kShakeBox3, false, 7, false, TaskTargetType::MoneyTreeCount);
    const ui::View tree = OpenHall({ShakeMoney})["ShakeMoneyGroup/MoneyTreePanelComponent"];
    // Three needed less seven reported would be -4, and in unsigned arithmetic a huge number; the
    // count has to stop at 0.
    EXPECT_EQ(TextIn(tree["ResidueCount"]), "0 more to go");
    EXPECT_EQ(TextIn(tree["Addition"]), "Income +5%");  // a level of 0 is the first
    EXPECT_EQ(TextIn(tree["MoneyLabel"]), "Pays 30K*3 coins");
    EXPECT_EQ(TextIn(tree["LimitCount"]), "Shakes today: 1/4");
    EXPECT_EQ(TextIn(tree["VipPrivilege"]), "Extra shakes a day at VIP 2: 2");
    EXPECT_TRUE(IsShown(tree["CritEffect"]));
    EXPECT_EQ(SpriteIn(tree["CritEffect/GodIcon"]), "ShakeMoneyCrit3");
    // The crit effect goes by itself after a time. Nothing is tapped in between, so the wait alone
    // must hide it.
    StepFor(2100);
    EXPECT_FALSE(IsShown(tree["CritEffect"]));

    // An unearned box is shown, not claimed.
    Tap(tree["BoxRewardBtn"]);
    EXPECT_TRUE(Claims().empty());
    // The tap on an unearned box opens a panel of its own. That panel is not a child of the hall,
    // so it is fetched from UIManager.
    ASSERT_TRUE(UIManager::Inst().HasPanelOpened(PanelEnum::ShakeMoneyBoxPanel));
    EXPECT_EQ(TextIn(ui::View(UIManager::Inst().GetPanelObject(PanelEnum::ShakeMoneyBoxPanel))["Panel/Desc"]),
              "Shakes left to open this box: 0");
    // The box panel is closed and a step taken before the tree is used again.
    ClosePanel(PanelEnum::ShakeMoneyBoxPanel);
    host().Step();

    // At the day's limit a shake sends nothing; at the top income level neither cost nor free shake shows.
    SetValue(NumericalType::MiscNumerical, MiscType::MoneyTreeIncomeLevel, 10);
    // Four shakes made equals the limit of four at VIP 1, so the tap on the button below must not
    // send a numerical update.
    SetValue(NumericalType::MiscNumerical, MiscType::MoneyTreeDailyCount, 4);
    EXPECT_FALSE(IsShown(tree["Free"]));
    EXPECT_FALSE(IsShown(tree["MaterialGroup"]));
    Tap(tree["BtnBuy"]);
    EXPECT_TRUE(Numericals().empty());
}

// At VIP 1 the tree gives four shakes a day: the fourth is still sent, with its charm held, and a fifth is refused.
TEST_F(WelfareHallTest, TheMoneyTreeShakesUpToItsDailyLimitAndNotOnceMore) {
    // The two passes stand on either side of the limit: with three made, 3 < 4 and one message
    // goes out; with four made, none does and the refusal is shown.
    for (const u32 shakes : {3u, 4u}) {
        SCOPED_TRACE(testing::Message() << shakes << " shakes made");
        GiveMainPlayer({.level = 30,
                        .vipLevel = 1,
                        .numericals = {{NumericalType::MiscNumerical, MiscType::MoneyTreeDailyCount, shakes}},
                        .items = {{23650, 5}}});
        const ui::View tree = OpenHall({ShakeMoney})["ShakeMoneyGroup/MoneyTreePanelComponent"];
        Numericals();
        Tap(tree["BtnBuy"]);
        EXPECT_EQ(Numericals().size(), shakes < 4 ? 1u : 0u);
        // One particular refusal is looked for, so other notices cannot upset the result. Its
        // absence at three shakes matters as much as its presence at four.
        const bool refused = std::ranges::count(ShownNotices(), TextOf(TextId{343})) != 0;
        EXPECT_EQ(refused, shakes >= 4);
        ClosePanel(PanelEnum::WelfareHallPanel);
        host().Step();
    }
}

// The tree's box follows the server: its claim clears the dot, and the next box counts the shakes reported.
TEST_F(WelfareHallTest, TheMoneyTreesBoxFollowsTheClaimAndTheShakesReported) {
    GiveMainPlayer({.level = 30, .vipLevel = 1,
                    .numericals = {{NumericalType::MiscNumerical, MiscType::MoneyTreeDailyCount, 1}}});
    Report(kShakeBox1, true, 1, false, TaskTargetType::MoneyTreeCount);
    Report(kShakeBox3, false, 1, false, TaskTargetType::MoneyTreeCount);
    const ui::View tree = OpenHall({ShakeMoney})["ShakeMoneyGroup/MoneyTreePanelComponent"];
    // The dot must be seen first; otherwise finding it gone after the claim would prove nothing.
    ASSERT_TRUE(tree["BoxRewardBtn/RedPoint"]->active());
    // Once the first box is claimed the tree counts towards the third shake. One is reported, so 3
    // - 1 leaves 2.
    link.Push(S2CTaskRewardMsg{kShakeBox1});
    EXPECT_FALSE(tree["BoxRewardBtn/RedPoint"]->active());
    EXPECT_EQ(TextIn(tree["ResidueCount"]), "2 more to go");
    // The same box now reports two shakes, and 3 - 2 leaves 1. No step is taken, so the message
    // itself must refresh the text.
    link.Push(S2CUpdateTaskMsg{{{kShakeBox3, false, false, {{TaskTargetType::MoneyTreeCount, 0, 0, 2}}}}});
    EXPECT_EQ(TextIn(tree["ResidueCount"]), "1 more to go");
}

TEST_F(WelfareHallTest, AHiddenMoneyTreeWaitsForItsTabToDrawAShake) {
    GiveMainPlayer({.level = 30, .vipLevel = 1,
                    .numericals = {{NumericalType::MiscNumerical, MiscType::MoneyTreeDailyCount, 1}}});
    const ui::View root = OpenHall({ShakeMoney});
    const ui::View tree = root["ShakeMoneyGroup/MoneyTreePanelComponent"];
    // Another tab takes the tree off the screen while its widgets stay in place, so their old
    // texts can still be read.
    Tap(root["Toggles/Grid/Notice"]);
    // The crit is written without an event and before the count. The one event that follows then
    // finds both values in place.
    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, MiscType::MoneyTreeCrit, 2);
    SetValue(NumericalType::MiscNumerical, MiscType::MoneyTreeDailyCount, 3);
    // The player already has three shakes, but the hidden tree keeps the old 1/4. Drawing now
    // would spend the crit effect where nobody sees it.
    EXPECT_EQ(TextIn(tree["LimitCount"]), "Shakes today: 1/4");
    EXPECT_FALSE(tree["CritEffect"]->active());

    // Coming back to the tab brings both the missed count and the missed effect.
    Tap(root["Toggles/Grid/ShakeMoney"]);
    EXPECT_EQ(TextIn(tree["LimitCount"]), "Shakes today: 3/4");
    EXPECT_TRUE(IsShown(tree["CritEffect"]));
}

TEST_F(WelfareHallTest, PilgrimsBehindTheWorldArePaidInExperienceAndOnlyRankedSlotsShow) {
    // The player stands at level 50 under a world level of 61, the gap that makes the page pay in
    // experience.
    GiveMainPlayer({.level = 50});
    PlayerManager::Inst().SetWorldLevel(61);
    // The box is complete and unclaimed, so the page can choose it on opening and the claim at the
    // end needs no tap on a box.
    Report(kPilgrimBox25, true, 25, false, TaskTargetType::Activity);
    RankListManager& ranks = RankListManager::Inst();
    const ui::View page = OpenHall({WelfareXiYou})["WelfareXiYouGroup/WelfareXiYouPanelComponent"];
    // The first claimable box is chosen, and the gift is 0.3 of level 52's experience.
    EXPECT_TRUE(IsShown(page["RewardsGroup/Box1/Select"]));
    EXPECT_EQ(TextIn(page["WorldLevel"]), "61");
    EXPECT_EQ(TextIn(page["IconItem/Count"]), "3244");

    // Places 1 and 2 get levels 89 and 88, so the text Lv.88 shows that the second slot holds the
    // second place. The third slot has no player and must stay hidden.
    for (u32 place = 1; place <= 2; ++place) {
        ranks.AddPlayer(RankListArea::Server, RankListType::Level,
                        std::make_shared<RankListData>(RankListData{.name = "Sage", .rankIdx = place, .sex = SexType::Male,
                                                                    .job = JobType::RenZu, .level = 90 - place}));
    }
    // The players were added after the page opened. The event for the same area and list type has
    // it draw the slots.
    Dispatch<EventTypes::UpdateRankList>(RankListArea::Server, RankListType::Level);
    EXPECT_TRUE(IsShown(page["RolesShape"]));
    EXPECT_TRUE(IsShown(page["RolesShape/Slot2"]));
    EXPECT_FALSE(IsShown(page["RolesShape/Slot3"]));
    EXPECT_EQ(TextIn(page["RolesShape/Slot2/TopGroup/Level"]), "Lv.88");

    Tap(page["BtnGet"]);
    const auto claims = Claims();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims.front().taskID, kPilgrimBox25);
}

TEST_F(WelfareHallTest, ThePilgrimsModelsGoWithEveryChangeOfTabAndComeBackWithTheirs) {
    GiveMainPlayer({.level = 50});
    const ui::View root = OpenHall({WelfareXiYou});
    const ui::View page = root["WelfareXiYouGroup/WelfareXiYouPanelComponent"];
    RankListManager::Inst().AddPlayer(
        RankListArea::Server, RankListType::Level,
        std::make_shared<RankListData>(RankListData{.name = "Sage", .rankIdx = 1, .sex = SexType::Female,
                                                    .job = JobType::RenZu, .level = 90}));
    Dispatch<EventTypes::UpdateRankList>(RankListArea::Server, RankListType::Level);
    const ui::View holder = page["RolesShape/Slot1/ModelShow"];
    // One child in the holder is the model. The test needs it there before it can show that it
    // goes.
    ASSERT_EQ(holder->childCount(), 1);

    Tap(root["Toggles/Grid/Notice"]);
    // The children are counted after a step, so that the change of tab has taken effect.
    host().Step();
    EXPECT_EQ(holder->childCount(), 0);
    Tap(root["Toggles/Grid/WelfareXiYou"]);
    host().Step();
    // The model returns without a new rank event, so the page must rebuild it from the list still
    // held by the manager. More than one child would mean that models pile up.
    EXPECT_EQ(holder->childCount(), 1);
    EXPECT_EQ(TextIn(page["RolesShape/Slot1/TopGroup/Name"]), "Sage");
}

TEST_F(WelfareHallTest, APilgrimsPageWithoutBoxesStillShowsTheWorldLevel) {
    GiveMainPlayer({.level = 50});
    PlayerManager::Inst().SetWorldLevel(61);
    // The list is emptied in the manager itself, which works because it is handed out by
    // reference. This has to come before opening, when the page reads its boxes.
    TaskManager::Inst().GetTaskList(TaskType::Daily, TaskSubType::XiYouWelfare).clear();
    const ui::View page = OpenHall({WelfareXiYou})["WelfareXiYouGroup/WelfareXiYouPanelComponent"];
    EXPECT_EQ(TextIn(page["WorldLevel"]), "61");
    // The first box is still marked as chosen although no task stands behind it. A claim then has
    // nothing to name, so neither a message nor a notice may follow.
    EXPECT_TRUE(IsShown(page["RewardsGroup/Box1/Select"]));
    Tap(page["BtnGet"]);
    EXPECT_TRUE(Claims().empty());
    EXPECT_TRUE(ShownNotices().empty());
}

}  // namespace
}  // namespace ombrix
