/*
 * Plays both ends of the mystery mall panel: server messages are pushed in through a fake link,
 * and the tests read back the widgets and the messages the panel sends. A test calls Show first,
 * which sets up the player and opens the panel, and then deals goods, because the rows are filled
 * from the server's list. A pushed message takes effect in the Step that follows it. The fixture
 * resets MallManager for each test, so no list is carried from one test to the next.
 */
#include <algorithm>

#include "game/net/messages.h"
#include "game/social/mall_manager.h"
#include "game/view/ui/text_styles.h"
#include "host/ui/label.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/panel_fixture.h"
#include "support/game/tables.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

constexpr u16 kRefreshes = ToNumber(MiscType::MysteryRefreshCount);

class MysteryMallPanelTest : public PanelTest {
protected:
    MysteryMallPanelTest() {
        LoadSampleTables();
        MallManager::Reset();
    }

    // The player is set up before the panel opens, so the first drawing already finds the money,
    // the mystery points and the refresh counter. `refreshesMade` seeds that counter, which
    // decides both the price of a deal on demand and whether one is still to be had.
    void Show(u32 refreshesMade = 0) {
        GiveMainPlayer({.level = 120,
                        .money = {{MoneyType::Diamond, 10'000}, {MoneyType::Money, 1'000'000}, {MoneyType::MysteryMall, 300}},
                        .numericals = {{NumericalType::MiscNumerical, kRefreshes, refreshesMade}}});
        panel = Open(PanelEnum::MysteryMallPanel)["Panel"];
        Step();
    }

    ui::View Mystery() const { return panel["MysteryMallPanelGroup/MysteryMallPanelComponent"]; }
    ui::View Points() const { return panel["ScoreMallPanelGroup/GoMallPanelComponent"]; }

    void ListGoods(MallID shop, std::vector<StMallGoods> goods) {
        link.Push(S2CSyncMallListMsg{.mallID = ToNumber(shop), .goods = std::move(goods)});
        Step();
    }

    /// Every goods of the mystery shop: 6101 partly bought, 6103 sold out.
    void DealAll() {
        // Each pair is a goods id and how often it was bought, so {6101, 1} reads as one of its
        // two and {6103, 1} has reached its limit of one.
        ListGoods(MallID::Mystery, {{6101, 1}, {6102, 0}, {6103, 1}, {6104, 0}, {6105, 0}, {6106, 0}});
    }

    // Counts the list requests sent for one shop since the last call. Take removes the requests of
    // the other shops along with the counted ones, so a second call sees only what was sent in
    // between.
    long Requests(MallID shop) {
        return std::ranges::count(link.Take<C2SRequestMallListMsg>(), ToNumber(shop), &C2SRequestMallListMsg::mallID);
    }

    FakeLink link;
    ui::View panel;
};

TEST_F(MysteryMallPanelTest, DealtGoodsShowTheirPricesAndBuyingAllTakesEachWholeLimit) {
    Show();
    EXPECT_EQ(Requests(MallID::Mystery), 1);
    // The server may have nothing dealt yet: that answer is not asked for again.
    ListGoods(MallID::Mystery, {});
    EXPECT_EQ(Requests(MallID::Mystery), 0);

    DealAll();
    const ui::View grid = Mystery()["ScrollView/Grid"];
    // Sold-out goods go behind the rest: 6103 was dealt third, yet its Amber Essence stands in the
    // last row, child 5.
    EXPECT_THAT(ShownTexts(grid, "ItemName"),
                ElementsAre("Whetstone", "Gem Shard", "Refining Flame", "Forging Ore", "Jade Dew", "Amber Essence"));
    const ui::View first = grid.Child(0);
    EXPECT_EQ(TextIn(first["OriginalPriceCount"]), "100");
    EXPECT_EQ(TextIn(first["DiscountPriceCount"]), "50");
    EXPECT_EQ(TextIn(first["LimitLabel"]), "Bought 1/2");
    EXPECT_EQ(SpriteIn(first["DiscountPrice"]), "DiscountPrice5");
    EXPECT_FALSE(first["SellOut"]->active());
    EXPECT_TRUE(grid.Child(5)["SellOut"]->active());
    EXPECT_EQ(TextIn(Mystery()["MaterialNumLab"]), "10000");
    EXPECT_EQ(TextIn(Mystery()["ScoreLab"]), "Mystery points: 300");

    link.TakeSent();
    Tap(Mystery()["AllBuyBtn"]);
    std::vector<std::pair<u16, u16>> bought;
    for (const auto& sent : link.Take<C2SBuyGoodsMsg>()) bought.emplace_back(sent.goodsID, sent.count);
    // Buying all asks for a row's whole limit, not for what is left of it. 6101 has 1 of 2 bought,
    // so 2 more are refused with the notice below and no message goes out for it. The untouched
    // goods are sent with their limits of 1, 3, 2 and 1, and the sold-out 6103 sends nothing.
    EXPECT_THAT(bought, ElementsAre(std::pair<u16, u16>{6102, 1}, std::pair<u16, u16>{6104, 3},
                                    std::pair<u16, u16>{6105, 2}, std::pair<u16, u16>{6106, 1}));
    EXPECT_THAT(ShownNotices(), testing::Contains("There are not that many left"));

    // A smaller deal hides the rows it does not reach, and buying all passes them over.
    ListGoods(MallID::Mystery, {{6102, 0}, {6104, 0}});
    EXPECT_THAT(ShownTexts(grid, "ItemName"), ElementsAre("Gem Shard", "Refining Flame"));
    Tap(Mystery()["AllBuyBtn"]);
    EXPECT_EQ(link.Take<C2SBuyGoodsMsg>().size(), 2u);
    ListGoods(MallID::Mystery, {});
    EXPECT_THAT(ShownTexts(grid, "ItemName"), ElementsAre());
    Tap(Mystery()["AllBuyBtn"]);
    EXPECT_TRUE(link.Take<C2SBuyGoodsMsg>().empty());
}

TEST_F(MysteryMallPanelTest, APurchaseUpdatesItsRowAndTheLastOneMovesTheGoodsToTheEnd) {
    Show();
    DealAll();
    const ui::View grid = Mystery()["ScrollView/Grid"];
    // 6104 stands in row 2 and may be bought three times, so one purchase changes its count but
    // not its place.
    link.Push(S2CMallBuyMsg{.goodsID = 6104, .count = 1});
    Step();
    EXPECT_EQ(TextIn(grid.Child(2)["LimitLabel"]), "Bought 1 of 3");
    EXPECT_FALSE(grid.Child(2)["SellOut"]->active());

    // 6102 may be bought once, so this purchase sells it out. It leaves row 1, the rows behind it
    // move up, and it lands in row 4, ahead of 6103, which was sold out already.
    link.Push(S2CMallBuyMsg{.goodsID = 6102, .count = 1});
    Step();
    EXPECT_THAT(ShownTexts(grid, "ItemName"),
                ElementsAre("Whetstone", "Refining Flame", "Forging Ore", "Jade Dew", "Gem Shard", "Amber Essence"));
    EXPECT_TRUE(grid.Child(4)["SellOut"]->active());
    EXPECT_FALSE(grid.Child(1)["SellOut"]->active());
}

TEST_F(MysteryMallPanelTest, DealtPricesFollowTheMoneyUnderTheMineTabToo) {
    Show();
    DealAll();
    const ui::View grid = Mystery()["ScrollView/Grid"];
    // The colour is markup inside the label's text, so the raw text is searched for it.
    const auto lacks = [&](int row) {
        return grid.Child(row)["DiscountPriceCount"].Find<ui::Label>("")->text().find(TextColor::kLacking) != std::string::npos;
    };
    EXPECT_FALSE(lacks(0));
    EXPECT_FALSE(lacks(1));

    // The mine tab leaves the dealt rows on show: 55 diamonds pay the whetstone's 50, not the gem shard's 160.
    Tap(panel["TogglesGroup/Mine"]);
    link.Push(S2CUpdateMoneyMsg{.type = MoneyType::Diamond, .money = 55});
    Step();
    EXPECT_FALSE(lacks(0));
    EXPECT_TRUE(lacks(1));
}

TEST_F(MysteryMallPanelTest, EachPageKeepsOneRowPerGoodsAcrossTabSwitches) {
    Show();
    DealAll();
    Tap(panel["TogglesGroup/Score"]);
    EXPECT_EQ(Requests(MallID::MysteryScore), 1);
    ListGoods(MallID::MysteryScore, {{6001, 0}, {6002, 2}, {6003, 0}});
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Points Shop");
    EXPECT_FALSE(panel["MysteryMallPanelGroup"]->active());
    EXPECT_THAT(ShownTexts(Points()["ScrollView/Grid"], "MatericalCount"), ElementsAre("Score: 40", "Score: 120", "Score: 80"));
    EXPECT_EQ(TextIn(Points()["ScoreLab"]), "Mystery points: 300");
    EXPECT_FALSE(Points()["MaterialGroup"]->active());

    // childCount includes hidden rows, so rows appended on a second visit would be counted here:
    // the score page would hold 6 instead of 3.
    Tap(panel["TogglesGroup/Mystery"]);
    Tap(panel["TogglesGroup/Score"]);
    EXPECT_EQ(Mystery()["ScrollView/Grid"]->childCount(), 6);
    EXPECT_EQ(Points()["ScrollView/Grid"]->childCount(), 3);

    // The mine tab has no goods: only the title changes, and a list answer redraws nothing but the mystery lines.
    Tap(panel["TogglesGroup/Mine"]);
    EXPECT_EQ(TextIn(panel["TitleLab"]), "Mine Shop");
    EXPECT_TRUE(panel["MysteryMallPanelGroup"]->active());
    // Had this answer redrawn the score page, its first row would now be 6003 at 80 points instead
    // of 6001 at 40.
    ListGoods(MallID::MysteryScore, {{6003, 1}});
    EXPECT_EQ(Points()["ScrollView/Grid"]->childCount(), 3);
    EXPECT_EQ(TextIn(Points()["ScrollView/Grid"].Child(0)["MatericalCount"]), "Score: 40");
}

TEST_F(MysteryMallPanelTest, ADealOnDemandCostsMoreAfterTheFirstAndStopsAtTheLimit) {
    struct Case {
        u32 made;
        std::string_view line;
        size_t sent;
    };
    // The first deal costs 10 and a later one 20. With 5 of 5 made, the price still shows, but the
    // tap sends nothing and raises no notice either.
    for (const Case& c : {Case{0, "10 (0/5 today)", 1}, Case{1, "20 (1/5 today)", 1}, Case{5, "20 (5/5 today)", 0}}) {
        SCOPED_TRACE(c.made);
        Show(c.made);
        DealAll();
        EXPECT_EQ(TextIn(Mystery()["RefreshNeedCount"]), c.line);
        link.TakeSent();
        Tap(Mystery()["RefreshBtn"]);
        EXPECT_EQ(link.Take<C2SRefreshMallMsg>().size(), c.sent);
        EXPECT_THAT(ShownNotices(), ElementsAre());
        // The panel has to be gone before the next round, so that Show opens it afresh with that
        // round's refresh count.
        ClosePanel(PanelEnum::MysteryMallPanel);
        Step();
    }
}

TEST_F(MysteryMallPanelTest, ARefreshTimeAsksForTheSelectedShopAndTheClockCountsDown) {
    Show();
    DealAll();
    EXPECT_EQ(TextIn(Mystery()["TimeLab"]), "New deal in 15:00:00");
    // StepFor takes milliseconds, so this is one second off the countdown.
    StepFor(1000);
    EXPECT_EQ(TextIn(Mystery()["TimeLab"]), "New deal in 14:59:59");

    Tap(panel["TogglesGroup/Score"]);
    link.TakeSent();
    // The request does not go out at the moment of the refresh: one second past midnight nothing
    // has been sent yet, and it follows within the next 3.1 seconds.
    StepTo("2019-06-11 00:00:01");
    EXPECT_EQ(Requests(MallID::MysteryScore), 0);
    StepFor(3'100);
    EXPECT_EQ(Requests(MallID::MysteryScore), 1);
    EXPECT_EQ(Requests(MallID::Mystery), 0);
}

}  // namespace
}  // namespace ombrix
