/*
 * Checks the arena panel and its fight history by playing the server: a test puts opponents into
 * PlayerManager or pushes messages through a FakeLink, then reads the widgets and takes the
 * messages that the client sent. Most ladder tests call Offer before Content, because the list
 * held at opening decides whether the panel asks for opponents. After that, changes to the
 * managers or the main player must show in the open panel without a reopening. Taking messages
 * also removes them, so a later check sees just what was sent since. The history tests reuse the
 * same fixture but fill the record store instead of the ladder.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/time/ombrix_time.h"
#include "game/net/messages.h"
#include "game/player/player_manager.h"
#include "game/player/record_data.h"
#include "game/social/rank_list_manager.h"
#include "game/types/event_types.h"
#include "game/types/tab_enums.h"
#include "game/view/panels/contests/arena_panel.h"
#include "game/view/ui/ui_manager.h"
#include "host/ui/toggle.h"
#include "support/game/distinct_fields.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

// Stands for a robot in both forms the tests use, as the extraID of a held DefierData and as the
// low bits of a pushed playerID. Both must come out as "Bronze Sentinel".
constexpr u16 kRobot = 1301;

// The id stays below the robot bit and the rank is kept in value: Player(6) has id 20006 and shows
// as "Player 6".
DefierData Player(u32 rank) {
    return {.playerID = 20000 + rank, .name = Format("Player {0}", rank), .job = JobType::XianZu,
            .sex = SexType::Female, .value = rank};
}

// The top bit of the id marks a robot and the low bits keep ids apart by rank, so Robot(6) is
// 0x80000006. The name stays empty, since the slot has to take it from the monster row.
DefierData Robot(u32 rank, u32 monster = kRobot) {
    return {.playerID = 0x8000'0000 | rank, .value = rank, .extraID = monster};
}

class ArenaPanelTest : public PanelTest {
protected:
    ArenaPanelTest() {
        LoadSampleTables();
        // Later expectations rest on these numbers: level 120 clears the level 53 gate of the
        // locked tab, VIP 2 sets the purchase allowance, and a count of 3 gives "Challenges left:
        // 3".
        GiveMainPlayer({.level = 120,
                        .vipLevel = 2,
                        .numericals = {{NumericalType::PassLevelID, 0, 18}, {NumericalType::MiscNumerical, MiscType::ArenaCount, 3}}});
    }
    // Both managers are singletons that outlive the test. A leftover list of five would stop the
    // next opening from asking for opponents, and a leftover own rank would spoil the test that
    // starts with the rank unknown.
    ~ArenaPanelTest() override {
        PlayerManager::Inst().ClearDefierList(SceneRuleType::Arena);
        RankListManager::Inst().ClearRankList();
    }

    ui::View Content() {
        const ui::View content = Open(PanelEnum::ArenaPanel)["Panel/Groups/ArenaGroup/ArenaPanelComponent"];
        StepFor(100);  // lays the slots out
        return content;
    }
    // Writes to the manager directly, with no message. It works before opening and also while the
    // panel is open, where the slots must follow at once.
    static void Offer(std::vector<DefierData> opponents) {
        PlayerManager::Inst().SetDefierList(SceneRuleType::Arena, std::move(opponents));
    }
    /// As the server tells it: the place from 0.
    void TellOwnRank(u32 rank) {
        // Rank 7 goes out as 6. The cast to signed comes before the subtraction, so rank 0 would
        // become -1 instead of wrapping round.
        link.Push(S2CRankListIndexMsg{RankListArea::Server, RankListType::Arena, static_cast<i32>(rank) - 1, {}});
    }
    // Hidden slots are left out, so the result can be shorter than the slot group. The ranks come
    // in slot order and are not sorted here, which lets the tests check the panel's own sorting.
    static std::vector<std::string> ShownRanks(ui::View content) {
        std::vector<std::string> ranks;
        ForEachRow(content["SlotGroup"], [&](Row slot, int) {
            if (slot->active()) ranks.push_back(TextIn(slot["TopGroup/RankLab"]));
        });
        return ranks;
    }

    // Members are built before the constructor's body runs and destroyed after the destructor's
    // body, so the link is there during the whole setup and clean-up.
    FakeLink link;
};

TEST_F(ArenaPanelTest, AShortHeldListAsksForOpponentsAndAFullOneShowsAtOnceByRank) {
    // Four opponents are one too few for the five slots, so opening the panel must send exactly
    // one request.
    Offer({Robot(9), Robot(8), Player(6), Robot(7)});
    ui::View content = Content();
    EXPECT_EQ(link.Take<C2SGetBattleObjectMsg>().size(), 1u);
    ClosePanel(PanelEnum::ArenaPanel);

    // Five are enough. They are given out of order, and rank 10 is among them to show that ranks
    // sort as numbers: sorted as text, "10" would come before "6".
    Offer({Robot(9), Robot(8), Player(6), Robot(10), Robot(7)});
    content = Content();
    // The first request was already taken above, so an empty result speaks for the second opening
    // alone.
    EXPECT_TRUE(link.Take<C2SGetBattleObjectMsg>().empty());
    EXPECT_THAT(ShownRanks(content), testing::ElementsAre("6", "7", "8", "9", "10"));
    EXPECT_EQ(TextIn(content["SlotGroup/Slot1/NameLab"]), "Player 6");
    EXPECT_EQ(TextIn(content["SlotGroup/Slot2/NameLab"]), "Bronze Sentinel");
    EXPECT_EQ(TextIn(content["CountLab"]), "Challenges left: 3");
}

TEST_F(ArenaPanelTest, AShorterListHidesTheSlotsThatItNoLongerFills) {
    Offer({Robot(5), Robot(4), Robot(3), Robot(2), Player(1)});
    const ui::View content = Content();
    // Replaces five opponents by two while the panel stays open. Slots 1 and 2 are refilled by
    // rank, and the rest must go inactive instead of keeping their former opponents.
    Offer({Player(1), Robot(2)});
    EXPECT_THAT(ShownRanks(content), testing::ElementsAre("1", "2"));
    EXPECT_FALSE(content["SlotGroup/Slot3"]->active());
}

TEST_F(ArenaPanelTest, QuickWinsAreTheOpponentsBelowTheOwnRankOrAllWhileItIsUnknown) {
    Offer({Robot(5), Robot(6), Robot(7), Robot(8), Robot(9)});
    const ui::View content = Content();
    const auto marked = [&] {
        std::vector<bool> marks;
        ForEachRow(content["SlotGroup"], [&](Row slot, int) { marks.push_back(slot["TopGroup/QuickWin"]->active()); });
        return marks;
    };
    // No rank has been told yet, so every opponent counts as a quick win.
    EXPECT_THAT(marked(), testing::ElementsAre(true, true, true, true, true));
    // A larger number is a lower place: with rank 7, the opponents at 8 and 9 are marked, while 5,
    // 6 and 7 are not.
    TellOwnRank(7);
    EXPECT_THAT(marked(), testing::ElementsAre(false, false, false, true, true));
    EXPECT_EQ(TextIn(content["OwnRankLab"]), "My rank: 7");
    // An opponent of the very same rank is no quick win; one place below is.
    TellOwnRank(8);
    EXPECT_THAT(marked(), testing::ElementsAre(false, false, false, false, true));
    // Climbing from 8 to 6 brings marks back for 7 and 8, so the marks are worked out anew in both
    // directions and not just removed.
    TellOwnRank(6);
    EXPECT_THAT(marked(), testing::ElementsAre(false, false, true, true, true));
}

TEST_F(ArenaPanelTest, TheLadderFollowsTheServersOpponentsCountsAndRank) {
    Offer({Robot(5), Robot(6), Robot(7), Robot(8), Robot(9)});
    const ui::View content = Content();
    link.TakeSent();

    // A robot comes as its battle group under the robot bit; a player as themselves.
    std::vector<StDefier> opponents{{.playerID = 0x8000'0000 | kRobot, .value = 15},
                                    {.playerID = 20001, .name = "Lian", .job = JobType::XianZu, .sex = SexType::Female,
                                     .fightPower = 912'400, .value = 14}};
    // The records arrive as 15, 14 and must show as 14, 15. Their value is the rank itself, unlike
    // the own rank, which is sent counted from 0. The robot's monster is found through the low
    // bits of its id, since the record carries no extraID.
    link.Push(S2CSyncDefiers{.type = SceneRuleType::Arena, .datas = opponents});
    EXPECT_THAT(ShownRanks(content), testing::ElementsAre("14", "15"));
    EXPECT_EQ(TextIn(content["SlotGroup/Slot1/NameLab"]), "Lian");
    EXPECT_EQ(TextIn(content["SlotGroup/Slot2/NameLab"]), "Bronze Sentinel");

    link.Push(S2CUpdateNumericalMsg{.type = NumericalType::MiscNumerical, .subtype = ToNumber(MiscType::ArenaCount), .value = 2});
    EXPECT_EQ(TextIn(content["CountLab"]), "Challenges left: 2");
    TellOwnRank(16);
    EXPECT_EQ(TextIn(content["OwnRankLab"]), "My rank: 16");
}

TEST_F(ArenaPanelTest, ARobotWithoutItsMonsterRowShowsNoNameAndNoModel) {
    // The robot without a row has the lowest rank number, 5, which puts it in Slot1. The slot must
    // cope with the failed lookup by leaving the name and the model stage empty.
    Offer({Robot(5, 9999), Robot(6), Robot(7), Robot(8), Robot(9)});
    const ui::View slot = Content()["SlotGroup/Slot1"];
    EXPECT_EQ(TextIn(slot["NameLab"]), "");
    EXPECT_EQ(slot["ModelStage/ModelShow"]->childCount(), 0u);
}

TEST_F(ArenaPanelTest, AChallengeNeedsOneLeftAndSendsTheOpponentBeforeEntering) {
    Offer({Robot(5), Robot(6), Robot(7), Robot(8), Robot(9)});
    const ui::View content = Content();
    // The count drops after the panel has opened, so the tap has to go by the current value, not
    // by the one at opening.
    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, MiscType::ArenaCount, 0);
    Tap(content["SlotGroup/Slot2"]);
    EXPECT_TRUE(link.Take<C2SSelectBattleObjectMsg>().empty());
    EXPECT_THAT(ShownNotices(), testing::ElementsAre("None left today"));

    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, MiscType::ArenaCount, 1);
    Tap(content["SlotGroup/Slot2"]);
    const auto chosen = link.Take<C2SSelectBattleObjectMsg>();
    ASSERT_EQ(chosen.size(), 1u);
    // Slot2 holds the second rank, 6, so the id sent is the robot bit with 6 in the low bits.
    EXPECT_EQ(chosen[0].objectID, 0x8000'0006u);
}

// Five opponents as the server sends them, each field of each a distinct value: each slot shows its own opponent's
// power, rank and name, and a tap on it names that opponent.
TEST_F(ArenaPanelTest, EachFieldOfAnOpponentLandsInItsSlot) {
    DistinctFields distinct;
    std::vector<StDefier> opponents;
    for (int count = 0; count < 5; ++count) opponents.push_back(distinct.Make<StDefier>());
    MainPlayer()->SetNumerical(NumericalType::BackpackGridCount, 0, 100);  // room for the challenge's spoils
    // Opens with no opponents offered, so whatever the slots show afterwards comes from the pushed
    // message.
    const ui::View content = Content();
    link.Push(S2CSyncDefiers{SceneRuleType::Arena, opponents});
    Step();
    // The slots go by rank, which the records' values already are in order.
    for (int index = 0; index < 5; ++index) {
        const StDefier& opponent = opponents[static_cast<size_t>(index)];
        const Row slot = content["SlotGroup"].Child(index);
        SCOPED_TRACE(opponent.name);
        EXPECT_EQ(TextIn(slot["PowerLab"]), Format("z{0}", opponent.fightPower));
        EXPECT_EQ(TextIn(slot["TopGroup/RankLab"]), std::to_string(opponent.value));
        EXPECT_EQ(TextIn(slot["NameLab"]), opponent.name);
        // Drops what earlier steps sent, so the single message taken below belongs to this tap.
        // All five taps send although the count was set to 3, because the count changes when the
        // server says so and no such message comes here.
        link.TakeSent();
        Tap(slot);
        const auto chosen = link.Take<C2SSelectBattleObjectMsg>();
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(chosen[0].objectID, opponent.playerID);
    }
}

TEST_F(ArenaPanelTest, TheRecoveryCountdownEmptiesItselfAtTheEnd) {
    Offer({Robot(5), Robot(6), Robot(7), Robot(8), Robot(9)});
    // The numerical holds the moment when the recovery ends, not a duration: two seconds from now
    // reads as "00:00:02". Once three seconds have passed the label must be empty, not stuck at
    // zero.
    MainPlayer()->SetNumerical(NumericalType::MiscNumerical, MiscType::ArenaRankTime, OmbrixTime::timestamp() + 2);
    const ui::View content = Content();
    EXPECT_EQ(TextIn(content["RecoverLab"]), "00:00:02");
    StepFor(3000);
    EXPECT_EQ(TextIn(content["RecoverLab"]), "");
}

TEST_F(ArenaPanelTest, ALockedTabTellsWhyAndClosesTheArenaAtOpeningOrKeepsTheTabOnShow) {
    // Replaces the fixture's player by one at level 52, one short of the level that opens the tab.
    GiveMainPlayer({.level = 52, .numericals = {{NumericalType::PassLevelID, 0, 18}}});
    constexpr std::string_view kLocked = "The king's contest opens at level 53.";
    // Asking for the locked tab at opening leaves no other tab on show to fall back to, so the
    // whole panel closes after the notice.
    Open(PanelEnum::ArenaPanel, {AreanTabType::WangZheZhengBa});
    StepFor(100);
    EXPECT_FALSE(UIManager::Inst().HasPanelOpened(PanelEnum::ArenaPanel));
    EXPECT_THAT(ShownNotices(), testing::ElementsAre(kLocked));

    const ui::View panel = Open(PanelEnum::ArenaPanel)["Panel"];
    // Here the ladder is already on show, so the refused tap must leave the panel open with both
    // toggles, the group and the title as they were. The notices add up over the test, hence two
    // of them below.
    Tap(panel["TogglesGroup/WangZheZhengBa"]);
    EXPECT_THAT(ShownNotices(), testing::ElementsAre(kLocked, kLocked));
    EXPECT_TRUE(panel["TogglesGroup/Arena"]->Get<ui::Toggle>()->value());
    EXPECT_FALSE(panel["TogglesGroup/WangZheZhengBa"]->Get<ui::Toggle>()->value());
    EXPECT_TRUE(panel["Groups/ArenaGroup"]->active());
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Arena");
}

TEST_F(ArenaPanelTest, BuyingChallengesTellsThePurchasesLeftAndStopsAtTheVipAllowance) {
    Offer({Robot(5), Robot(6), Robot(7), Robot(8), Robot(9)});
    MainPlayer()->UpdateMoney(MoneyType::Diamond, 100);
    const ui::View content = Content();
    // Sets how many were bought today, goes through the reminder card and returns the text about
    // what is left. The text is read before the confirming tap, while the card is still up. The
    // money is the same in each call, so the bought count decides the outcome.
    const auto buy = [&](u32 bought) {
        MainPlayer()->SetNumerical(NumericalType::RuleBuyCount, 769, bought);
        Tap(content["BuyBtn"]);
        const ui::View card = UIManager::Inst().GetPanelObject(PanelEnum::ReminderPanel)->Find("Panel/TwoBtnReminderComponent");
        const std::string left = TextIn(card["Desc1"]);
        Tap(card["ConfirmBtn"]);
        StepFor(100);
        return left;
    };
    // VIP 2 allows three purchases a day.
    EXPECT_EQ(buy(1), "Purchases left today: 2");
    EXPECT_EQ(link.Take<C2SBuyGoodsMsg>().size(), 1u);
    // A count of 4 is already past the allowance of 3. The card must show 0, not a negative or
    // wrapped number, and confirming gives a notice in place of a purchase.
    EXPECT_EQ(buy(4), "Purchases left today: 0");
    EXPECT_TRUE(link.Take<C2SBuyGoodsMsg>().empty());
    EXPECT_THAT(ShownNotices(), testing::ElementsAre("None left today"));

    // The last purchase of the allowance goes through; the one at the allowance does not.
    EXPECT_EQ(buy(2), "Purchases left today: 1");
    EXPECT_EQ(link.Take<C2SBuyGoodsMsg>().size(), 1u);
    EXPECT_EQ(buy(3), "Purchases left today: 0");
    EXPECT_TRUE(link.Take<C2SBuyGoodsMsg>().empty());
}

TEST_F(ArenaPanelTest, TheChallengeGuidePointsAtTheFirstOpponentOnlyWhenTheArenaOpensOnTheLadder) {
    MainPlayer()->UpdateGuideID(142, false);
    Offer({Robot(5), Robot(6), Robot(7), Robot(8), Robot(9)});
    // Uses Optional because the guide item may be missing, and that absence is one of the two
    // results tested.
    const auto pointed = [](ui::View content) { return content["SlotGroup/Slot1/TopGroup"].Optional("GuideItem"); };

    // Opens on another tab and then switches to the ladder, which must not bring up the guide. The
    // guide is still pending afterwards, as the plain opening below shows it.
    const ui::View panel = Open(PanelEnum::ArenaPanel, {AreanTabType::XianDaoHui})["Panel"];
    Tap(panel["TogglesGroup/Arena"]);
    EXPECT_FALSE(pointed(panel["Groups/ArenaGroup/ArenaPanelComponent"]));
    ClosePanel(PanelEnum::ArenaPanel);

    EXPECT_TRUE(pointed(Content()));
}

class ArenaHistoryTest : public ArenaPanelTest {
protected:
    // The numbers must go in the order time, result, old rank, new rank. Going from 9 to 7 is a
    // rise, since a smaller rank is better.
    static std::shared_ptr<RecordData> Fight(std::string name, u32 time, PKResult status, u32 oldRank, u32 rank) {
        auto fight = std::make_shared<ArenaRecordData>(RecordType::Arena, 0);
        fight->Init({std::move(name)}, {time, ToNumber(status), oldRank, rank}, {});
        return fight;
    }
    // The event names just the record type and index, so the panel has to fetch the fights from
    // the manager. The list is therefore stored first; dispatched earlier, the event would show
    // the old one.
    static void Answer(RecordList fights) {
        PlayerManager::Inst().SetRecords(RecordType::Arena, 0, std::move(fights));
        Dispatch<EventTypes::QueryRecord>(RecordType::Arena, 0);
    }
};

TEST_F(ArenaHistoryTest, FightsShowNewestFirstAndARefreshReusesTheRows) {
    const ui::View rows = Open(PanelEnum::ArenaHistoryPanel)["Panel/ScrollView/Grid"];
    EXPECT_EQ(link.Take<C2SQueryRecordMsg>().size(), 1u);
    // Times 100, 300 and 200 must show as Tao, Shen, Lian. Their ranks go 7 to 8, 8 to 8 and 9 to
    // 7, which gives down, held and up. Shen's fight has no result, so its row hides the result
    // sprite.
    Answer({Fight("Lian", 100, PKResult::AttackWin, 9, 7), Fight("Tao", 300, PKResult::DefendLose, 7, 8),
            Fight("Shen", 200, PKResult::None, 8, 8)});
    EXPECT_THAT(ShownTexts(rows, "DescLab"),
                testing::ElementsAre("Tao challenged you", "Shen challenged you", "You challenged Lian"));
    EXPECT_THAT(ShownTexts(rows, "RankLab"), testing::ElementsAre("Rank down", "Rank held", "Rank up"));
    EXPECT_FALSE(rows.Child(1)["ResultSprite"]->active());
    EXPECT_EQ(SpriteIn(rows.Child(0)["ResultSprite"]), "ImgLost");

    // One fight fewer leaves two texts on show but still three child rows: the spare row is hidden
    // and kept for reuse. The refresh itself must not send another query.
    Answer({Fight("Lian", 100, PKResult::AttackWin, 9, 7), Fight("Tao", 300, PKResult::DefendLose, 7, 8)});
    EXPECT_THAT(ShownTexts(rows, "DescLab"), testing::ElementsAre("Tao challenged you", "You challenged Lian"));
    EXPECT_EQ(rows->childCount(), 3u);
    EXPECT_TRUE(link.Take<C2SQueryRecordMsg>().empty());
}

}  // namespace
}  // namespace ombrix
