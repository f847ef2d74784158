/*
 * Covers the ranking panel, its tabs, the red packet panel and the auction panel by pushing server
 * answers through a fake link and reading the widgets. Ranking rows are made by Player or Players,
 * delivered by PushList, and read back from the banner, the list and the pedestals. OpenRanking
 * drops the requests made on opening, so later checks see those caused by tapping tabs or buttons.
 * The rank list manager is shared state that outlives a panel, so several tests look at what is
 * cached, cleared or asked for again. Tests that open a panel repeatedly close it and step before
 * the next opening.
 */
#include "engine/time/ombrix_time.h"
#include "game/net/messages/relation_messages.h"
#include "game/net/messages/social_messages.h"
#include "game/player/player_manager.h"
#include "game/social/rank_list_manager.h"
#include "game/types/tab_enums.h"
#include "game/view/ui/ui_manager.h"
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

constexpr RankListArea kServer = RankListArea::Server;
constexpr u32 kPlayerID = 1001;

/// The place `index` (from 0) of a player ranking, with that player's power and level.
StRankListData Player(u32 index, u32 power = 1000, u32 level = 50) {
    // The meaning of datas goes by position and changes with the kind of ranking. This layout,
    // power then level with the job at entry 3, suits FightPower; the Level ranking has the level
    // first. Object ids start at 500 and would reach kPlayerID at index 501, far beyond the lists
    // used here.
    const u32 job = ToNumber(JobType::RenZu);
    return {.objectID = 500 + index,
            .serverID = 1,
            .index = index,
            .name = "P" + std::to_string(index + 1),
            .datas = {power, level, 0, job, 0, 0, 0, 1, 1, 0}};
}

// Power and level both fall by one per place, so a row can be told by its numbers: index 3 is "P4"
// with power 9,997 and level 87. The level is unsigned, so the count must not exceed 91, or 90 -
// index wraps round.
std::vector<StRankListData> Players(u32 count) {
    std::vector<StRankListData> rows;
    for (u32 index = 0; index < count; ++index) rows.push_back(Player(index, 10'000 - index, 90 - index));
    return rows;
}

class RankingPanelTest : public PanelTest {
protected:
    // The link is a member and so exists before this body runs, which lets the constructor empty
    // it.
    RankingPanelTest() {
        LoadSampleTables();
        GiveMainPlayer({.id = kPlayerID, .level = 60});
        link.TakeSent();
    }

    // Without arguments the panel opens on FightPower. The request for that first list is dropped
    // here, so a test that wants to see it must call Open itself.
    ui::View OpenRanking(Args args = {}) {
        ui::View panel = Open(PanelEnum::RankingPanel, std::move(args))["Panel"];
        link.TakeSent();
        return panel;
    }

    void PushList(RankListType type, std::vector<StRankListData> rows) {
        link.Push(S2CRankListMsg{kServer, type, std::move(rows)});
    }

    // The first place is shown in the banner and not in the grid, so the names start at "P2" on
    // the first page.
    static std::vector<std::string> RowNames(ui::View panel) { return ShownTexts(panel["ListGroup/Grid"], "Name"); }

    // Pedestals count from 1. The number of children is returned rather than a yes or no, so that
    // a model left behind by an earlier drawing shows up as 2.
    static int ModelsOn(ui::View panel, int pedestal) {
        return panel["PedestalGroup/Pedestal" + std::to_string(pedestal) + "/Models/ModelShow"]->childCount();
    }

    FakeLink link;
};

TEST_F(RankingPanelTest, OpeningAsksForTheChosenKindAndForTheOwnPlace) {
    // An empty Pet list is put in the cache beforehand. If opening kept it, the panel would take
    // the kind as already held and send no request.
    RankListManager::Inst().AddPlayer(kServer, RankListType::Pet, std::make_shared<RankListData>());
    Open(PanelEnum::RankingPanel, {RankListType::Pet});
    // The cache of an earlier opening is gone, so the list is asked for again.
    const auto lists = link.Take<C2SRankListMsg>();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].type, RankListType::Pet);
    EXPECT_EQ(lists[0].page, 0);
    EXPECT_EQ(lists[0].count, 200);
    EXPECT_EQ(link.Take<C2SRankListIndexMsg>().size(), 1u);
}

// The grid holds the places after the first, eight to a page. With 10 players 9 are left, so the
// pages have 8 and 1 rows; with 17 the 16 left fill two pages exactly. One player gives no rows
// but still "1/1". With 9 there is a single page, so the next button must leave its 8 rows
// standing.
TEST_F(RankingPanelTest, TheFirstPlaceHasTheBannerAndThePagesHoldTheRest) {
    const ui::View panel = OpenRanking();
    EXPECT_FALSE(panel["FirstGroup"]->active());
    EXPECT_FALSE(panel["ListGroup"]->active());

    struct Case {
        u32 count;
        size_t firstPageRows;
        std::string pages;
        size_t lastPageRows;
    };
    for (const Case& c : {Case{1, 0, "1/1", 0}, Case{9, 8, "1/1", 8}, Case{10, 8, "1/2", 1}, Case{17, 8, "1/2", 8}}) {
        SCOPED_TRACE(c.count);
        // Clears the cached list of the case before, so that each count starts without it.
        RankListManager::Inst().ClearRankList();
        PushList(RankListType::FightPower, Players(c.count));
        EXPECT_EQ(TextIn(panel["FirstGroup/NameLab"]), "P1");
        EXPECT_EQ(TextIn(panel["FirstGroup/PowerLab"]), "10K");
        EXPECT_EQ(RowNames(panel).size(), c.firstPageRows);
        // The case of 10 players ends on its second page, yet the next must start at "1/2": a
        // newly arrived list goes back to the first page.
        EXPECT_EQ(TextIn(panel["BottomGroup/PageLab"]), c.pages);
        Tap(panel["BottomGroup/NextBtn"]);
        EXPECT_EQ(RowNames(panel).size(), c.lastPageRows);
        EXPECT_EQ(ModelsOn(panel, 1), 1);
        // Read after turning the page: the pedestals belong to the top places, not to the rows on
        // show.
        EXPECT_EQ(ModelsOn(panel, 2), c.count >= 2 ? 1 : 0);
    }
}

TEST_F(RankingPanelTest, RowsShowMedalsForTheTopThreeAndPlacesBelow) {
    const ui::View panel = OpenRanking();
    PushList(RankListType::FightPower, Players(5));
    const ui::View rows = panel["ListGroup/Grid"];
    // Child 0 is the second place, since the first is in the banner. Child 2 is therefore the
    // fourth, the first place with a number instead of a medal, and its level is 90 - 3 = 87.
    EXPECT_EQ(SpriteIn(rows.Child(0)["RankImg"]), "ImgRank2");
    EXPECT_FALSE(rows.Child(0)["RankLab"]->active());
    EXPECT_FALSE(rows.Child(2)["RankImg"]->active());
    EXPECT_EQ(TextIn(rows.Child(2)["RankLab"]), "4");
    EXPECT_EQ(TextIn(rows.Child(2)["Level"]), "Lv.87");
    EXPECT_EQ(TextIn(panel["PedestalGroup/Pedestal3/Plinth/NameLab"]), "P3");
}

// Of 12 players, 11 go to the grid: "P2" to "P9", then "P10" to "P12". Turning back draws the
// first page a second time, and a model added without removing the old one would make the count 2.
TEST_F(RankingPanelTest, PagingBackLeavesOneModelOnEachPedestal) {
    const ui::View panel = OpenRanking();
    PushList(RankListType::FightPower, Players(12));
    Tap(panel["BottomGroup/NextBtn"]);
    EXPECT_THAT(RowNames(panel), ElementsAre("P10", "P11", "P12"));
    Tap(panel["BottomGroup/LastBtn"]);
    EXPECT_EQ(RowNames(panel).front(), "P2");
    for (int pedestal = 1; pedestal <= 3; ++pedestal) EXPECT_EQ(ModelsOn(panel, pedestal), 1) << pedestal;
    // Nothing before the first page.
    Tap(panel["BottomGroup/LastBtn"]);
    EXPECT_EQ(TextIn(panel["BottomGroup/PageLab"]), "1/2");
}

TEST_F(RankingPanelTest, AShorterOrEmptyKindLeavesNoRowOfTheLastOne) {
    const ui::View panel = OpenRanking();
    PushList(RankListType::FightPower, Players(9));
    // A tab's child index is the number of its RankListType, so the order of the tabs has to
    // follow the enum.
    Tap(panel["TabScrollView/TabGroup"].Child(ToNumber(RankListType::Level)));
    // Not arrived yet: nothing of the power ranking stands under this tab.
    EXPECT_FALSE(panel["ListGroup"]->active());
    EXPECT_EQ(ModelsOn(panel, 1), 0);

    // Two rows now stand where eight were, so the six left over must be hidden.
    PushList(RankListType::Level, {Player(0), Player(1), Player(2)});
    EXPECT_THAT(RowNames(panel), ElementsAre("P2", "P3"));

    Tap(panel["TabScrollView/TabGroup"].Child(ToNumber(RankListType::Pet)));
    // An empty answer is still an answer: the kind counts as held from here on, which is why
    // returning to it below sends nothing.
    link.Push(S2CRankListMsg{kServer, RankListType::Pet, {}});
    EXPECT_FALSE(panel["FirstGroup"]->active());
    EXPECT_FALSE(panel["ListGroup"]->active());

    // Back to a kind already held: drawn from the cache, without asking; one that was asked for is not asked again.
    link.TakeSent();
    Tap(panel["TabScrollView/TabGroup"].Child(ToNumber(RankListType::FightPower)));
    Tap(panel["TabScrollView/TabGroup"].Child(ToNumber(RankListType::Pet)));
    EXPECT_THAT(link.Take<C2SRankListMsg>(), IsEmpty());
    Tap(panel["TabScrollView/TabGroup"].Child(ToNumber(RankListType::FightPower)));
    EXPECT_EQ(RowNames(panel).size(), 8u);
}

TEST_F(RankingPanelTest, ATabChosenAtTheRowsEdgeScrollsWholeIntoView) {
    const ui::View panel = OpenRanking();
    const ui::View row = panel["TabScrollView"];
    const ui::View mounts = panel["TabScrollView/TabGroup"].Child(ToNumber(RankListType::Mount));
    // The tab has to start beyond the right edge, or the test would pass without any scrolling.
    ASSERT_GT(ui::ScreenRect(*mounts.node()).max().x, ui::ScreenRect(*row.node()).max().x);
    Tap(mounts);
    // The position is read after a step, which gives the scroll time to take effect. The checks
    // below allow one unit of rounding on either side.
    host().Step();
    const Rect shown = ui::ScreenRect(*mounts.node());
    EXPECT_LE(shown.max().x, ui::ScreenRect(*row.node()).max().x + 1);
    EXPECT_GE(shown.x, ui::ScreenRect(*row.node()).x - 1);
}

// FightPower was asked for on opening and has not been answered when its tab is tapped again.
// Level must be the only new request, and the late answer must still be drawn.
TEST_F(RankingPanelTest, ALateAnswerIsNotAskedForTwice) {
    const ui::View panel = OpenRanking();
    const ui::View tabs = panel["TabScrollView/TabGroup"];
    Tap(tabs.Child(ToNumber(RankListType::Level)));
    Tap(tabs.Child(ToNumber(RankListType::FightPower)));
    EXPECT_THAT(link.Take<C2SRankListMsg>(), ElementsAre(testing::Field(&C2SRankListMsg::type, RankListType::Level)));
    PushList(RankListType::FightPower, Players(3));
    EXPECT_THAT(RowNames(panel), ElementsAre("P2", "P3"));
}

TEST_F(RankingPanelTest, EachKindStandsOnThePodiumInItsOwnWay) {
    struct Case {
        RankListType type;
        std::vector<u32> datas;
        int models, seconds, effects;
        bool image;
        std::string sprite = {};
    };
    constexpr u32 kTiger = 301;
    // The place of the monster's id depends on the kind: entry 2 for Pet, entry 3 for ShouHun and
    // TongLing. The ids 9999 and 99 stand for entries the tables don't have, where the pedestal
    // must stay empty. XianWei shows a picture instead of a model, and its entry 1 picks the
    // sprite, so 3 gives "LineRank3".
    const Case cases[]{
        {RankListType::FightPower, {900, 50, 0, ToNumber(JobType::RenZu), 0, 0, 0, 2, 2, 0}, 1, 0, 0, false},
        {RankListType::Pet, {900, 50, kTiger}, 1, 0, 0, false},
        {RankListType::Pet, {900, 50, 9999}, 0, 0, 0, false},  // no such monster
        {RankListType::ShouHun, {900, 3, 50, kTiger}, 1, 0, 1, false},
        {RankListType::Mount, {900, 50, 4}, 1, 0, 0, false},
        {RankListType::TongLing, {900, 3, 50, kTiger}, 1, 1, 0, false},
        {RankListType::TongLing, {900, 99, 50, 9999}, 0, 0, 0, false},  // neither the halo nor the companion
        {RankListType::XianWei, {900, 3, 50}, 0, 0, 0, true, "LineRank3"},
        {RankListType::XianWei, {900, 99, 50}, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToNumber(c.type) << " " << c.datas[1]);
        // The panel is opened anew for each case, so no model or picture of the kind before can be
        // counted.
        const ui::View pedestal = OpenRanking({c.type})["PedestalGroup/Pedestal1"];
        StRankListData first = Player(0);
        first.datas = c.datas;
        PushList(c.type, {first});
        EXPECT_EQ(pedestal["Models/ModelShow"]->childCount(), c.models);
        EXPECT_EQ(pedestal["Models/ModelShow2"]->childCount(), c.seconds);
        EXPECT_EQ(pedestal["Models/EffectShow"]->childCount(), c.effects);
        EXPECT_EQ(pedestal["ShapeImg"]->active(), c.image);
        if (c.image) {
            EXPECT_EQ(SpriteIn(pedestal["ShapeImg"]), c.sprite);
        }
        // The name must be there even when no model was found, so a missing table row costs the
        // figure and not the whole pedestal.
        EXPECT_EQ(TextIn(pedestal["Plinth/NameLab"]), "P1");
        ClosePanel(PanelEnum::RankingPanel);
        Step();
    }
}

// The own line is fed by a separate message from the list. Its index counts from 0, so 4 is shown
// as "5", and -1 means no place. On the Level tab the value is the first entry, 61, and not the
// 123,456 after it.
TEST_F(RankingPanelTest, TheOwnLineShowsLevelsOnTheLevelTabAndUnrankedWithoutAPlace) {
    const ui::View panel = OpenRanking({RankListType::Level});
    const ui::View own = panel["BottomGroup"];
    EXPECT_EQ(TextIn(own["CaptionLab"]), "Level");
    EXPECT_EQ(TextIn(own["RankLab"]), "Unranked");
    EXPECT_EQ(TextIn(own["ValueLab"]), "0");

    StRankListData mine = Player(4);
    mine.objectID = kPlayerID;
    mine.name = "Tester";
    mine.datas = {61, 123'456, 0, 0, 0, 0, 0, 0, 0, 0};  // the level ranking has the level first
    link.Push(S2CRankListIndexMsg{kServer, RankListType::Level, 4, mine});
    EXPECT_EQ(TextIn(own["RankLab"]), "5");
    EXPECT_EQ(TextIn(own["ValueLab"]), "61");

    // Another kind's answer leaves this line alone.
    link.Push(S2CRankListIndexMsg{kServer, RankListType::FightPower, -1, {}});
    EXPECT_EQ(TextIn(own["RankLab"]), "5");

    // This answer comes before its tab is chosen. After the tap, the place and value of the Level
    // ranking must be gone and the caption must change with them.
    link.Push(S2CRankListIndexMsg{kServer, RankListType::Pet, -1, {}});
    Tap(panel["TabScrollView/TabGroup"].Child(ToNumber(RankListType::Pet)));
    EXPECT_EQ(TextIn(own["CaptionLab"]), "Power");
    EXPECT_EQ(TextIn(own["RankLab"]), "Unranked");
    EXPECT_EQ(TextIn(own["ValueLab"]), "0");
}

// The player starts without the mark for subtype 1, so the prompt shows and a tap sends one
// request. Once the server reports the value as 1, the prompt goes and a further tap sends
// nothing.
TEST_F(RankingPanelTest, WorshipIsSentOnlyWhileItIsDue) {
    const ui::View panel = OpenRanking();
    EXPECT_TRUE(panel["BottomGroup/WorshipBtn/Prompt"]->active());
    Tap(panel["BottomGroup/WorshipBtn"]);
    const auto sent = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, NumericalType::NumericalMask);
    EXPECT_EQ(sent[0].subtype, 1);

    link.Push(S2CUpdateNumericalMsg{TriggerType::None, NumericalType::NumericalMask, 1, 1});
    EXPECT_FALSE(panel["BottomGroup/WorshipBtn/Prompt"]->active());
    Tap(panel["BottomGroup/WorshipBtn"]);
    EXPECT_THAT(link.Take<C2SUpdateNumericalMsg>(), IsEmpty());
}

// Loads no tables itself, because its tests each hand their own version of one table to
// LoadSampleTables.
class RankingTabsTest : public PanelTest {};

TEST_F(RankingTabsTest, AServerShortOfItsOpenDayHidesTheTabsThatWaitForIt) {
    // Only the open day counts: a level far out of reach keeps no tab hidden.
    LoadSampleTables({{"open_func", R"(
        type      needNumerical                    desc
        TianShen  #Level|10;#MiscNumerical|5|16    -
        LingTong  #Level|500                       -
    )"}});
    // Opens the panel on the given day of the server and returns which tabs are shown, in the
    // order of the list below. Days count from 1, so day 4 means the server opened three days ago;
    // 0 would wrap round. The open time has to be set before the panel opens.
    const auto tabs = [this](u32 openDay) {
        GiveMainPlayer({.level = 60});
        PlayerManager::Inst().GetAccountData()->serverOpenTime =
            OmbrixTime::timestamp() - (openDay - 1) * kSecondsPerDay;
        const ui::View group = Open(PanelEnum::RankingPanel)["Panel/TabScrollView/TabGroup"];
        std::vector<bool> shown;
        for (const RankListType type : {RankListType::XuanNv, RankListType::TianShen, RankListType::LingTong,
                                        RankListType::YuLing, RankListType::MingGe}) {
            shown.push_back(group.Child(ToNumber(type))->active());
        }
        ClosePanel(PanelEnum::RankingPanel);
        Step();
        return shown;
    };
    // The second entry is TianShen, hidden on day 4 and shown on day 5. LingTong is shown on both
    // days, although the player's level is 60 and the table asks for 500.
    EXPECT_THAT(tabs(4), ElementsAre(true, false, true, true, true));
    EXPECT_THAT(tabs(5), ElementsAre(true, true, true, true, true));
}

// The item table is given an id equal to the stage, 3, with a shape of its own. If the panel
// looked the stage up among the items, the picture would come from "Boulder" and not be
// "LineRank3".
TEST_F(RankingTabsTest, ATitleStageIsNeverReadAsAnItem) {
    LoadSampleTables({{"item", R"(
        id  name   type  icon      shape
        3   Stone  Item  IconGift  Boulder
    )"}});
    GiveMainPlayer({.level = 60});
    FakeLink link;
    const ui::View pedestal = Open(PanelEnum::RankingPanel, {RankListType::XianWei})["Panel/PedestalGroup/Pedestal1"];
    StRankListData first = Player(0);
    first.datas = {900, 3, 50};
    link.Push(S2CRankListMsg{kServer, RankListType::XianWei, {first}});
    EXPECT_EQ(SpriteIn(pedestal["ShapeImg"]), "LineRank3");
}

class RedPacketAndAuctionTest : public PanelTest {
protected:
    RedPacketAndAuctionTest() {
        LoadSampleTables();
        GiveMainPlayer();
        link.TakeSent();
    }

    FakeLink link;
};

// The button isn't locked after the first tap, so two taps give two requests, both with the packet
// id 7 from the panel's arguments.
TEST_F(RedPacketAndAuctionTest, EveryGrabAsksAndAnEmptyPacketClosesWithANotice) {
    const ui::View panel = Open(PanelEnum::RedPacketsOpenPanel, {7u, "Lian"})["Panel"];
    EXPECT_FALSE(panel["OpenedGroup"]->active());
    EXPECT_EQ(TextIn(panel["ClosedGroup/SenderLab"]), "Lian has scattered red packets for everyone!");
    Tap(panel["ClosedGroup/RobBtn"]);
    Tap(panel["ClosedGroup/RobBtn"]);
    const auto grabs = link.Take<C2SUpdateNumericalMsg>();
    ASSERT_EQ(grabs.size(), 2u);
    EXPECT_EQ(grabs[1].type, NumericalType::ClientUseUpdate);
    EXPECT_EQ(grabs[1].subtype, 16);
    EXPECT_EQ(grabs[1].value, 7u);

    link.Push(S2COpenRechargeRedPacketMsg{7, "Lian", 65'535});
    EXPECT_TRUE(panel["OpenedGroup"]->active());
    // The amount is written out in full, unlike the ranking's power, where 10,000 becomes "10K".
    EXPECT_EQ(TextIn(panel["OpenedGroup/Bg/AmountLab"]), "65535");

    // An amount of 0 means nothing was left. It closes the panel even though an earlier answer has
    // already opened the packet.
    link.Push(S2COpenRechargeRedPacketMsg{7, "Lian", 0});
    Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::RedPacketsOpenPanel));
    EXPECT_THAT(ShownNotices(), ElementsAre("Too late: this red packet is empty"));
}

TEST_F(RedPacketAndAuctionTest, ASecondFallingPacketReplacesTheOneShown) {
    // The falling packets are children of this panel, so it has to be open before they are let
    // fall.
    Open(PanelEnum::BroadcastPanel);
    UIManager::Inst().FlyRedPackage(1, "Lian");
    UIManager::Inst().FlyRedPackage(2, "Bao");
    const ui::View packets = ui::View(UIManager::Inst().GetBroadcastPanel())["Panel/RedPackageGroup"];
    ASSERT_EQ(packets->childCount(), 2);
    Tap(packets.Child(0));
    Step();
    // A tapped packet is removed by the step, so child 0 is now the second one.
    Tap(packets.Child(0));
    Step();
    const ui::View panel = ui::View(UIManager::Inst().GetPanelObject(PanelEnum::RedPacketsOpenPanel))["Panel"];
    EXPECT_EQ(TextIn(panel["ClosedGroup/SenderLab"]), "Bao has scattered red packets for everyone!");
    Tap(panel["ClosedGroup/RobBtn"]);
    // The id must change along with the sender's name: a button still bound to the first packet
    // would send 1.
    EXPECT_EQ(link.Take<C2SUpdateNumericalMsg>().at(0).value, 2u);
}

// With no arguments there is no packet id to ask for, so the tap must send nothing. The close
// button can't depend on the arguments, or the player would be stuck in the panel.
TEST_F(RedPacketAndAuctionTest, WithoutArgumentsNothingIsBoundButThePanelStillCloses) {
    const ui::View panel = Open(PanelEnum::RedPacketsOpenPanel)["Panel"];
    Tap(panel["ClosedGroup/RobBtn"]);
    EXPECT_THAT(link.Take<C2SUpdateNumericalMsg>(), IsEmpty());
    Tap(panel["CloseBtn"]);
    Step();
    EXPECT_FALSE(HasPanelOpened(PanelEnum::RedPacketsOpenPanel));
}

// The argument picks the hall on opening and the toggles change it later. Title and groups are
// checked both times, since a hall left active would lie over the other.
TEST_F(RedPacketAndAuctionTest, TheAuctionOpensOnTheChosenHall) {
    const ui::View panel = Open(PanelEnum::AuctionPanel, {AuctionTabType::Troops})["Panel"];
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Guild Auction");
    EXPECT_TRUE(panel["TroopsAuctionGroup"]->active());
    EXPECT_FALSE(panel["ServerAuctionGroup"]->active());
    Tap(panel["TogglesGroup/Server"]);
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Server Auction");
    EXPECT_TRUE(panel["ServerAuctionGroup"]->active());
    EXPECT_FALSE(panel["TroopsAuctionGroup"]->active());
}

}  // namespace
}  // namespace ombrix
